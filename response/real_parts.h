// Real parts and real terminations for a form's circuit: the losses of its
// inductors and capacitors as resistances in series with them, and a source
// and a load of resistances set apart from the form's Z.
#pragma once

#include "response/circuit.h"
#include "response/form_circuits.h"

#include <optional>

struct RealParts {
    std::optional<double> inductorQ;             // quality factor, above 0
    std::optional<double> capacitorLossTangent;  // tan δ, 0 or above
    std::optional<double> source;                // ohms, 0 or above (0: ideal)
    std::optional<double> load;                  // ohms, above 0
};

// The frequency the losses are taken at: the form's centre frequency or
// Frequency 1 where it has one, else its border frequency (its lowest
// frequency). NaN for a form without a frequency.
double LossReferenceFrequency(const FormCircuit& form);

// The circuit with every inductor given ω0 L / Q and every capacitor
// tan δ / (ω0 C) in series, ω0 = 2π `reference`, and with the terminations.
FilterCircuit WithRealParts(const FilterCircuit& circuit, double reference, const RealParts& real);
