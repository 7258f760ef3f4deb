#include "response/real_response.h"

#include "numbers/numbers.h"
#include "res/resource.h"
#include "response/curve_csv.h"

#include <cmath>
#include <sstream>

namespace {

// A number of the tolerance columns: empty for NaN.
void AppendNumber(std::string& line, double value) {
    line += ',';
    if (std::isnan(value)) return;
    if (std::isinf(value)) {
        line += value < 0 ? "-inf" : "inf";
        return;
    }
    line += ExactNumber(value);
}

void AppendSpread(std::string& line, const Spread& spread, bool percentiles) {
    AppendNumber(line, spread.min);
    if (percentiles) {
        AppendNumber(line, spread.p5);
        AppendNumber(line, spread.p95);
    }
    AppendNumber(line, spread.max);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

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
        result.circuit = built.built;
    }
    if (options.real.inductorQ || options.real.capacitorLossTangent || options.real.source ||
        options.real.load) {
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
    std::vector<double> frequencies;
    frequencies.reserve(result.response.points.size());
    for (const ResponsePoint& point : result.response.points)
        frequencies.push_back(point.frequency);
    result.band = ComputeToleranceBand(result.response.circuit, frequencies, *options.tolerances,
                                       options.monteCarlo, options.seed);
    result.markSpreads = ComputeMarkSpreads(result.response, ideal.marks, *options.tolerances,
                                            options.monteCarlo, options.seed);
    return result;
}

std::string ToleranceCurveCsv(const FrequencyResponse& response, const ToleranceBand& band) {
    const bool monteCarlo = !band.monteCarlo.empty();
    const std::vector<std::string> lines = Lines(ResponseCsv(response));
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (i == 0) {
            line += ",corner_min_db,corner_max_db";
            if (monteCarlo) line += ",mc_min_db,mc_p5_db,mc_p95_db,mc_max_db";
        } else if (i - 1 < band.cornerMin.size()) {
            AppendNumber(line, band.cornerMin[i - 1]);
            AppendNumber(line, band.cornerMax[i - 1]);
            if (monteCarlo) AppendSpread(line, band.monteCarlo[i - 1], true);
        }
        text += line;
        text += '\n';
    }
    return text;
}

std::string ToleranceMarksCsv(const FrequencyResponse& response,
                              const std::vector<MarkSpread>& spreads, bool monteCarlo) {
    std::ostringstream marks;
    WriteMarksCsv(response, marks);
    const std::vector<std::string> lines = Lines(marks.str());
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (i == 0) {
            line += ",corner_min_hz,corner_max_hz,corner_min_db,corner_max_db";
            if (monteCarlo) {
                line +=
                    ",mc_min_hz,mc_p5_hz,mc_p95_hz,mc_max_hz,mc_min_db,mc_p5_db,mc_p95_db,"
                    "mc_max_db";
            }
        } else if (i - 1 < spreads.size()) {
            const MarkSpread& spread = spreads[i - 1];
            AppendSpread(line, spread.cornerFrequency, false);
            AppendSpread(line, spread.cornerLevel, false);
            if (monteCarlo) {
                AppendSpread(line, spread.monteCarloFrequency, true);
                AppendSpread(line, spread.monteCarloLevel, true);
            }
        }
        text += line;
        text += '\n';
    }
    return text;
}

std::optional<double> GivenOutputResistance(unsigned form, FieldTexts texts) {
    if (form != 167 && form != 178) return std::nullopt;
    for (const auto& [id, text] : texts) {
        if (id != IDC_RESISTANCE) continue;
        const double value = TextToNumber(std::string_view(text.GetString(), text.GetLength()));
        if (std::isfinite(value) && value > 0) return value;
    }
    return std::nullopt;
}
