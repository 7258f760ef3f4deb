// Response curves of the filter and band forms: what a window, kalvex-calc
// or a web page draws, computed without any of them.
//
//   FrequencyResponse r = FormResponse(form);   // the form's dialog, after a Calculate
//   if (!r.hasCurve) show "No curve to draw: " + r.noCurveReason;
//   for (const ResponsePoint& p : r.points) ...  // frequency, dB, degrees, group delay
//   r.halfPowerPoints, r.marks, r.extremum      // labelled frequencies on the curve
//
// Everything a chart needs is here; EvaluateResponse (circuit.h) on
// r.circuit gives the values at any other frequency, under a mouse pointer,
// and axis.h the frequency axis's texts and grid lines.
#pragma once

#include "response/circuit.h"
#include "response/form_circuits.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class CDialog;

inline constexpr int kDefaultResponsePoints = 1000;
inline constexpr int kMaxResponsePoints = 1000000;

// Frequencies evenly spaced on a log axis from `from` to `to` Hz, both
// included: point i of n is from * 10^(i D / (n - 1)), D = log10(to /
// from), and a point whose logarithm is a whole number within rounding is
// that power of ten, so that 1e3 to 1e6 in 4 points is 1000, 10000,
// 100000, 1e6. One point needs `from` equal to `to`; more need `from` below
// it.
struct ResponseRange {
    double from;
    double to;
    int points = kDefaultResponsePoints;
};

// Point `index` of the range's log axis, 0 to range.points - 1: the first
// is `from` and the last `to`, as the curve's points are.
double ResponseFrequency(const ResponseRange& range, int index);

// 10 log10 2: a -3 dB point lies this far below the pass band level.
inline constexpr double kHalfPowerDb = 3.0102999566398120;

// What a mark is: one of the form's frequencies, a −3 dB point, a peak or a
// notch.
enum class MarkKind { FormFrequency, HalfPower, Extremum };

// A labelled frequency and the response there.
struct ResponseMark {
    std::string label;  // the form's label, "−3 dB" (U+2212), "peak" or "notch"
    int controlId;      // the form's field; 0 for a point of the curve itself
    MarkKind kind;
    ResponsePoint point;
};

struct FrequencyResponse {
    bool hasCurve = false;
    // Why not, when there is no curve: "the form has no results yet",
    // "Inductance 1 (L1) is negative", ...
    std::string noCurveReason;
    const char* family = "";  // e.g. "L-C bandpass"
    FilterCircuit circuit;
    ResponseRange range{};
    std::vector<ResponsePoint> points;  // range.points of them, lowest frequency first
    // The pass band's level: the limit at the passing end (0 dB for every
    // form's circuit), or the peak of a bandpass.
    double referenceDb = 0;
    // The −3 dB points: where the power is half that of the pass band level,
    // |H| = 10^(referenceDb / 20) / √2 (the pictures' 70.7 %), refined to
    // the last bits. Those within the range, lowest first.
    std::vector<ResponseMark> halfPowerPoints;
    // The form's own frequencies ("Frequency", "Border frequency",
    // "Centerfrequency", "Frequency 1", ...) within the range, lowest first.
    std::vector<ResponseMark> marks;
    // The peak of a bandpass, or the notch of a circuit that has one (a
    // bandfilter, a doublefilter), within the range.
    std::optional<ResponseMark> extremum;
};

// Two decades below the lowest marked frequency to two decades above the
// highest; nothing without a mark.
std::optional<ResponseRange> DefaultRange(std::span<const MarkedFrequency> marks,
                                          int points = kDefaultResponsePoints);

// The curve of a circuit, over `range` or else the default range of the
// marks. No curve for a range that is not finite, positive and ordered, or
// for values beyond what double arithmetic can follow.
FrequencyResponse ComputeResponse(const FilterCircuit& circuit,
                                  std::span<const MarkedFrequency> marks,
                                  std::optional<ResponseRange> range = std::nullopt);

// The curve of a form's circuit (form_circuits.h) from its field texts.
FrequencyResponse FormResponse(unsigned form, FieldTexts texts,
                               std::optional<ResponseRange> range = std::nullopt);

// Every field text of a form (one of 157 to 198, else empty), read from
// its controls: the window's, or the store of a form without a window.
std::vector<std::pair<int, CString>> ReadFieldTexts(const CDialog& form);

// The curve of a form as its controls show it now.
FrequencyResponse FormResponse(const CDialog& form,
                               std::optional<ResponseRange> range = std::nullopt);
