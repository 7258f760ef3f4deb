// The response curve and netlist of a filter or band form on any input: the
// first byte picks the form (157 to 198), the second how many points, the
// rest are the texts typed into its inputs, one per line. Never crashes,
// and:
//   - with a curve, it has the points asked for, lowest frequency first and
//     within the range, each finite (or an exact zero of H) with its phase
//     in (-180, 180]; every −3 dB point, mark and peak or notch lies in the
//     range; the netlist's every line is one its writer makes, with the
//     circuit's values and analyses within the range, and nothing typed
//     reaches it;
//   - without one, there is a reason and no point.
#include "forms/runner.h"
#include "fuzz/checked_build.h"
#include "response/netlist.h"
#include "response/response.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsNumber(std::string_view text, double expected) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value == expected;
}

bool Within(const ResponseRange& range, double frequency) {
    return frequency >= range.from && frequency <= range.to;
}

void CheckPoint(const ResponsePoint& point) {
    const bool finite = std::isfinite(point.magnitudeDb) && point.phaseDegrees &&
                        std::isfinite(*point.phaseDegrees) && point.groupDelay &&
                        std::isfinite(*point.groupDelay);
    const bool exactZero = std::isinf(point.magnitudeDb) && point.magnitudeDb < 0 &&
                           !point.phaseDegrees && !point.groupDelay;
    Check(finite || exactZero);
    Check(!finite || (*point.phaseDegrees > -180 && *point.phaseDegrees <= 180));
}

// Every line of the netlist: the title, comments, the source, the elements
// with the circuit's values in order, the options, the analysis, the end.
void CheckNetlist(const std::string& netlist, const FrequencyResponse& response) {
    std::vector<double> values;
    if (response.circuit.portImpedance > 0) values.push_back(response.circuit.portImpedance);
    for (const CircuitArm& arm : response.circuit.arms) {
        for (const CircuitElement& element : arm.elements) values.push_back(element.value);
    }
    if (response.circuit.portImpedance > 0) values.push_back(response.circuit.portImpedance);

    std::istringstream lines(netlist);
    std::string line;
    Check(std::getline(lines, line) && line == "title");
    std::size_t value = 0;
    bool ended = false;
    bool inControl = false;
    while (std::getline(lines, line)) {
        Check(!ended);
        if (line == ".control" || line == ".endc") {
            Check(inControl != (line == ".control"));
            inControl = line == ".control";
            continue;
        }
        if (inControl) {
            // The control block's own commands, the analyses between two
            // of the curve's frequencies.
            bool known = false;
            for (const char* command :
                 {"set numdgt=17", "set width=200", "set nobreak", "quit",
                  "let phase = 180 / pi * ph(v(out))", "let delay = group_delay(v(out))",
                  "print col frequency vdb(out) phase delay",
                  "print col frequency vdb(out) phase"}) {
                known = known || line == command;
            }
            if (!known && line.starts_with("option reltol=")) {
                known = std::isfinite(std::strtod(line.c_str() + 14, nullptr));
            }
            if (!known && (line.starts_with("ac dec ") || line.starts_with("ac lin 1 "))) {
                std::istringstream words(line.substr(7));
                std::string count, from, to, more;
                words >> count >> from >> to;
                known = !(words >> more) &&
                        Within(response.range, std::strtod(from.c_str(), nullptr)) &&
                        Within(response.range, std::strtod(to.c_str(), nullptr));
            }
            Check(known);
            continue;
        }
        if (line.starts_with("* ") || line == ".options pivrel=1" || line == "V1 src 0 DC 0 AC 2" ||
            line == "V1 in 0 DC 0 AC 1") {
            continue;
        }
        if (line == ".end") {
            ended = true;
            continue;
        }
        const std::size_t last = line.rfind(' ');
        Check(last != std::string::npos);
        Check(line[0] == 'R' || line[0] == 'L' || line[0] == 'C');
        Check(value < values.size() &&
              IsNumber(std::string_view(line).substr(last + 1), values[value]));
        ++value;
    }
    Check(ended && !inControl && value == values.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const unsigned number = 157 + data[0] % 42;
    const int points = 1 + data[1] % 200;
    const FormInfo& form = *FindForm(number);
    const FormFields fields = SplitFields(form);

    std::vector<std::pair<int, CString>> texts;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::size_t start = 0;
    for (const FormField& field : fields.inputs) {
        if (start > rest.size()) break;
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        texts.emplace_back(field.controlId, CString(rest.substr(start, end - start)));
        start = end + 1;
    }
    CMessageBoxRoute warnings([](const CString&, const CString&, UINT) { return IDOK; });
    const WindowlessResult result = CalculateWithoutWindow(form, fields, texts);
    for (std::size_t i = 0; i < fields.outputs.size(); ++i) {
        texts.emplace_back(fields.outputs[i].controlId, result.outputs[i]);
    }

    const FormCircuit built = BuildFormCircuit(number, texts);
    const std::optional<ResponseRange> range = DefaultRange(built.marks, points);
    const FrequencyResponse response = FormResponse(number, texts, range);
    if (!response.hasCurve) {
        Check(!response.noCurveReason.empty() && response.points.empty());
        return 0;
    }
    Check(response.points.size() == static_cast<std::size_t>(points));
    for (std::size_t i = 0; i < response.points.size(); ++i) {
        CheckPoint(response.points[i]);
        Check(Within(response.range, response.points[i].frequency));
        Check(i == 0 || response.points[i - 1].frequency <= response.points[i].frequency);
    }
    for (const ResponseMark& mark : response.halfPowerPoints)
        Check(Within(response.range, mark.point.frequency));
    for (const ResponseMark& mark : response.marks)
        Check(Within(response.range, mark.point.frequency));
    if (response.extremum) Check(Within(response.range, response.extremum->point.frequency));
    CheckNetlist(SpiceNetlist(response.circuit, response.range, "title"), response);
    return 0;
}
