/*
 * Carries the response, netlist and build commands from their arguments to the text on the output
 * stream. RunResponseCommand hands build on at once; for the other two, ParseCall turns the
 * arguments into a ResponseCall, the form is calculated, and its inputs and outputs together give
 * the circuit. CallRange then settles the frequencies, and ComputeResponse has to yield a curve
 * before an answer is written, even for a netlist. A call that fails one of these checks leaves by
 * a thrown UsageError.
 */
#include "cli/response_commands.h"

#include "cli/arguments.h"
#include "cli/build_command.h"
#include "forms/registry.h"
#include "numbers/numbers.h"
#include "response/curve_csv.h"
#include "response/netlist.h"
#include "response/real_response.h"
#include "response/response.h"
#include "response/tolerance_csv.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// What ParseCall has read. An empty optional means the option was not given, which serves twice: a
// repeat can be refused, and the default is filled in only where the value is used.
struct ResponseCall {
    bool netlist = false;
    Form form;
    std::vector<std::string_view> assignments;
    std::optional<double> from;
    std::optional<double> to;
    std::optional<int> points;
    bool marks = false;
    std::optional<Tolerances> tolerances;
    std::optional<int> monteCarlo;
    std::optional<std::uint64_t> seed;
    bool built = false;
    std::optional<PartSeries> series;
    RealParts real;
};

// from_chars stops at the first character that does not fit, so the test of end refuses 12x, and a
// number too large for int comes back as an error. The least count is 1, which leaves 0 free to
// mean no Monte Carlo run in ToleranceCsv.
int ParseMonteCarlo(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > kMaxMonteCarlo) {
        throw UsageError{"--monte-carlo takes a whole number from 1 to " +
                         std::to_string(kMaxMonteCarlo) + ", got " + Quoted(text)};
    }
    return value;
}

// The unsigned type makes from_chars refuse a minus sign, so -1 does not wrap round to the largest
// seed; 18446744073709551616, one past the range, fails as an overflow.
std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError{"--seed takes a whole number from 0 to 18446744073709551615, got " +
                         Quoted(text)};
    }
    return value;
}

// from_chars also reads inf and nan as doubles, so isfinite has to turn them away. 1e3 passes as
// 1000.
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

// A single point is allowed; CallRange treats it specially when just one end of the range is
// named.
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

// Expects the command in args[0] and the form right after it; options and assignments may then be
// mixed freely. The first fault found ends the parse.
ResponseCall ParseCall(std::span<const std::string_view> args) {
    const std::string command(args[0]);
    if (args.size() < 2) throw UsageError{command + " needs a form (see kalvex-calc --help)"};
    ResponseCall call;
    call.netlist = command == "netlist";
    call.form = ParseForm(args[1]);
    const unsigned number = call.form.info->number;
    if (!HasFrequencyResponse(number)) {
        throw UsageError{"form " + std::to_string(number) + " has no response curve (forms " +
                         FormRangeText(HasFrequencyResponse) + " have one)"};
    }
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Steps i onto the value, so the loop goes on after it. The next argument is taken
        // whatever it looks like: in --from --to the text --to reaches ParseFrequency, which
        // refuses it. arg is a copy and still names the option after the step.
        auto value = [&]() {
            if (i + 1 == args.size()) throw UsageError{std::string(arg) + " needs a value"};
            return args[++i];
        };
        // Called before value(), so a repeated option is reported as such even when its second
        // value is missing or malformed.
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
            // For a netlist the condition fails and --marks drops through to the unknown option
            // branch, as --monte-carlo and --seed do.
            once(call.marks);
            call.marks = true;
        } else if (arg == "--tolerance") {
            once(call.tolerances.has_value());
            call.tolerances = ParseTolerances(value());
        } else if (arg == "--monte-carlo" && !call.netlist) {
            once(call.monteCarlo.has_value());
            call.monteCarlo = ParseMonteCarlo(value());
        } else if (arg == "--seed" && !call.netlist) {
            once(call.seed.has_value());
            call.seed = ParseSeed(value());
        } else if (arg == "--built") {
            once(call.built);
            call.built = true;
        } else if (arg == "--series") {
            once(call.series.has_value());
            call.series = ParseSeries(value());
        } else if (arg == "--q-l") {
            once(call.real.inductorQ.has_value());
            call.real.inductorQ = ParsePositive(arg, value(), false);
        } else if (arg == "--tan-c") {
            once(call.real.capacitorLossTangent.has_value());
            call.real.capacitorLossTangent = ParsePositive(arg, value(), true);
        } else if (arg == "--source") {
            once(call.real.source.has_value());
            call.real.source = ParsePositive(arg, value(), true);
        } else if (arg == "--load") {
            once(call.real.load.has_value());
            call.real.load = ParsePositive(arg, value(), false);
        } else if (arg.starts_with("--")) {
            throw UsageError{"unknown option " + Quoted(arg) + " for " + command};
        } else {
            // An argument with a single leading dash lands here too; ParseInputs gets it later.
            call.assignments.push_back(arg);
        }
    }
    // Checked after the loop, so that an option may come before the one it depends on, as in
    // --seed 7 --monte-carlo 100.
    if (call.monteCarlo && !call.tolerances) throw UsageError{"--monte-carlo needs --tolerance"};
    if (call.seed && !call.monteCarlo) throw UsageError{"--seed needs --monte-carlo"};
    if (call.series && !call.built) throw UsageError{"--series needs --built"};
    return call;
}

// The curve or the marks as CSV with the tolerance columns after each line.
std::string ToleranceCsv(const ResponseCall& call, const FrequencyResponse& response,
                         const FormCircuit& circuit) {
    // The caller must have seen that tolerances is set; the dereference does not check.
    const Tolerances& tolerances = *call.tolerances;
    const int count = call.monteCarlo.value_or(0);
    const std::uint64_t seed = call.seed.value_or(kDefaultSeed);
    if (call.marks) {
        return ToleranceMarksCsv(
            response, ComputeMarkSpreads(response, circuit.marks, tolerances, count, seed),
            count > 0);
    }
    // The band is computed at the curve's own frequencies, because its columns extend the curve's
    // lines.
    return ToleranceCurveCsv(
        response, ComputeToleranceBand(response.circuit, CurveFrequencies(response), tolerances,
                                       count, seed));
}

// The range the call asks for: the options over the default range.
ResponseRange CallRange(const ResponseCall& call, const FormCircuit& circuit) {
    const int points = call.points.value_or(kDefaultResponsePoints);
    std::optional<ResponseRange> range = DefaultRange(circuit.marks, points);
    if (points == 1 && call.from.has_value() != call.to.has_value()) {
        // One point at the one frequency given.
        const double frequency = call.from ? *call.from : *call.to;
        // --points 1 --to 500 gives 500 to 500, even for a form without a default range. Otherwise
        // the missing end would be taken from the default or demanded below.
        return {frequency, frequency, 1};
    }
    if (!range && !(call.from && call.to)) {
        throw UsageError{"form " + std::to_string(call.form.info->number) +
                         " has no frequency above 0 Hz to draw the curve around; give --from "
                         "and --to"};
    }
    // The zeros never get out: an absent default passes the check above only when both options are
    // set, and both then overwrite them.
    if (!range) range = ResponseRange{0.0, 0.0, points};
    // Each end replaces its default alone: --from 50 over a default of 10 to 1000 gives 50 to
    // 1000.
    if (call.from) range->from = *call.from;
    if (call.to) range->to = *call.to;
    return *range;
}

}  // namespace

// Accepts build as well, since RunResponseCommand passes it on. A name added here needs its own
// branch there, because ParseCall treats whatever is not netlist as response.
bool IsResponseCommand(std::string_view command) {
    return command == "response" || command == "netlist" || command == "build";
}

// Warnings are written before the circuit is checked, so a call that then fails for want of a
// curve has already told them.
int RunResponseCommand(std::span<const std::string_view> args, const ValuesOptions& options,
                       std::ostream& out, std::ostream& err) {
    // Leaves before the --standard check, so RunBuildCommand receives that option too.
    if (args[0] == "build") return RunBuildCommand(args, options, out, err);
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

    // The circuit is built from input and result texts alike, each under its control id. Results
    // are matched to fields by position, so result.outputs must keep the order of fields.outputs
    // and not be longer.
    std::vector<std::pair<int, CString>> texts = inputs;
    for (std::size_t i = 0; i < result.outputs.size(); ++i) {
        texts.emplace_back(call.form.fields.outputs[i].controlId, result.outputs[i]);
    }
    const std::string noCurve = "form " + std::to_string(info.number) + " has no curve: ";
    const FormCircuit circuit = BuildFormCircuit(info.number, texts);
    if (!circuit.valid) throw UsageError{noCurve + circuit.reason};
    RealResponseOptions real;
    real.built = call.built;
    real.series = call.series.value_or(PartSeries{});
    real.real = call.real;
    // From here on the parts come from nominal, while the marks stay those of circuit, for the
    // range and the response alike.
    const RealCircuit nominal = RealCircuitOf(info.number, texts, circuit, real);
    if (!nominal.valid)
        throw UsageError{"form " + std::to_string(info.number) + " " + nominal.reason};
    const ResponseRange range = CallRange(call, circuit);
    // A netlist holds no curve: the curve of its range at the default
    // count of points says whether there is one, however many it asks for.
    ResponseRange computed = range;
    // Only the copy is cut down; range keeps its count for the netlist. A range whose ends are
    // equal or reversed goes to ComputeResponse unchanged.
    if (call.netlist && range.points > kDefaultResponsePoints && range.from < range.to) {
        computed.points = kDefaultResponsePoints;
    }
    const FrequencyResponse response = ComputeResponse(nominal.circuit, circuit.marks, computed);
    if (!response.hasCurve) throw UsageError{noCurve + response.noCurveReason};

    if (call.netlist) {
        const std::string title = "Kalvex form " + std::to_string(info.number) + ": " +
                                  AfxFindDialogTemplate(info.number)->caption;
        // Stays empty without --tolerance.
        std::vector<FilterCircuit> corners;
        if (call.tolerances) corners = CornerCircuits(response.circuit, *call.tolerances);
        out << SpiceNetlist(response.circuit, range, title, corners);
    } else if (call.tolerances) {
        // Tested before marks because ToleranceCsv handles --marks itself; the next branch serves
        // calls without --tolerance.
        out << ToleranceCsv(call, response, circuit);
    } else if (call.marks) {
        WriteMarksCsv(response, out);
    } else {
        WriteResponseCsv(response, out);
    }
    FlushOutput(out);
    return warned ? 0 : 2;
}
