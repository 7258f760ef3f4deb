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
//   kalvex_response(form, texts, size, from, to, points, options, optionsSize)
//       the response curve of a filter or band form from its field texts
//       (from, to and points 0: the default range): {"hasCurve":true,
//       "title":"L-C bandpass, source and load of 75 Ω","points":[[f,dB,
//       degrees,delay],...],"marks":[...],"ticks":[...],"csv":"..."}; every
//       number as the shortest text that reads back exactly (ExactNumber),
//       null where there is none. It stays for kalvex_response_at.
//       `options` are texts as the field texts are, by the ids of
//       ResponseOption, each as kalvex-calc response reads its option:
//       built with standard parts ("1") and their series, the tolerances of
//       each kind in per cent, the Monte Carlo sample's N and seed, the
//       losses and the terminations. With them the answer adds "nominal"
//       ("ideal" or "built"), "ideal" (the ideal curve's points beside the
//       built one), "band" ({"cornerMin":[dB,...],"cornerMax":[...],
//       "monteCarlo":[[min,p5,p95,max],...]}), "markSpreads" (a text per
//       mark) and a "csv" as kalvex-calc response --tolerance ... writes it.
//       A bad option: an error naming it.
//   kalvex_build(form, texts, size, inductors, capacitors, resistors)
//       the form's circuit built with standard parts, the series of each
//       kind an index into E6..E192 (-1: the default): {"computesParts":true,
//       "valid":true,"status":"Largest error of the targets: 0.12 %",
//       "rule":"...","series":["E12","E12","E24"],"parts":[{"name":"C1",
//       "ideal":"1.5e-006","built":"1.5e-006","deviation":"-0.52"}],
//       "targets":[{"name":"fc","wanted":...,"achieved":...,"error":...}],
//       "csv":"kind,name,ideal,built,deviation_percent\n..."} as kalvex-calc
//       build writes it.
//   kalvex_response_at(frequency)
//       the last curve's values at any frequency, with the readout text:
//       {"point":[...],"readout":"1.592 kHz: −3.01 dB, −45.00°, group delay 70.42 µs"}
//   kalvex_exact_numbers(values, count)
//       ExactNumber of `count` doubles: ["0.1","1e+06",...]
#include "web/module/json.h"

#include "numbers/numbers.h"
#include "platform/resources/afxdlgtemplate.h"
#include "response/axis.h"
#include "response/build.h"
#include "response/curve_csv.h"
#include "response/form_circuits.h"
#include "response/real_parts.h"
#include "response/response.h"
#include "response/tolerance.h"
#include "response/tolerance_csv.h"
#include "values/engineering.h"
#include "values/readout.h"

#include <emscripten/emscripten.h>

#include <charconv>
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
// Gives pairs of an id and its text: control ids for the fields of a form, ResponseOption values
// for the options. The callers below turn nullopt into an error about malformed texts or options.
std::optional<std::vector<std::pair<int, CString>>> KalvexReadTexts(const unsigned char* bytes,
                                                                    std::size_t size);

namespace {

constexpr Unit kSeconds{"s", 0};
constexpr Unit kOhms{"Ω", 0};

// With size 0 the pointer is not looked at, so the page may pass any pointer for an empty text.
// The view does not own the bytes; they have to stay in place until the call has built its answer.
std::string_view TextOf(const char* bytes, std::size_t size) {
    return size == 0 ? std::string_view() : std::string_view(bytes, size);
}

// A field of a form, by its label; nullopt for an unknown form or control.
std::optional<std::string_view> LabelOf(unsigned form, int id) {
    const std::string_view label = FieldLabel(form, id);
    // FieldLabel gives an empty label for an unknown form and for an unknown control alike, so
    // both become nullopt here. A field whose template label is empty would count as unknown too.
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
    // A JSON string, not a JSON number. Infinities have become null above, so a caller that must
    // tell them from a missing value handles them first, as WritePoint and WriteLevel do.
    json.String(ExactNumber(*value));
}

// The four values are told apart by position alone. A missing phase or delay is therefore written
// as null rather than left out, which would move the delay into the place of the phase. A level
// that is NaN also becomes null, through WriteNumber.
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
    // Going byte by byte cannot damage a "µ" or "Ω": all bytes of a multi-byte UTF-8 character are
    // 0x80 or above, so none of them equals '-'. The minus of an exponent is replaced as well, so
    // the result is a text to look at, not one to read back as a number.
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
        // Looks for a digit other than 0 after the sign. With 2 decimals, -0.004 prints as
        // "-0.00", nothing is found and the sign is dropped: "0.00". For -3.01 the 3 is found, and
        // the ASCII minus gives way to U+2212.
        const bool zero = text.find_first_not_of("0.", 1) == std::string::npos;
        text = zero ? text.substr(1) : "\u2212" + text.substr(1);
    }
    return text;
}

// The values at one frequency as the readout shows them.
std::string ReadoutText(const ResponsePoint& point) {
    const std::string frequency = ChartEngineering(point.frequency, kHertz);
    // Handled before the rest because SignedText would pass the infinity to snprintf and show a
    // word instead of a sign, and because an output of zero has no phase or delay to speak of.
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
    // The last "(" and the last ")" are sought independently, so a label with an earlier pair
    // still gives its last one. For "Capacitance 1 (F) :" they stand at 14 and 16, and 16 - 14 + 1
    // = 3 bytes give "(F)". A last ")" before the last "(" is refused below, since the unsigned
    // length would wrap round.
    const std::size_t open = label.rfind('(');
    const std::size_t close = label.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return {};
    return label.substr(open, close - open + 1);
}

// The options of a response curve, by their ids in kalvex_response's texts.
enum ResponseOption : int {
    // These numbers are the ids the page sends, counting on from here to 13 for kOptionLoad. An
    // enumerator put in between would shift the ids after it, and the page's texts would land in
    // the wrong options; a new one belongs at the end.
    kOptionBuilt = 1,
    kOptionInductorSeries,
    kOptionCapacitorSeries,
    kOptionResistorSeries,
    kOptionResistorTolerance,
    kOptionCapacitorTolerance,
    kOptionInductorTolerance,
    kOptionMonteCarlo,
    kOptionSeed,
    kOptionInductorQ,
    kOptionCapacitorLossTangent,
    kOptionSource,
    kOptionLoad,
};

// The initial values are what a call without options means: the ideal circuit, no tolerance band,
// no sample. kalvex_response relies on the optional members staying empty unless the page gave a
// value, as it tests whether they are set and not what they hold.
struct ResponseOptions {
    bool built = false;
    PartSeries series;
    std::optional<Tolerances> tolerances;
    int monteCarlo = 0;
    std::uint64_t seed = kDefaultSeed;
    RealParts real;
};

// A number that is the whole text, as the program reads numbers (the
// module's libc++ has no from_chars for doubles).
bool WholeNumber(std::string_view text, double& value) {
    // A number followed by anything, even a blank, is refused, so callers trim first: for "5 " the
    // number takes 1 byte of 2. `value` is left as it was when the answer is false.
    if (text.empty() || TextToNumberLength(text) != text.size()) return false;
    value = TextToNumber(text);
    return true;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A number of an option; nullopt, with `problem` set, for a bad one.
std::optional<double> OptionNumber(std::string_view name, std::string_view text, bool zero,
                                   std::string& problem) {
    double value = 0;
    // `zero` moves the lower bound: with true, 0 itself is accepted; with false it is not. So "0"
    // is a valid Source, an ideal voltage source, while "0" as Load, a short circuit, ends with
    // "Load takes a number above 0, got '0'".
    if (!WholeNumber(text, value) || !std::isfinite(value) || (zero ? value < 0 : !(value > 0))) {
        problem = std::string(name) + " takes a number " + (zero ? "of 0 or above" : "above 0") +
                  ", got " + Quoted(text);
        return std::nullopt;
    }
    return value;
}

// Reads the options into `options`; an empty text leaves its option out.
// The problem with a bad one as one line, else empty.
std::string ReadOptions(const std::vector<std::pair<int, CString>>& texts,
                        ResponseOptions& options) {
    // Filled by OptionNumber in the cases of the real parts and looked at once after the switch;
    // the other cases return their message directly. `options` may be partly filled when a problem
    // is returned, so the caller has to drop it then.
    std::string problem;
    bool toleranced = false;
    Tolerances tolerances;
    bool sampled = false;
    bool seeded = false;
    for (const auto& [id, stored] : texts) {
        const std::string_view text = Trimmed(std::string_view(stored.GetString()));
        // Lets the page send its option boxes as they are, blank ones included. A blank text does
        // not undo an earlier one with the same id; among texts that are not blank, the last wins.
        if (text.empty()) continue;
        switch (id) {
        case kOptionBuilt: options.built = text != "0"; break;
        case kOptionInductorSeries:
        case kOptionCapacitorSeries:
        case kOptionResistorSeries: {
            const std::optional<ESeries> series = ESeriesNamed(text);
            if (!series) {
                return "unknown series " + Quoted(text) + " (E6, E12, E24, E48, E96 or E192)";
            }
            (id == kOptionInductorSeries    ? options.series.inductor
             : id == kOptionCapacitorSeries ? options.series.capacitor
                                            : options.series.resistor) = *series;
            break;
        }
        case kOptionResistorTolerance:
        case kOptionCapacitorTolerance:
        case kOptionInductorTolerance: {
            const char* name = id == kOptionResistorTolerance    ? "Tolerance of R"
                               : id == kOptionCapacitorTolerance ? "Tolerance of C"
                                                                 : "Tolerance of L";
            std::string_view number = text;
            // Accepts "5", "5%" and "5 %": without its sign the last is "5 ", which needs the
            // second trim before WholeNumber takes it. The message still quotes the text with its
            // sign.
            if (number.ends_with('%')) number = Trimmed(number.substr(0, number.size() - 1));
            double percent = 0;
            // 100 is excluded because such a tolerance would let a part shrink to 0. What is kept
            // further down is the fraction, so 5 per cent is stored as 0.05.
            if (!WholeNumber(number, percent) || !std::isfinite(percent) || !(percent > 0) ||
                !(percent < 100)) {
                return std::string(name) + " takes per cents above 0 and below 100, got " +
                       Quoted(text);
            }
            toleranced = true;
            (id == kOptionResistorTolerance    ? tolerances.resistor
             : id == kOptionCapacitorTolerance ? tolerances.capacitor
                                               : tolerances.inductor) = percent / 100;
            break;
        }
        case kOptionMonteCarlo: {
            int value = 0;
            // from_chars skips no blanks and takes no plus sign, and it stops at the first
            // character that does not fit, so the end is compared as well: "1e3" would otherwise
            // pass as 1. A number too large for int comes back as an error, and a negative one
            // fails the lower bound.
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc{} || end != text.data() + text.size() || value < 1 ||
                value > kMaxMonteCarlo) {
                return "N takes a whole number from 1 to " + std::to_string(kMaxMonteCarlo) +
                       ", got " + Quoted(text);
            }
            options.monteCarlo = value;
            sampled = true;
            break;
        }
        case kOptionSeed: {
            std::uint64_t value = 0;
            // Parsed as a 64-bit integer and not by WholeNumber, because a double cannot hold all
            // whole numbers above 2^53 and would change a large seed. For an unsigned type
            // from_chars takes no minus sign, so "-1" is an error and does not wrap round.
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc{} || end != text.data() + text.size()) {
                return "Seed takes a whole number from 0 to 18446744073709551615, got " +
                       Quoted(text);
            }
            options.seed = value;
            seeded = true;
            break;
        }
        case kOptionInductorQ:
            // On a bad number this stores nullopt, which on its own would look like an option not
            // given; the check of `problem` after the switch keeps that from passing unnoticed.
            options.real.inductorQ = OptionNumber("Q of L", text, false, problem);
            break;
        case kOptionCapacitorLossTangent:
            options.real.capacitorLossTangent =
                OptionNumber("tan \u03b4 of C", text, true, problem);
            break;
        case kOptionSource:
            options.real.source = OptionNumber("Source", text, true, problem);
            break;
        case kOptionLoad: options.real.load = OptionNumber("Load", text, false, problem); break;
        default: return "unknown option " + std::to_string(id);
        }
        if (!problem.empty()) return problem;
    }
    if (toleranced) options.tolerances = tolerances;
    // Checked after the loop because the options may come in any order. The sample varies the
    // parts within their tolerances; without any there is nothing to vary, so N alone is refused
    // rather than ignored.
    if (sampled && !toleranced) return "N needs a tolerance";
    // A seed without N is no error, but it is put back to the default so that it cannot influence
    // a call that asked for no sample.
    if (seeded && !sampled) options.seed = kDefaultSeed;
    return {};
}

void WriteLevel(CJsonWriter& json, double db) {
    if (std::isinf(db)) {
        json.String(db < 0 ? "-inf" : "inf");
        return;
    }
    WriteNumber(json, db);
}

std::string LevelText(double db) {
    if (std::isnan(db)) return "?";
    if (std::isinf(db)) return db < 0 ? "\u2212\u221e" : "\u221e";
    return SignedText(db, 2);
}

std::string FrequencyRange(const Spread& spread) {
    // A NaN minimum is how a Spread says that the mark was not reached; `min` alone is tested, so
    // it has to be NaN whenever the range has no values.
    if (std::isnan(spread.min)) return "not reached";
    return ChartEngineering(spread.min, kHertz) + " to " + ChartEngineering(spread.max, kHertz);
}

std::string LevelRange(const Spread& spread) {
    if (std::isnan(spread.min)) return "not reached";
    return LevelText(spread.min) + " to " + LevelText(spread.max) + " dB";
}

// The terminations where they are set apart from the form's Z.
std::string TerminationsText(const FilterCircuit& circuit) {
    if (!circuit.sourceResistance && !circuit.loadResistance) {
        return circuit.portImpedance > 0
                   ? ", source and load of " + ChartEngineering(circuit.portImpedance, kOhms)
                   : std::string(", unloaded");
    }
    // At least one end is set here, and an end that is not falls back on the form's impedance:
    // with 75 ohms and a Source of 50 the title names 50 and 75. With a portImpedance of 0 an
    // unset load has nothing to fall back on and becomes infinite, which the text below renders as
    // "unloaded".
    const double source = circuit.sourceResistance.value_or(circuit.portImpedance);
    const double load = circuit.loadResistance.value_or(
        circuit.portImpedance > 0 ? circuit.portImpedance
                                  : std::numeric_limits<double>::infinity());
    return ", source of " + ChartEngineering(source, kOhms) +
           (std::isinf(load) ? std::string(", unloaded")
                             : ", load of " + ChartEngineering(load, kOhms));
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
    // Can name a part while hasStandardValues is false, as with an empty field or a result of 0:
    // ReadResult sets the part from the label before it looks at the number.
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

// The path is: check the arguments, build the form's circuit, turn it into the nominal circuit,
// compute and store its curve, then write the answer from the stored curve. The refusals all come
// before g_response is assigned, so after an error kalvex_response_at still answers for the curve
// before. A form whose fields give no valid circuit is no error: the answer carries the reason in
// place of a curve, and the stored curve is replaced.
EMSCRIPTEN_KEEPALIVE const char* kalvex_response(unsigned form, const unsigned char* bytes,
                                                 std::size_t size, double from, double to,
                                                 int points, const unsigned char* optionBytes,
                                                 std::size_t optionSize) {
    if (!HasFrequencyResponse(form))
        return KalvexError("form " + std::to_string(form) + " has no response curve");
    const auto texts = KalvexReadTexts(bytes, size);
    if (!texts) return KalvexError("malformed texts");
    const auto optionTexts = KalvexReadTexts(optionBytes, optionSize);
    if (!optionTexts) return KalvexError("malformed options");
    ResponseOptions options;
    if (const std::string problem = ReadOptions(*optionTexts, options); !problem.empty())
        return KalvexError(problem);
    std::optional<ResponseRange> range;
    // `from` and `to` count only together with points. With 0 points they are ignored and `range`
    // stays empty, which leaves the range to ComputeResponse. A negative count is refused like one
    // above kMaxResponsePoints.
    if (points != 0) {
        if (points < 1 || points > kMaxResponsePoints) return KalvexError("bad number of points");
        range = ResponseRange{from, to, points};
    }
    const FormCircuit circuit = BuildFormCircuit(form, *texts);
    // Tests whether the options were given, not their values: a Source of 0 or a loss tangent of 0
    // counts as given and still goes through WithRealParts.
    const bool real = options.real.inductorQ || options.real.capacitorLossTangent ||
                      options.real.source || options.real.load;
    const bool optioned = options.built || options.tolerances || real;
    std::optional<FrequencyResponse> ideal;
    std::optional<BuiltCircuit> built;
    if (!circuit.valid) {
        // Stored as well as answered, so that kalvex_response_at says "no curve" rather than
        // giving values of the previous circuit.
        FrequencyResponse none;
        none.family = circuit.family;
        none.noCurveReason = circuit.reason;
        g_response = std::move(none);
    } else {
        FilterCircuit nominal = circuit.circuit;
        if (options.built) {
            built = BuildWithStandardParts(form, *texts, options.series);
            if (!built->valid) return KalvexError("cannot be built: " + built->reason);
            nominal = built->built;
            // The comparison curve has the form's exact parts and none of the losses or
            // terminations of options.real, also when the built circuit gets them below.
            ideal = ComputeResponse(circuit.circuit, circuit.marks, range);
        }
        // Has to follow the standard parts: the assignment above replaces the whole circuit and
        // would throw away losses put in earlier. The reference frequency comes from the form's
        // circuit, also for a built one.
        if (real) nominal = WithRealParts(nominal, LossReferenceFrequency(circuit), options.real);
        g_response = ComputeResponse(nominal, circuit.marks, range);
        g_response->family = circuit.family;
    }
    const FrequencyResponse& response = *g_response;

    CJsonWriter json;
    json.BeginObject();
    json.Bool("hasCurve", response.hasCurve);
    json.String("noCurveText",
                response.hasCurve ? std::string() : "No curve to draw: " + response.noCurveReason);
    std::string title = response.family;
    if (!title.empty() && response.hasCurve) title += TerminationsText(response.circuit);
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
        // The order is form frequencies, half-power points, extremum. markSpreads below follows
        // AllMarks, so a page that pairs the two lists by index needs both orders to agree.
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
        if (optioned) json.String("nominal", options.built ? "built" : "ideal");
        if (ideal && ideal->hasCurve) {
            json.Key("ideal");
            json.BeginArray();
            for (const ResponsePoint& point : ideal->points) WritePoint(json, point);
            json.EndArray();
        }
        if (options.tolerances) {
            // Starts from response.circuit, so the tolerances apply to the nominal parts after any
            // change to standard values and losses. It uses the frequencies of the curve, so that
            // band and curve can be drawn over each other.
            const ToleranceBand band =
                ComputeToleranceBand(response.circuit, CurveFrequencies(response),
                                     *options.tolerances, options.monteCarlo, options.seed);
            json.Key("band");
            json.BeginObject();
            json.Key("cornerMin");
            json.BeginArray();
            for (const double db : band.cornerMin) WriteLevel(json, db);
            json.EndArray();
            json.Key("cornerMax");
            json.BeginArray();
            for (const double db : band.cornerMax) WriteLevel(json, db);
            json.EndArray();
            json.Key("monteCarlo");
            json.BeginArray();
            for (const Spread& spread : band.monteCarlo) {
                json.BeginArray();
                for (const double db : {spread.min, spread.p5, spread.p95, spread.max})
                    WriteLevel(json, db);
                json.EndArray();
            }
            json.EndArray();
            json.EndObject();
            // Takes the tolerances, N and seed of the band's call; with another seed the mark
            // texts would describe a different sample from the band beside them.
            const std::vector<MarkSpread> spreads = ComputeMarkSpreads(
                response, circuit.marks, *options.tolerances, options.monteCarlo, options.seed);
            const std::vector<ResponseMark> all = AllMarks(response);
            json.Key("markSpreads");
            json.BeginArray();
            for (std::size_t i = 0; i < spreads.size() && i < all.size(); ++i) {
                const MarkSpread& spread = spreads[i];
                json.BeginObject();
                json.String("label", all[i].label);
                json.String("frequencyRange", FrequencyRange(spread.cornerFrequency));
                // Without N the text ends after the corners, as in "fc: corners 1.512 kHz to 1.684
                // kHz, −3.40 to −2.70 dB"; with N the sample's ranges follow after a semicolon.
                std::string text = all[i].label + ": corners " +
                                   FrequencyRange(spread.cornerFrequency) + ", " +
                                   LevelRange(spread.cornerLevel);
                if (options.monteCarlo > 0) {
                    text += "; " + std::to_string(options.monteCarlo) + " circuits " +
                            FrequencyRange(spread.monteCarloFrequency) + ", " +
                            LevelRange(spread.monteCarloLevel);
                    if (!std::isnan(spread.monteCarloFrequency.min)) {
                        text += " (5 to 95 %: " +
                                ChartEngineering(spread.monteCarloFrequency.p5, kHertz) + " to " +
                                ChartEngineering(spread.monteCarloFrequency.p95, kHertz) + ")";
                    }
                    json.String("frequencyRange",
                                FrequencyRange({std::fmin(spread.cornerFrequency.min,
                                                          spread.monteCarloFrequency.min),
                                                0, 0,
                                                std::fmax(spread.cornerFrequency.max,
                                                          spread.monteCarloFrequency.max)}));
                }
                json.String("text", text);
                json.EndObject();
            }
            json.EndArray();
            json.String("csv", ToleranceCurveCsv(response, band));
            json.String("marksCsv", ToleranceMarksCsv(response, spreads, options.monteCarlo > 0));
        } else {
            json.String("csv", ResponseCsv(response));
        }
    }
    json.EndObject();
    return KalvexAnswer(json);
}

// Leaves g_response alone, so the curve under the page's pointer stays the one of the last
// successful kalvex_response, also when that was drawn with other series. A circuit that cannot be
// built is answered with "valid" false, a reason and an empty "csv", where kalvex_response returns
// an error.
EMSCRIPTEN_KEEPALIVE const char* kalvex_build(unsigned form, const unsigned char* bytes,
                                              std::size_t size, int inductors, int capacitors,
                                              int resistors) {
    if (!HasFrequencyResponse(form))
        return KalvexError("form " + std::to_string(form) + " designs no filter");
    const auto texts = KalvexReadTexts(bytes, size);
    if (!texts) return KalvexError("malformed texts");
    PartSeries series;
    for (auto [index, chosen] :
         {std::pair{inductors, &series.inductor}, std::pair{capacitors, &series.capacitor},
          std::pair{resistors, &series.resistor}}) {
        // The size is cast to int because -1 has to stay a valid index: compared as unsigned it
        // would turn into a huge number and be refused. -1 then skips the assignment and keeps the
        // default of PartSeries.
        if (index < -1 || index >= static_cast<int>(kAllESeries.size()))
            return KalvexError("no such series");
        if (index >= 0) *chosen = kAllESeries[static_cast<std::size_t>(index)];
    }
    const BuiltCircuit built = BuildWithStandardParts(form, *texts, series);
    CJsonWriter json;
    json.BeginObject();
    json.Bool("computesParts", ComputesParts(form));
    json.Bool("valid", built.valid);
    json.String("reason", built.reason);
    json.String("status", BuildStatusText(built));
    json.String("rule", kBuildRule);
    json.Key("seriesNames");
    json.BeginArray();
    // Written from the same kAllESeries that the indices refer to, so the position of a name in
    // this array is the index to send back.
    for (const ESeries each : kAllESeries) json.String(ESeriesName(each));
    json.EndArray();
    json.Key("series");
    json.BeginArray();
    for (const ESeries each : {series.inductor, series.capacitor, series.resistor})
        json.String(ESeriesName(each));
    json.EndArray();
    json.Key("parts");
    json.BeginArray();
    for (const BuiltPart& part : built.parts) {
        json.BeginObject();
        json.String("name", part.name);
        json.String("ideal", part.idealText);
        json.String("built", part.builtText);
        json.String("deviation", part.deviation);
        json.EndObject();
    }
    json.EndArray();
    json.Key("targets");
    json.BeginArray();
    for (const BuiltTarget& target : built.targets) {
        json.BeginObject();
        json.String("name", target.name);
        json.Number("control", target.controlId);
        json.String("wanted", target.wantedText);
        json.String("achieved", target.achievedText.empty() ? "not reached" : target.achievedText);
        json.String("error", target.error);
        json.EndObject();
    }
    json.EndArray();
    json.String("csv", built.valid ? BuiltCircuitCsv(built) : std::string());
    json.EndObject();
    return KalvexAnswer(json);
}

EMSCRIPTEN_KEEPALIVE const char* kalvex_response_at(double frequency) {
    if (!g_response || !g_response->hasCurve) return KalvexError("no curve");
    if (!(frequency > 0) || !std::isfinite(frequency)) return KalvexError("no such frequency");
    // Computed from the stored circuit and not interpolated between the curve's points, so a
    // narrow peak between two points shows its computed value. The frequency may lie outside the
    // drawn range.
    const ResponsePoint point = EvaluateResponse(g_response->circuit, frequency);
    CJsonWriter json;
    json.BeginObject();
    json.Key("point");
    WritePoint(json, point);
    json.String("readout", ReadoutText(point));
    json.EndObject();
    return KalvexAnswer(json);
}

// Unlike WriteNumber this makes no null of NaN or an infinity: they go through ExactNumber like
// any other value. The answer has as many texts as `count`, in the same order, and with 0 it is []
// without `values` being read.
EMSCRIPTEN_KEEPALIVE const char* kalvex_exact_numbers(const double* values, std::size_t count) {
    CJsonWriter json;
    json.BeginArray();
    for (std::size_t i = 0; i < count; ++i) json.String(ExactNumber(values[i]));
    json.EndArray();
    return KalvexAnswer(json);
}

}  // extern "C"
