/*
 * Takes --strict and --standard out of the arguments, judges input texts that are not plain
 * numbers, and supplies the extra columns that set a result beside its nearest series value.
 * StandardColumns settles the column names once, when it is built; ValuesAfter then fills one
 * shared pair of texts per call, so each result must be used before the next call.
 */
#include "cli/values_options.h"

#include "values/readout.h"

namespace {

// Only text for the two messages below; ESeriesNamed decides what is accepted, so the two must be
// kept in step.
constexpr std::string_view kSeriesNames = "E6, E12, E24, E48, E96 or E192";

}  // namespace

// An empty result can also mean that no other arguments were left, so the caller has to look at
// error. After a failure options may already be partly set.
std::vector<std::string_view> TakeValuesOptions(std::span<const std::string_view> args,
                                                ValuesOptions& options, std::string& error,
                                                std::string (*quote)(std::string_view)) {
    std::vector<std::string_view> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--strict") {
            if (options.strict) {
                error = "--strict given twice";
                return {};
            }
            options.strict = true;
        } else if (args[i] == "--standard" || args[i].starts_with("--standard=")) {
            if (options.standard) {
                error = "--standard given twice";
                return {};
            }
            std::string_view name;
            if (args[i] != "--standard") {
                name = args[i].substr(std::string_view("--standard=").size());
            } else if (i + 1 < args.size()) {
                // Takes the next argument even if it looks like an option: --standard --strict
                // looks up --strict as a series.
                name = args[++i];
            } else {
                error = "--standard needs a series (" + std::string(kSeriesNames) + ")";
                return {};
            }
            options.standard = ESeriesNamed(name);
            if (!options.standard) {
                error = "unknown series " + quote(name) + " for --standard (" +
                        std::string(kSeriesNames) + ")";
                return {};
            }
        } else {
            rest.push_back(args[i]);
        }
    }
    return rest;
}

std::optional<InputReading> UnplainInput(unsigned form, const FormField& input,
                                         std::string_view text) {
    if (IsPlainNumber(text)) return std::nullopt;  // the common case, without the label
    // An unmarked reading counts as plain, so the caller sees only texts worth a remark.
    InputReading reading = ReadField(FieldLabel(form, input.controlId), text);
    if (!reading.marked) return std::nullopt;
    return reading;
}

std::string StrictAdvice(const InputReading& reading) {
    if (reading.suggestion.empty()) return reading.description;
    return reading.description + " Use " + reading.suggestion + " instead.";
}

// Keeps one slot per output, so that indexes match; a slot left empty marks an output without
// extra columns.
StandardColumns::StandardColumns(unsigned form, std::span<const FormField> outputs,
                                 std::optional<ESeries> series)
    : m_series(series), m_names(outputs.size()) {
    if (!series) return;
    const std::string suffix = "_" + std::string(ESeriesName(*series));
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (PartQuantityOfLabel(FieldLabel(form, outputs[i].controlId)) == PartQuantity::None)
            continue;
        // An output R1 with the suffix _E24 gets R1_E24 and R1_E24_deviation.
        const std::string name = outputs[i].name + suffix;
        m_names[i] = {name, name + "_deviation"};
    }
}

std::span<const std::string> StandardColumns::NamesAfter(std::size_t output) const {
    return m_names[output];
}

std::span<const std::string> StandardColumns::ValuesAfter(std::size_t output,
                                                          std::string_view text) {
    if (m_names[output].empty()) return {};
    m_values[0].clear();
    m_values[1].clear();
    // With no number or no neighbours both texts stay empty but are still returned, so the row
    // keeps its column count.
    if (const std::optional<double> number = ResultNumber(text)) {
        if (const std::optional<StandardNeighbours> neighbours =
                FindStandardValues(*m_series, *number)) {
            m_values[0] = neighbours->Nearest().text;
            m_values[1] = neighbours->Nearest().deviation;
        }
    }
    return m_values;
}
