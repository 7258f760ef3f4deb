/*
 * Computes the response of a form's circuit with the chosen parts, losses and terminations, then
 * its spread under tolerances. ComputeRealResponse designs the ideal circuit from the texts, has
 * RealCircuitOf alter it and computes the curve from the outcome; the band and mark spreads come
 * last because they start from that response. An invalid circuit on the way ends as a reason text
 * in place of a curve.
 */
#include "response/real_response.h"

#include "numbers/numbers.h"
#include "res/resource.h"
#include "response/tolerance_csv.h"

#include <cmath>

bool RealResponseOptions::ChangesCircuit() const {
    return built || real.inductorQ || real.capacitorLossTangent || real.source || real.load;
}

RealCircuit RealCircuitOf(unsigned form, FieldTexts texts, const FormCircuit& ideal,
                          const RealResponseOptions& options) {
    RealCircuit result;
    if (!ideal.valid) {
        result.reason = ideal.reason;
        return result;
    }
    result.circuit = ideal.circuit;
    if (options.built) {
        const BuiltCircuit built = BuildWithStandardParts(form, texts, options.series);
        if (!built.valid) {
            result.reason = "cannot be built: " + built.reason;
            return result;
        }
        // Standard parts go in before the losses, so that these follow from the standard values
        // and not the computed ones.
        result.circuit = built.built;
    }
    if (options.real.inductorQ || options.real.capacitorLossTangent || options.real.source ||
        options.real.load) {
        // The reference frequency comes from the ideal form's marks, even for a built circuit.
        result.circuit = WithRealParts(result.circuit, LossReferenceFrequency(ideal), options.real);
    }
    result.valid = true;
    return result;
}

RealResponse ComputeRealResponse(unsigned form, FieldTexts texts,
                                 const RealResponseOptions& options,
                                 std::optional<ResponseRange> range) {
    RealResponse result;
    const FormCircuit ideal = BuildFormCircuit(form, texts);
    const RealCircuit real = RealCircuitOf(form, texts, ideal, options);
    if (!real.valid) {
        result.response.family = ideal.family;
        result.response.noCurveReason = real.reason;
        return result;
    }
    result.response = ComputeResponse(real.circuit, ideal.marks, range);
    result.response.family = ideal.family;
    if (!result.response.hasCurve || !options.tolerances) return result;
    // The band and the mark spreads take the same tolerances, run count and seed.
    result.band = ComputeToleranceBand(result.response.circuit, CurveFrequencies(result.response),
                                       *options.tolerances, options.monteCarlo, options.seed);
    result.markSpreads = ComputeMarkSpreads(result.response, ideal.marks, *options.tolerances,
                                            options.monteCarlo, options.seed);
    return result;
}

std::optional<double> GivenOutputResistance(unsigned form, FieldTexts texts) {
    if (form != 167 && form != 178) return std::nullopt;
    for (const auto& [id, text] : texts) {
        if (id != IDC_RESISTANCE) continue;
        const double value = TextToNumber(std::string_view(text.GetString(), text.GetLength()));
        // NaN, infinity, zero and negative values are passed over, which gives nullopt unless a
        // later entry has the same id.
        if (std::isfinite(value) && value > 0) return value;
    }
    return std::nullopt;
}
