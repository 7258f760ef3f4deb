#include "python/src/curves.h"

#include "python/src/calculation.h"
#include "python/src/texts.h"
#include "response/netlist.h"
#include "response/response.h"

#include <cmath>
#include <optional>

namespace kalvex_python {

namespace {

struct CurveCall {
    Form form;
    std::vector<std::pair<int, CString>> inputs;
    std::optional<double> start;
    std::optional<double> stop;
    int points = kDefaultResponsePoints;
};

struct CurveAnswer {
    WindowlessResult result;
    const char* family = "";
    FrequencyResponse response;
};

std::optional<double> Frequency(const py::object& value, const char* parameter) {
    if (value.is_none()) return std::nullopt;
    if (PyBool_Check(value.ptr()) || !py::hasattr(value, "__float__")) {
        throw py::type_error(std::string(parameter) + " takes a frequency in Hz, not " +
                             std::string(py::str(value.get_type().attr("__name__"))));
    }
    const double frequency = value.cast<double>();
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
    if (points < py::int_(1) || points > py::int_(kMaxResponsePoints)) {
        throw py::value_error("points takes a whole number from 1 to " +
                              std::to_string(kMaxResponsePoints) + ", got " +
                              std::string(py::repr(value)));
    }
    return points.cast<int>();
}

CurveCall ParseCurveCall(const py::object& form, const py::object& start, const py::object& stop,
                         const py::object& points, const py::kwargs& inputs) {
    CurveCall call{FormArgument(form), {}, {}, {}, kDefaultResponsePoints};
    const unsigned number = call.form.info->number;
    if (!HasFrequencyResponse(number)) {
        throw UsageError{"form " + std::to_string(number) +
                         " has no response curve (forms 157 to 198 have one)"};
    }
    call.start = Frequency(start, "start");
    call.stop = Frequency(stop, "stop");
    call.points = Points(points);
    call.inputs = InputTexts(NamedInputs(call.form, inputs));
    return call;
}

// The range the call asks for: start, stop and points over the default
// range, as kalvex-calc response takes --from, --to and --points.
ResponseRange CallRange(const CurveCall& call, const FormCircuit& circuit) {
    std::optional<ResponseRange> range = DefaultRange(circuit.marks, call.points);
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
    if (!range) range = ResponseRange{0.0, 0.0, call.points};
    if (call.start) range->from = *call.start;
    if (call.stop) range->to = *call.stop;
    return *range;
}

// Calculates the form and its curve, as kalvex-calc response does; lets
// other Python threads run meanwhile.
CurveAnswer ComputeCurve(const CurveCall& call) {
    py::gil_scoped_release release;
    const FormInfo& info = *call.form.info;
    CurveAnswer answer{CalculateWithoutWindow(info, call.form.fields, call.inputs), "", {}};
    std::vector<std::pair<int, CString>> texts = call.inputs;
    for (std::size_t i = 0; i < answer.result.outputs.size(); ++i) {
        texts.emplace_back(call.form.fields.outputs[i].controlId, answer.result.outputs[i]);
    }
    const std::string noCurve = "form " + std::to_string(info.number) + " has no curve: ";
    const FormCircuit circuit = BuildFormCircuit(info.number, texts);
    if (!circuit.valid) throw UsageError{noCurve + circuit.reason};
    answer.family = circuit.family;
    answer.response = ComputeResponse(circuit.circuit, circuit.marks, CallRange(call, circuit));
    if (!answer.response.hasCurve) throw UsageError{noCurve + answer.response.noCurveReason};
    return answer;
}

py::array Column(const std::vector<ResponsePoint>& points, double ResponsePoint::*member) {
    py::array_t<double> column(static_cast<py::ssize_t>(points.size()));
    double* data = column.mutable_data();
    for (std::size_t i = 0; i < points.size(); ++i) data[i] = points[i].*member;
    return column;
}

}  // namespace

Curve Response(const py::object& form, const py::object& start, const py::object& stop,
               const py::object& points, const py::kwargs& inputs) {
    const CurveAnswer answer = ComputeCurve(ParseCurveCall(form, start, stop, points, inputs));
    const FrequencyResponse& response = answer.response;
    Curve curve{answer.family,
                Column(response.points, &ResponsePoint::frequency),
                Column(response.points, &ResponsePoint::magnitudeDb),
                Column(response.points, &ResponsePoint::phaseDegrees),
                Column(response.points, &ResponsePoint::groupDelay),
                py::list(),
                py::none()};
    auto add = [&curve](const ResponseMark& mark) {
        const ResponsePoint& point = mark.point;
        curve.marks.append(Types().mark(ToStr(mark.label), point.frequency, point.magnitudeDb,
                                        point.phaseDegrees, point.groupDelay));
    };
    for (const ResponseMark& mark : response.marks) add(mark);
    for (const ResponseMark& mark : response.halfPowerPoints) add(mark);
    if (response.extremum) add(*response.extremum);
    if (!answer.result.warnings.empty())
        curve.warning = ToStr(JoinedWarnings(answer.result.warnings));
    return curve;
}

std::string Netlist(const py::object& form, const py::object& start, const py::object& stop,
                    const py::object& points, const py::kwargs& inputs) {
    const CurveCall call = ParseCurveCall(form, start, stop, points, inputs);
    const CurveAnswer answer = ComputeCurve(call);
    const unsigned number = call.form.info->number;
    const std::string title =
        "Kalvex form " + std::to_string(number) + ": " + AfxFindDialogTemplate(number)->caption;
    return SpiceNetlist(answer.response.circuit, answer.response.range, title);
}

}  // namespace kalvex_python
