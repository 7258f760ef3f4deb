#include "cli/response_commands.h"

#include "cli/arguments.h"
#include "forms/registry.h"
#include "response/curve_csv.h"
#include "response/netlist.h"
#include "response/response.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ResponseCall {
    bool netlist = false;
    Form form;
    std::vector<std::string_view> assignments;
    std::optional<double> from;
    std::optional<double> to;
    std::optional<int> points;
    bool marks = false;
};

double ParseFrequency(std::string_view option, std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        !(value > 0.0)) {
        throw UsageError{std::string(option) + " takes a frequency in Hz above 0, got " +
                         Quoted(text)};
    }
    return value;
}

int ParsePoints(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > kMaxResponsePoints) {
        throw UsageError{"--points takes a whole number from 1 to " +
                         std::to_string(kMaxResponsePoints) + ", got " + Quoted(text)};
    }
    return value;
}

ResponseCall ParseCall(std::span<const std::string_view> args) {
    const std::string command(args[0]);
    if (args.size() < 2) throw UsageError{command + " needs a form (see kalvex-calc --help)"};
    ResponseCall call{command == "netlist", ParseForm(args[1]), {}, {}, {}, {}, false};
    const unsigned number = call.form.info->number;
    if (!HasFrequencyResponse(number)) {
        throw UsageError{"form " + std::to_string(number) + " has no response curve (forms " +
                         FormRangeText(HasFrequencyResponse) + " have one)"};
    }
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto value = [&]() {
            if (i + 1 == args.size()) throw UsageError{std::string(arg) + " needs a value"};
            return args[++i];
        };
        auto once = [&arg](bool given) {
            if (given) throw UsageError{std::string(arg) + " given twice"};
        };
        if (arg == "--from") {
            once(call.from.has_value());
            call.from = ParseFrequency(arg, value());
        } else if (arg == "--to") {
            once(call.to.has_value());
            call.to = ParseFrequency(arg, value());
        } else if (arg == "--points") {
            once(call.points.has_value());
            call.points = ParsePoints(value());
        } else if (arg == "--marks" && !call.netlist) {
            once(call.marks);
            call.marks = true;
        } else if (arg.starts_with("--")) {
            throw UsageError{"unknown option " + Quoted(arg) + " for " + command};
        } else {
            call.assignments.push_back(arg);
        }
    }
    return call;
}

// The range the call asks for: the options over the default range.
ResponseRange CallRange(const ResponseCall& call, const FormCircuit& circuit) {
    const int points = call.points.value_or(kDefaultResponsePoints);
    std::optional<ResponseRange> range = DefaultRange(circuit.marks, points);
    if (points == 1 && call.from.has_value() != call.to.has_value()) {
        // One point at the one frequency given.
        const double frequency = call.from ? *call.from : *call.to;
        return {frequency, frequency, 1};
    }
    if (!range && !(call.from && call.to)) {
        throw UsageError{"form " + std::to_string(call.form.info->number) +
                         " has no frequency above 0 Hz to draw the curve around; give --from "
                         "and --to"};
    }
    if (!range) range = ResponseRange{0.0, 0.0, points};
    if (call.from) range->from = *call.from;
    if (call.to) range->to = *call.to;
    return *range;
}

void WriteMarks(const FrequencyResponse& response, std::ostream& out) {
    out << "label,frequency,dB,degrees,group delay\n";
    auto write = [&out](const ResponseMark& mark) {
        const ResponsePoint& point = mark.point;
        out << mark.label << ',' << ExactNumber(point.frequency) << ','
            << ExactNumber(point.magnitudeDb) << ',' << ExactNumber(point.phaseDegrees) << ','
            << ExactNumber(point.groupDelay) << '\n';
    };
    for (const ResponseMark& mark : response.marks) write(mark);
    for (const ResponseMark& mark : response.halfPowerPoints) write(mark);
    if (response.extremum) write(*response.extremum);
}

}  // namespace

bool IsResponseCommand(std::string_view command) {
    return command == "response" || command == "netlist";
}

int RunResponseCommand(std::span<const std::string_view> args, const ValuesOptions& options,
                       std::ostream& out, std::ostream& err) {
    if (options.standard) {
        throw UsageError{"--standard does not go with " + std::string(args[0])};
    }
    const ResponseCall call = ParseCall(args);
    const FormInfo& info = *call.form.info;
    const std::vector<std::pair<int, CString>> inputs =
        ParseInputs(call.form, call.assignments, options);
    const WindowlessResult result = CalculateWithoutWindow(info, call.form.fields, inputs);
    // A warning that cannot be told fails the command, after its answer.
    const bool warned = WriteWarnings(err, result.warnings);

    std::vector<std::pair<int, CString>> texts = inputs;
    for (std::size_t i = 0; i < result.outputs.size(); ++i) {
        texts.emplace_back(call.form.fields.outputs[i].controlId, result.outputs[i]);
    }
    const std::string noCurve = "form " + std::to_string(info.number) + " has no curve: ";
    const FormCircuit circuit = BuildFormCircuit(info.number, texts);
    if (!circuit.valid) throw UsageError{noCurve + circuit.reason};
    const FrequencyResponse response =
        ComputeResponse(circuit.circuit, circuit.marks, CallRange(call, circuit));
    if (!response.hasCurve) throw UsageError{noCurve + response.noCurveReason};

    if (call.netlist) {
        const std::string title = "Kalvex form " + std::to_string(info.number) + ": " +
                                  AfxFindDialogTemplate(info.number)->caption;
        out << SpiceNetlist(response.circuit, response.range, title);
    } else if (call.marks) {
        WriteMarks(response, out);
    } else {
        WriteResponseCsv(response, out);
    }
    FlushOutput(out);
    return warned ? 0 : 2;
}
