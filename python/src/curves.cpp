/*
 * Computes the response curve of a form's circuit, or writes its netlist, from one set of Python
 * arguments. ParseCurveCall turns the arguments into plain C++ values and refuses bad
 * combinations, and ComputeCurve works on those with the interpreter lock released. Response and
 * Netlist share both steps and differ in the flag they pass and in what they make of the answer.
 * Python objects are made only before and after ComputeCurve, never inside it.
 */
#include "python/src/curves.h"

#include "python/src/calculation.h"
#include "python/src/options.h"
#include "python/src/texts.h"
#include "response/build.h"
#include "response/netlist.h"
#include "response/real_parts.h"
#include "response/response.h"
#include "response/tolerance.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kalvex_python {

namespace {

// The call with its Python objects already converted, so that ComputeCurve can use it without the
// interpreter lock. An empty optional means the argument was not given, which ParseCurveCall needs
// to tell from a default when one option depends on another. The form's info pointer is null until
// ParseCurveCall sets it.
struct CurveCall {
    Form form{nullptr, {}};
    std::vector<std::pair<int, CString>> inputs;
    std::optional<double> start;
    std::optional<double> stop;
    int points = kDefaultResponsePoints;
    std::optional<Tolerances> tolerances;
    std::optional<int> monteCarlo;
    std::optional<std::uint64_t> seed;
    bool built = false;
    std::optional<PartSeries> series;
    RealParts real;
    bool markSpreads = false;
};

// What ComputeCurve found, free of Python objects. The band and the mark spreads are filled for a
// curve with a tolerance, the corners for a netlist with one; otherwise they stay empty. The
// family is a plain pointer, so its text has to outlive the circuit it is taken from.
struct CurveAnswer {
    WindowlessResult result;
    const char* family = "";
    FrequencyResponse response;
    ResponseRange range{};               // the range asked for
    std::vector<FilterCircuit> corners;  // for a netlist with a tolerance
    std::optional<ToleranceBand> band;
    std::vector<MarkSpread> markSpreads;
};

std::optional<double> Frequency(const py::object& value, const char* parameter) {
    if (value.is_none()) return std::nullopt;
    // A bool has __float__ too, so it is refused by name; a str has none and fails the second
    // test.
    if (PyBool_Check(value.ptr()) || !py::hasattr(value, "__float__")) {
        throw py::type_error(std::string(parameter) + " takes a frequency in Hz, not " +
                             std::string(py::str(value.get_type().attr("__name__"))));
    }
    const double frequency = value.cast<double>();
    // Zero and negative numbers fail the comparison, infinities and NaN the finite test.
    if (!std::isfinite(frequency) || !(frequency > 0.0)) {
        throw py::value_error(std::string(parameter) + " takes a frequency in Hz above 0, got " +
                              std::string(py::repr(value)));
    }
    return frequency;
}

int Points(const py::object& value) {
    if (value.is_none()) return kDefaultResponsePoints;
    if (PyBool_Check(value.ptr()) || !PyIndex_Check(value.ptr())) {
        throw py::type_error("points takes a whole number, not " +
                             std::string(py::str(value.get_type().attr("__name__"))));
    }
    const py::int_ points = py::reinterpret_steal<py::int_>(PyNumber_Index(value.ptr()));
    // The bounds are compared as Python ints, before the cast: a number such as 10**30 then gets
    // the range message instead of failing to fit an int.
    if (points < py::int_(1) || points > py::int_(kMaxResponsePoints)) {
        throw py::value_error("points takes a whole number from 1 to " +
                              std::to_string(kMaxResponsePoints) + ", got " +
                              std::string(py::repr(value)));
    }
    return points.cast<int>();
}

// Reads the call as kalvex-calc response reads its arguments: the form, the
// range, the options and what they need, then the inputs.
CurveCall ParseCurveCall(const py::object& form, const CurveArguments& arguments,
                         const py::kwargs& inputs) {
    // The order of the reads decides which error a call with several mistakes reports.
    CurveCall call;
    call.form = FormArgument(form);
    const unsigned number = call.form.info->number;
    if (!HasFrequencyResponse(number)) {
        throw UsageError{"form " + std::to_string(number) + " has no response curve (forms " +
                         FormRangeText(HasFrequencyResponse) + " have one)"};
    }
    call.start = Frequency(arguments.start, "start");
    call.stop = Frequency(arguments.stop, "stop");
    call.points = Points(arguments.points);
    call.tolerances = TolerancesArgument(arguments.tolerance);
    call.monteCarlo = MonteCarloArgument(arguments.monteCarlo);
    call.seed = SeedArgument(arguments.seed);
    call.built = FlagArgument(arguments.built, "built");
    call.series = SeriesArgument(arguments.series);
    call.real.inductorQ = PositiveArgument(arguments.inductorQ, "q_l", false);
    call.real.capacitorLossTangent =
        PositiveArgument(arguments.capacitorLossTangent, "tan_c", true);
    call.real.source = PositiveArgument(arguments.source, "source", true);
    call.real.load = PositiveArgument(arguments.load, "load", false);
    // The options form a chain: a seed needs a sample, and a sample needs a tolerance. A seed
    // alone is told that monte_carlo is missing, and a seed with monte_carlo but no tolerance
    // stops at this first check.
    if (call.monteCarlo && !call.tolerances) throw UsageError{"monte_carlo needs tolerance"};
    if (call.seed && !call.monteCarlo) throw UsageError{"seed needs monte_carlo"};
    if (call.series && !call.built) throw UsageError{"series needs built"};
    call.markSpreads = FlagArgument(arguments.markSpreads, "mark_spreads");
    if (call.markSpreads && !call.tolerances) throw UsageError{"mark_spreads needs tolerance"};
    // The inputs come last, so a wrong option is reported before an unknown input name.
    call.inputs = InputTexts(NamedInputs(call.form, inputs));
    return call;
}

// The range the call asks for: start, stop and points over the default
// range, as kalvex-calc response takes --from, --to and --points.
ResponseRange CallRange(const CurveCall& call, const FormCircuit& circuit) {
    std::optional<ResponseRange> range = DefaultRange(circuit.marks, call.points);
    // Comes before the test for a missing default range, because one frequency is enough for one
    // point: points 1 with stop 1000 gives 1000 to 1000. With both ends or neither given, a single
    // point follows the general path below.
    if (call.points == 1 && call.start.has_value() != call.stop.has_value()) {
        // One point at the one frequency given.
        const double frequency = call.start ? *call.start : *call.stop;
        return {frequency, frequency, 1};
    }
    if (!range && !(call.start && call.stop)) {
        throw UsageError{"form " + std::to_string(call.form.info->number) +
                         " has no frequency above 0 Hz to draw the curve around; give start "
                         "and stop"};
    }
    // The zeros are never used: without a default range the check above has made sure that both
    // start and stop are given, and the next two lines replace them.
    if (!range) range = ResponseRange{0.0, 0.0, call.points};
    // Each end replaces its own default: over a default of 100 to 10000, a start of 500 alone
    // gives 500 to 10000.
    if (call.start) range->from = *call.start;
    if (call.stop) range->to = *call.stop;
    return *range;
}

// Calculates the form, the circuit the call asks for (ideal or built, with
// real parts), its curve and its band, as kalvex-calc response and netlist
// do; lets other Python threads run meanwhile.
CurveAnswer ComputeCurve(const CurveCall& call, bool netlist) {
    // Held for the whole function, so nothing below may touch a Python object. UsageError is a
    // plain C++ exception and can be thrown here; unwinding takes the lock back before it reaches
    // the caller.
    py::gil_scoped_release release;
    const FormInfo& info = *call.form.info;
    CurveAnswer answer;
    answer.result = CalculateWithoutWindow(info, call.form.fields, call.inputs);
    // The circuit is made from the typed inputs and the calculated outputs together, each under
    // its control id.
    std::vector<std::pair<int, CString>> texts = call.inputs;
    for (std::size_t i = 0; i < answer.result.outputs.size(); ++i) {
        texts.emplace_back(call.form.fields.outputs[i].controlId, answer.result.outputs[i]);
    }
    const std::string noCurve = "form " + std::to_string(info.number) + " has no curve: ";
    const FormCircuit circuit = BuildFormCircuit(info.number, texts);
    if (!circuit.valid) throw UsageError{noCurve + circuit.reason};
    answer.family = circuit.family;
    // The circuit is changed in steps: ideal first, then replaced by the built one, then given its
    // real parts. Adding the real parts earlier would lose them when the built circuit takes the
    // ideal one's place.
    FilterCircuit nominal = circuit.circuit;
    if (call.built) {
        const BuiltCircuit built =
            BuildWithStandardParts(info.number, texts, call.series.value_or(PartSeries{}));
        if (!built.valid) {
            throw UsageError{"form " + std::to_string(info.number) +
                             " cannot be built: " + built.reason};
        }
        nominal = built.built;
    }
    const RealParts& real = call.real;
    if (real.inductorQ || real.capacitorLossTangent || real.source || real.load) {
        // The reference frequency comes from the form's own circuit, also when the nominal one is
        // built with standard parts. The marks passed to ComputeResponse below come from there
        // too.
        nominal = WithRealParts(nominal, LossReferenceFrequency(circuit), real);
    }
    answer.range = CallRange(call, circuit);
    // A netlist holds no curve: the curve of its range at the default count
    // of points says whether there is one, however many it asks for.
    ResponseRange computed = answer.range;
    // Only the copy is shortened; answer.range keeps the count asked for, and Netlist passes that
    // one on. A range whose ends are equal keeps its count here as well.
    if (netlist && computed.points > kDefaultResponsePoints && computed.from < computed.to) {
        computed.points = kDefaultResponsePoints;
    }
    answer.response = ComputeResponse(nominal, circuit.marks, computed);
    if (!answer.response.hasCurve) throw UsageError{noCurve + answer.response.noCurveReason};
    // Leaves the band empty, which is how Response knows that it has no tolerance columns to fill.
    if (!call.tolerances) return answer;
    if (netlist) {
        // The corners vary the circuit held by the response, the same one that Netlist writes as
        // the nominal circuit.
        answer.corners = CornerCircuits(answer.response.circuit, *call.tolerances);
        return answer;
    }
    // A count of 0 stands for no sample; Response then leaves the sample's columns None. Calls
    // without a seed all use the same default one.
    const int count = call.monteCarlo.value_or(0);
    const std::uint64_t seed = call.seed.value_or(kDefaultSeed);
    std::vector<double> frequencies;
    // The band is computed at the curve's own frequencies, so entry i of each band column belongs
    // to entry i of the frequency column.
    frequencies.reserve(answer.response.points.size());
    for (const ResponsePoint& point : answer.response.points)
        frequencies.push_back(point.frequency);
    answer.band =
        ComputeToleranceBand(answer.response.circuit, frequencies, *call.tolerances, count, seed);
    if (call.markSpreads) {
        // Each circuit's whole curve and marks: far longer than the band.
        answer.markSpreads =
            ComputeMarkSpreads(answer.response, circuit.marks, *call.tolerances, count, seed);
    }
    return answer;
}

// A value the point has, or NaN where it has none (the phase and the group
// delay where the circuit passes nothing), as numpy marks a missing value.
double OrNaN(double value) { return value; }
// The two overloads let one Column template read plain and optional members alike; the member's
// type picks between them.
double OrNaN(const std::optional<double>& value) {
    return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

// A mark's label as kalvex-calc writes it: "-3 dB" with an ASCII hyphen, so
// that a script finds it as it finds it in the CSV.
std::string MarkLabel(const ResponseMark& mark) {
    return mark.kind == MarkKind::HalfPower ? "-3 dB" : mark.label;
}

// Copies one member of each point into a new numpy array. It makes a Python object, so the
// interpreter lock must be held.
template <typename Member>
py::array Column(const std::vector<ResponsePoint>& points, Member ResponsePoint::*member) {
    py::array_t<double> column(static_cast<py::ssize_t>(points.size()));
    double* data = column.mutable_data();
    for (std::size_t i = 0; i < points.size(); ++i) data[i] = OrNaN(points[i].*member);
    return column;
}

// Takes a function instead of a member, for values that are no ResponsePoint. Callers write out
// the type, as in Column<double>, because a lambda turns into a function pointer only when Value
// need not be deduced from it.
template <typename Value>
py::array Column(const std::vector<Value>& values, double (*of)(const Value&)) {
    py::array_t<double> column(static_cast<py::ssize_t>(values.size()));
    double* data = column.mutable_data();
    for (std::size_t i = 0; i < values.size(); ++i) data[i] = of(values[i]);
    return column;
}

// Fills the named tuple by position: the corner range of frequency and level, then minimum, 5th
// and 95th percentile and maximum of each over the sample. Without a Monte Carlo sample those last
// eight are None, so that the spread's unused numbers are not taken for results.
py::object MarkSpreadOf(const std::string& label, const MarkSpread& spread, bool monteCarlo) {
    const py::object none = py::none();
    auto mc = [&](double value) { return monteCarlo ? py::object(py::float_(value)) : none; };
    return Types().markSpread(ToStr(label), spread.cornerFrequency.min, spread.cornerFrequency.max,
                              spread.cornerLevel.min, spread.cornerLevel.max,
                              mc(spread.monteCarloFrequency.min), mc(spread.monteCarloFrequency.p5),
                              mc(spread.monteCarloFrequency.p95),
                              mc(spread.monteCarloFrequency.max), mc(spread.monteCarloLevel.min),
                              mc(spread.monteCarloLevel.p5), mc(spread.monteCarloLevel.p95),
                              mc(spread.monteCarloLevel.max));
}

}  // namespace

Curve Response(const py::object& form, const CurveArguments& arguments, const py::kwargs& inputs) {
    const CurveCall call = ParseCurveCall(form, arguments, inputs);
    const CurveAnswer answer = ComputeCurve(call, false);
    const FrequencyResponse& response = answer.response;
    const py::object none = py::none();
    // The members are set by position, so this list has to follow the order in Curve. The eight
    // None values are the warning, the two corner columns, the four sample columns and the mark
    // spreads, each replaced below if there is something to give.
    Curve curve{answer.family,
                Column(response.points, &ResponsePoint::frequency),
                Column(response.points, &ResponsePoint::magnitudeDb),
                Column(response.points, &ResponsePoint::phaseDegrees),
                Column(response.points, &ResponsePoint::groupDelay),
                py::list(),
                none,
                none,
                none,
                none,
                none,
                none,
                none,
                none};
    // Kept beside the marks so that the spreads further down carry the very same labels.
    std::vector<std::string> labels;
    for (const ResponseMark& mark : AllMarks(response)) {
        const ResponsePoint& point = mark.point;
        labels.push_back(MarkLabel(mark));
        curve.marks.append(Types().mark(ToStr(labels.back()), point.frequency, point.magnitudeDb,
                                        OrNaN(point.phaseDegrees), OrNaN(point.groupDelay)));
    }
    if (!answer.result.warnings.empty())
        curve.warning = ToStr(JoinedWarnings(answer.result.warnings));
    // Set only when a tolerance was given, so everything in this block depends on one.
    if (answer.band) {
        const ToleranceBand& band = *answer.band;
        curve.cornerMinDb = Column<double>(band.cornerMin, [](const double& v) { return v; });
        curve.cornerMaxDb = Column<double>(band.cornerMax, [](const double& v) { return v; });
        const bool monteCarlo = call.monteCarlo.has_value();
        if (monteCarlo) {
            const std::vector<Spread>& spreads = band.monteCarlo;
            curve.mcMinDb = Column<Spread>(spreads, [](const Spread& s) { return s.min; });
            curve.mcP5Db = Column<Spread>(spreads, [](const Spread& s) { return s.p5; });
            curve.mcP95Db = Column<Spread>(spreads, [](const Spread& s) { return s.p95; });
            curve.mcMaxDb = Column<Spread>(spreads, [](const Spread& s) { return s.max; });
        }
        if (call.markSpreads) {
            py::list spreads;
            // Spreads and marks are matched by index, which needs ComputeMarkSpreads to keep the
            // order of AllMarks. The second bound keeps the loop within the labels.
            for (std::size_t i = 0; i < answer.markSpreads.size() && i < labels.size(); ++i) {
                spreads.append(MarkSpreadOf(labels[i], answer.markSpreads[i], monteCarlo));
            }
            curve.markSpreads = spreads;
        }
    }
    return curve;
}

// Takes the same arguments as Response and checks them alike. A Monte Carlo count, a seed and mark
// spreads have no effect on the text, because ComputeCurve returns with the corner circuits before
// it gets to them.
std::string Netlist(const py::object& form, const CurveArguments& arguments,
                    const py::kwargs& inputs) {
    const CurveCall call = ParseCurveCall(form, arguments, inputs);
    const CurveAnswer answer = ComputeCurve(call, true);
    const unsigned number = call.form.info->number;
    const std::string title =
        "Kalvex form " + std::to_string(number) + ": " + AfxFindDialogTemplate(number)->caption;
    // The corners are empty without a tolerance. The range is the one asked for, not the shortened
    // one the curve was computed over.
    return SpiceNetlist(answer.response.circuit, answer.range, title, answer.corners);
}

}  // namespace kalvex_python
