#include "response/tolerance_csv.h"

#include "numbers/numbers.h"
#include "response/curve_csv.h"

#include <cmath>
#include <sstream>

namespace {

// A number of the tolerance columns.
void AppendNumber(std::string& line, double value) {
    // The comma goes in before the tests, so a NaN leaves an empty cell and the columns after it
    // keep their places.
    line += ',';
    if (std::isnan(value)) return;
    if (std::isinf(value)) {
        line += value < 0 ? "-inf" : "inf";
        return;
    }
    line += ExactNumber(value);
}

// Two cells without the percentiles, four with them, in the order the header lines name: min, p5,
// p95, max.
void AppendSpread(std::string& line, const Spread& spread, bool percentiles) {
    AppendNumber(line, spread.min);
    if (percentiles) {
        AppendNumber(line, spread.p5);
        AppendNumber(line, spread.p95);
    }
    AppendNumber(line, spread.max);
}

// The lines of a CSV text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line break and yields no empty line after a final one, so the callers put
    // a break back after each line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<double> CurveFrequencies(const FrequencyResponse& response) {
    std::vector<double> frequencies;
    frequencies.reserve(response.points.size());
    for (const ResponsePoint& point : response.points) frequencies.push_back(point.frequency);
    return frequencies;
}

std::string ToleranceCurveCsv(const FrequencyResponse& response, const ToleranceBand& band) {
    const bool monteCarlo = !band.monteCarlo.empty();
    const std::size_t count = response.points.size();
    std::string text;
    const std::vector<std::string> lines = Lines(ResponseCsv(response));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (i == 0) {
            line += ",corner_min_db,corner_max_db";
            if (monteCarlo) line += ",mc_min_db,mc_p5_db,mc_p95_db,mc_max_db";
        } else if (i - 1 < count && i - 1 < band.cornerMin.size()) {
            // The test above looks at the length of cornerMin alone; cornerMax, and monteCarlo
            // when it is not empty, must be as long.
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
