// The response of the circuit as it will be soldered: the form's circuit,
// built with standard parts where asked, with real parts' losses and real
// terminations, and the spread its parts' tolerances give. kalvex-calc
// response draws it with --built, --q-l, --tan-c, --source, --load and
// --tolerance; the response window draws it beside the ideal curve and
// saves the same CSV.
#pragma once

#include "response/build.h"
#include "response/real_parts.h"
#include "response/response.h"
#include "response/tolerance.h"
#include "response/tolerance_csv.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RealResponseOptions {
    bool built = false;  // standard parts in place of the computed ones
    PartSeries series;
    RealParts real;
    std::optional<Tolerances> tolerances;
    int monteCarlo = 0;  // 0: corners alone
    std::uint64_t seed = kDefaultSeed;

    // True where the circuit differs from the form's ideal one.
    bool ChangesCircuit() const;
};

// The circuit to solder: `ideal` (the form's circuit from `texts`) built
// with standard parts where `options.built`, then with the real parts.
struct RealCircuit {
    bool valid = false;
    std::string reason;  // "cannot be built: ..." when not valid
    FilterCircuit circuit;
};
RealCircuit RealCircuitOf(unsigned form, FieldTexts texts, const FormCircuit& ideal,
                          const RealResponseOptions& options);

struct RealResponse {
    FrequencyResponse response;           // of the circuit to solder; no curve says why
    ToleranceBand band;                   // empty vectors without tolerances
    std::vector<MarkSpread> markSpreads;  // per mark, in the order of AllMarks(response)
};

// The response over `range` (the form's default range where not given),
// its band and its marks' spread with the options' tolerances.
RealResponse ComputeRealResponse(unsigned form, FieldTexts texts,
                                 const RealResponseOptions& options,
                                 std::optional<ResponseRange> range = std::nullopt);

// The resistance a form was given for its output, in ohms: the "Resistance
// at output" of forms 167 and 178, whose circuit is terminated in the Z it
// computed. Nothing for the other forms, or for a text that is no number
// above 0.
std::optional<double> GivenOutputResistance(unsigned form, FieldTexts texts);
