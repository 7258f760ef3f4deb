// The web edition's module, continued: the additions beside the forms, from
// the same core as the desktop and kalvex-calc (values/ and response/). The
// page computes none of it; it shows what these answer. Same conventions as
// kalvex_web.cpp: UTF-8 texts with their lengths in, one JSON answer out,
// valid until the next call, its length from kalvex_answer_size().
//
//   kalvex_read_field(form, id, text, size)
//       how input `id` of `form` reads `text`: {"marked":true,"read":"4.",
//       "description":"Read as 4. The text from \"k7\" on is ignored.",
//       "suggestion":"4700","useCommand":"Use 4700"}
//   kalvex_read_result(form, id, text, size)
//       the readout of result `id` showing `text`: {"engineering":"1.508 mF",
//       "copyCommand":"Copy as 1.508 mF","part":"capacitance",
//       "hasStandardValues":true,"standardValuesCommand":"Standard values…"}
//   kalvex_standard_values(form, id, text, size)
//       E6 to E192 for result `id`: {"name":"Capacitance","unit":"(F)",
//       "engineering":"1.508 mF","lines":[{"series":"E6","text":"E6: ...",
//       "below":{"text":...,"engineering":...,"deviation":"-2.08"},
//       "above":{...},"nearestIsAbove":false,"isMember":false},...]}
//   kalvex_response(form, texts, size, from, to, points)
//       the response curve of a filter or band form from its field texts
//       (from, to and points 0: the default range): {"hasCurve":true,
//       "title":"L-C bandpass, source and load of 75 Ω","points":[[f,dB,
//       degrees,delay],...],"marks":[...],"ticks":[...],"csv":"..."}; every
//       number as the shortest text that reads back exactly (ExactNumber),
//       null where there is none. It stays for kalvex_response_at.
//   kalvex_response_at(frequency)
//       the last curve's values at any frequency, with the readout text:
//       {"point":[...],"readout":"1.592 kHz: −3.01 dB, −45.00°, group delay 70.42 µs"}
//   kalvex_exact_numbers(values, count)
//       ExactNumber of `count` doubles: ["0.1","1e+06",...]
#include "web/module/json.h"

#include "numbers/numbers.h"
#include "platform/resources/afxdlgtemplate.h"
#include "response/axis.h"
#include "response/curve_csv.h"
#include "response/form_circuits.h"
#include "response/response.h"
#include "values/engineering.h"
#include "values/readout.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// kalvex_web.cpp's answer buffer and its texts' reader.
const char* KalvexAnswer(const CJsonWriter& json);
const char* KalvexError(std::string_view what);
std::optional<std::vector<std::pair<int, CString>>> KalvexReadTexts(const unsigned char* bytes,
                                                                    std::size_t size);

namespace {

constexpr Unit kSeconds{"s", 0};
constexpr Unit kOhms{"Ω", 0};

std::string_view TextOf(const char* bytes, std::size_t size) {
    return size == 0 ? std::string_view() : std::string_view(bytes, size);
}

// A field of a form, by its label; nullopt for an unknown form or control.
std::optional<std::string_view> LabelOf(unsigned form, int id) {
    const std::string_view label = FieldLabel(form, id);
    if (label.empty()) return std::nullopt;
    return label;
}

const char* PartName(PartQuantity part) {
    switch (part) {
    case PartQuantity::Inductance: return "inductance";
    case PartQuantity::Capacitance: return "capacitance";
    case PartQuantity::Resistance: return "resistance";
    case PartQuantity::None: break;
    }
    return "";
}

// A number as the shortest text that reads back exactly; null for none.
void WriteNumber(CJsonWriter& json, std::optional<double> value) {
    if (!value || !std::isfinite(*value)) {
        json.Null();
        return;
    }
    json.String(ExactNumber(*value));
}

void WritePoint(CJsonWriter& json, const ResponsePoint& point) {
    json.BeginArray();
    WriteNumber(json, point.frequency);
    // -infinity (an ideal notch) as the text "-inf", which Number() does not
    // read: the page takes it for no output.
    if (std::isinf(point.magnitudeDb)) {
        json.String(point.magnitudeDb < 0 ? "-inf" : "inf");
    } else {
        WriteNumber(json, point.magnitudeDb);
    }
    WriteNumber(json, point.phaseDegrees);
    WriteNumber(json, point.groupDelay);
    json.EndArray();
}

const char* KindName(MarkKind kind) {
    switch (kind) {
    case MarkKind::FormFrequency: return "form";
    case MarkKind::HalfPower: return "halfPower";
    case MarkKind::Extremum: return "extremum";
    }
    return "";
}

// The chart's texts write a minus as U+2212, as the desktop's chart does.
std::string WithTrueMinus(std::string text) {
    std::string shown;
    for (const char c : text) {
        if (c == '-')
            shown += "\u2212";
        else
            shown += c;
    }
    return shown;
}

std::string ChartEngineering(double value, const Unit& unit) {
    return WithTrueMinus(EngineeringText(value, unit));
}

// A number with `decimals` decimals, a true minus sign, and no sign at all
// where it rounds to 0.
std::string SignedText(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (!text.empty() && text[0] == '-') {
        const bool zero = text.find_first_not_of("0.", 1) == std::string::npos;
        text = zero ? text.substr(1) : "\u2212" + text.substr(1);
    }
    return text;
}

// The values at one frequency as the readout shows them.
std::string ReadoutText(const ResponsePoint& point) {
    const std::string frequency = ChartEngineering(point.frequency, kHertz);
    if (point.magnitudeDb == -std::numeric_limits<double>::infinity()) {
        return frequency + ": \u2212\u221e dB (no output), no phase or group delay";
    }
    const std::string delay =
        point.groupDelay ? ChartEngineering(*point.groupDelay, kSeconds) : "unknown";
    return frequency + ": " + SignedText(point.magnitudeDb, 2) + " dB, " +
           SignedText(point.phaseDegrees.value_or(0), 2) + "\u00b0, group delay " + delay;
}

void WriteMark(CJsonWriter& json, MarkKind kind, const ResponseMark& mark) {
    json.BeginObject();
    json.String("kind", KindName(kind));
    json.String("label", mark.label);
    json.Number("control", mark.controlId);
    json.String("frequencyText", ChartEngineering(mark.point.frequency, kHertz));
    json.String("readout", ReadoutText(mark.point));
    json.Key("point");
    WritePoint(json, mark.point);
    json.EndObject();
}

// The last curve the page asked for, for the values under its pointer.
std::optional<FrequencyResponse> g_response;

void WriteEntry(CJsonWriter& json, std::string_view key, const StandardValueEntry& entry) {
    json.Key(key);
    json.BeginObject();
    json.String("text", entry.text);
    json.String("engineering", entry.engineering);
    json.String("deviation", entry.deviation);
    json.EndObject();
}

// The unit as the label writes it, in parentheses: "(F)", "(Ohms)".
std::string_view UnitInParentheses(std::string_view label) {
    const std::size_t open = label.rfind('(');
    const std::size_t close = label.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return {};
    return label.substr(open, close - open + 1);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kalvex_read_field(unsigned form, int id, const char* text,
                                                   std::size_t size) {
    const std::optional<std::string_view> label = LabelOf(form, id);
    if (!label)
        return KalvexError("form " + std::to_string(form) + " has no field " + std::to_string(id));
    const InputReading reading = ReadField(*label, TextOf(text, size));
    CJsonWriter json;
    json.BeginObject();
    json.Bool("marked", reading.marked);
    json.String("read", reading.read);
    json.Number("readLength", static_cast<long long>(reading.readLength));
    json.String("description", reading.description);
    json.String("suggestion", reading.suggestion);
    json.String("useCommand", reading.useCommand);
    json.EndObject();
    return KalvexAnswer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_read_result(unsigned form, int id, const char* text,
                                                    std::size_t size) {
    const std::optional<std::string_view> label = LabelOf(form, id);
    if (!label)
        return KalvexError("form " + std::to_string(form) + " has no field " + std::to_string(id));
    const ResultReadout readout = ReadResult(*label, TextOf(text, size));
    CJsonWriter json;
    json.BeginObject();
    json.String("engineering", readout.engineering);
    json.String("copyCommand", readout.copyCommand);
    json.String("part", PartName(readout.part));
    json.Bool("hasStandardValues", readout.hasStandardValues);
    json.String("standardValuesCommand", kStandardValuesCommand);
    json.EndObject();
    return KalvexAnswer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_standard_values(unsigned form, int id, const char* text,
                                                        std::size_t size) {
    const std::optional<std::string_view> label = LabelOf(form, id);
    if (!label)
        return KalvexError("form " + std::to_string(form) + " has no field " + std::to_string(id));
    const std::string_view shown = TextOf(text, size);
    const ResultReadout readout = ReadResult(*label, shown);
    CJsonWriter json;
    json.BeginObject();
    json.String("name", AfxFieldName(*label));
    json.String("unit", UnitInParentheses(*label));
    json.String("part", PartName(readout.part));
    json.String("engineering", readout.engineering);
    json.Bool("hasStandardValues", readout.hasStandardValues);
    json.Key("lines");
    json.BeginArray();
    for (const StandardValueLine& line : StandardValueLines(*label, shown)) {
        json.BeginObject();
        json.String("series", ESeriesName(line.series));
        json.String("text", line.text);
        WriteEntry(json, "below", line.below);
        WriteEntry(json, "above", line.above);
        json.Bool("nearestIsAbove", line.nearestIsAbove);
        json.Bool("isMember", line.isMember);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return KalvexAnswer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_response(unsigned form, const unsigned char* bytes,
                                                 std::size_t size, double from, double to,
                                                 int points) {
    if (!HasFrequencyResponse(form))
        return KalvexError("form " + std::to_string(form) + " has no response curve");
    const auto texts = KalvexReadTexts(bytes, size);
    if (!texts) return KalvexError("malformed texts");
    std::optional<ResponseRange> range;
    if (points != 0) {
        if (points < 1 || points > kMaxResponsePoints) return KalvexError("bad number of points");
        range = ResponseRange{from, to, points};
    }
    g_response = FormResponse(form, *texts, range);
    const FrequencyResponse& response = *g_response;

    CJsonWriter json;
    json.BeginObject();
    json.Bool("hasCurve", response.hasCurve);
    json.String("noCurveText",
                response.hasCurve ? std::string() : "No curve to draw: " + response.noCurveReason);
    std::string title = response.family;
    if (!title.empty() && response.hasCurve) {
        title +=
            response.circuit.portImpedance > 0
                ? ", source and load of " + ChartEngineering(response.circuit.portImpedance, kOhms)
                : std::string(", unloaded");
    }
    json.String("title", title);
    if (response.hasCurve) {
        json.Key("range");
        json.BeginArray();
        WriteNumber(json, response.range.from);
        WriteNumber(json, response.range.to);
        json.EndArray();
        json.String("fromText", ChartEngineering(response.range.from, kHertz));
        json.String("toText", ChartEngineering(response.range.to, kHertz));
        json.Key("referenceDb");
        WriteNumber(json, response.referenceDb);
        json.Key("halfPowerDb");
        WriteNumber(json, response.referenceDb - kHalfPowerDb);
        json.Key("points");
        json.BeginArray();
        for (const ResponsePoint& point : response.points) WritePoint(json, point);
        json.EndArray();
        json.Key("marks");
        json.BeginArray();
        for (const ResponseMark& mark : response.marks)
            WriteMark(json, MarkKind::FormFrequency, mark);
        for (const ResponseMark& mark : response.halfPowerPoints)
            WriteMark(json, MarkKind::HalfPower, mark);
        if (response.extremum) WriteMark(json, MarkKind::Extremum, *response.extremum);
        json.EndArray();
        json.Key("ticks");
        json.BeginArray();
        for (const FrequencyTick& tick : FrequencyTicks(response.range.from, response.range.to)) {
            json.BeginObject();
            json.Key("frequency");
            WriteNumber(json, tick.frequency);
            json.Bool("major", tick.major);
            json.String("label", tick.label);
            json.EndObject();
        }
        json.EndArray();
        json.String("csv", ResponseCsv(response));
    }
    json.EndObject();
    return KalvexAnswer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_response_at(double frequency) {
    if (!g_response || !g_response->hasCurve) return KalvexError("no curve");
    if (!(frequency > 0) || !std::isfinite(frequency)) return KalvexError("no such frequency");
    const ResponsePoint point = EvaluateResponse(g_response->circuit, frequency);
    CJsonWriter json;
    json.BeginObject();
    json.Key("point");
    WritePoint(json, point);
    json.String("readout", ReadoutText(point));
    json.EndObject();
    return KalvexAnswer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_exact_numbers(const double* values, std::size_t count) {
    CJsonWriter json;
    json.BeginArray();
    for (std::size_t i = 0; i < count; ++i) json.String(ExactNumber(values[i]));
    json.EndArray();
    return KalvexAnswer(json);
}

}  // extern "C"
