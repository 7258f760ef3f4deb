// A filter or band form's circuit built with standard parts: every part the
// form computed replaced by a member of an E-series, the parts chosen
// together so that the built circuit comes closest to what the form was
// asked for.
//
// The rule, as kalvex-calc(1) and the window state it:
//  - the candidates of a computed part are the two standard values nearest
//    below it and the two nearest above it (a value that is a member counts
//    as below itself): 4^k combinations for k computed parts; a part the
//    user typed stays as typed;
//  - each frequency the form was given is achieved where the built circuit
//    reaches the level the ideal circuit has at that frequency, on the same
//    side of its peak or notch; a centre frequency and Frequency 1, where
//    the ideal circuit has its peak or notch, are achieved at the built
//    circuit's peak or notch. For the L-C sections given Z (160, 171) the
//    achieved Z is the built section's √(L/C);
//  - the combination with the smallest largest relative error over the
//    achieved values wins; of equal ones, the one whose curve deviates
//    least from the ideal curve over the chart's range, in dB, both levels
//    floored 120 dB below the ideal curve's highest level; of those still
//    equal, the first in the order of the candidates, lowest first.
#pragma once

#include "response/circuit.h"
#include "response/form_circuits.h"
#include "response/response.h"
#include "values/eseries.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The series per kind of part.
struct PartSeries {
    ESeries inductor = ESeries::E12;
    ESeries capacitor = ESeries::E12;
    ESeries resistor = ESeries::E24;

    ESeries Of(ElementKind kind) const;
};

struct BuiltPart {
    std::string name;  // the form's symbol, "C1"
    ElementKind kind;
    double ideal;           // as the form's result shows it
    std::string idealText;  // that result's text
    double built;           // the standard value chosen
    std::string builtText;  // as the program writes numbers
    std::string deviation;  // (built - ideal) / ideal in per cent: "-0.52"
};

struct BuiltTarget {
    std::string name;  // the form's symbol, "fc" or "Z"
    int controlId;
    double wanted;           // as the form read it
    std::string wantedText;  // as the program writes numbers
    double achieved;         // NaN where the built circuit never reaches it
    std::string achievedText;
    std::string error;  // (achieved - wanted) / wanted in per cent: "+0.12"
};

struct BuiltCircuit {
    bool valid = false;
    std::string reason;  // why not, as one line
    FormCircuit ideal;
    FilterCircuit built;
    ResponseRange range{};             // the chart's range, over which the curves are compared
    std::vector<BuiltPart> parts;      // in the order of the form's outputs
    std::vector<BuiltTarget> targets;  // in the order of the form's inputs
    double largestError = 0;           // relative, the objective
    double curveDeviationDb = 0;       // the tie rule's measure
};

// The rule in a paragraph, as kalvex-calc(1) states it and the windows show it.
inline constexpr const char* kBuildRule =
    "Each computed part's candidates are the two standard values nearest below it and the two "
    "nearest above it; parts typed as inputs stay as typed. Each given frequency is achieved "
    "where the built circuit's curve reaches the level the ideal circuit has there, on the same "
    "side of its peak or notch; a centre frequency or Frequency 1 at the built circuit's peak or "
    "notch; the Z of forms 160 and 171 is the built \u221A(L/C). The combination with the "
    "smallest largest error wins; of equal ones, the one whose curve deviates least from the "
    "ideal curve over the chart's range (in dB, both floored 120 dB below the ideal peak).";

// True for the filter and band forms that compute at least one part.
bool ComputesParts(unsigned form);

// The candidates of a computed value: the two standard values nearest below
// it and the two above it, lowest first; none for a value without standard
// values (0, negative, infinite, NaN).
std::vector<double> StandardCandidates(ESeries series, double value);

// The frequency at which `built` reaches the level `ideal` has at `wanted`:
// at the built circuit's peak or notch where `atExtremum`, else on the same
// side of the peak or notch (the crossing nearest `wanted` within `range`).
// NaN where there is none.
double AchievedFrequency(const FilterCircuit& ideal, const FilterCircuit& built,
                         std::span<const MarkedFrequency> marks, const ResponseRange& range,
                         double wanted, bool atExtremum);

// The largest deviation of `built`'s curve from `ideal`'s over `range`, in
// dB, both floored 120 dB below the ideal curve's highest level there.
double CurveDeviationDb(const FilterCircuit& ideal, const FilterCircuit& built,
                        const ResponseRange& range);

// The circuit of a calculated form built with standard parts.
BuiltCircuit BuildWithStandardParts(unsigned form, FieldTexts texts, const PartSeries& series);

// The table kalvex-calc build writes and the window copies: a header row
// "kind,name,ideal,built,deviation_percent", a "part" row per part and a
// "target" row per target, each line ended by a line feed.
std::string BuiltCircuitCsv(const BuiltCircuit& built);

// The line under the tables: "Largest error of the targets: 0.12 %", or
// that a target is not reached, or "Nothing to build: " and why.
std::string BuildStatusText(const BuiltCircuit& built);

// A deviation in per cent with a sign and two decimals, half away from zero;
// "0.00" for what rounds to zero.
std::string PercentText(double relative);
