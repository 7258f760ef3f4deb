/*
 * Turns the arguments of the build command into a CSV table of a filter made with standard parts.
 * RunBuildCommand checks the form, sorts the arguments into the series option and input
 * assignments, computes the form without a window and hands inputs and results together to
 * BuildWithStandardParts. The parsers for series, tolerances and plain numbers keep no state
 * between calls. Each refuses a bad text by throwing a UsageError that quotes it, so a caller gets
 * either a checked value or an exception.
 */
#include "cli/build_command.h"

#include "cli/arguments.h"
#include "cli/csv_writer.h"
#include "forms/registry.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kSeriesNames = "E6, E12, E24, E48, E96 or E192";

ESeries SeriesNamed(std::string_view name) {
    const std::optional<ESeries> series = ESeriesNamed(name);
    if (!series) {
        throw UsageError{"unknown series " + Quoted(name) + " for --series (" +
                         std::string(kSeriesNames) + ")"};
    }
    return *series;
}

// Keeps empty items: "L=E6,,R=E12" gives three, and an empty text gives one empty item, which the
// callers then refuse for lacking an equals sign. The items are views into the given text and must
// not outlive it.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        items.push_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return items;
}

// The kind a letter L, C or R names.
ElementKind KindLetter(std::string_view option, std::string_view item, std::string_view letter) {
    // The whole text before the equals sign is compared, so "LC" or an empty name ends in the
    // error.
    if (letter == "L" || letter == "l") return ElementKind::Inductor;
    if (letter == "C" || letter == "c") return ElementKind::Capacitor;
    if (letter == "R" || letter == "r") return ElementKind::Resistor;
    throw UsageError{std::string(option) + " takes L=, C= and R=, got " + Quoted(item)};
}

}  // namespace

// A text without an equals sign sets one series for all three kinds. Otherwise a kind that is not
// named keeps the default of PartSeries.
PartSeries ParseSeries(std::string_view text) {
    PartSeries series;
    if (text.find('=') == std::string_view::npos) {
        const ESeries all = SeriesNamed(text);
        return {all, all, all};
    }
    // Indexed by the value of ElementKind, so the three kinds must keep values from 0 to 2.
    bool given[3] = {false, false, false};
    for (std::string_view item : SplitAtCommas(text)) {
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            throw UsageError{"--series takes SERIES or L=SERIES,C=SERIES,R=SERIES, got " +
                             Quoted(item)};
        }
        const ElementKind kind = KindLetter("--series", item, item.substr(0, equals));
        bool& once = given[static_cast<int>(kind)];
        if (once) throw UsageError{"--series names " + Quoted(item.substr(0, equals)) + " twice"};
        once = true;
        const ESeries value = SeriesNamed(item.substr(equals + 1));
        (kind == ElementKind::Inductor    ? series.inductor
         : kind == ElementKind::Capacitor ? series.capacitor
                                          : series.resistor) = value;
    }
    return series;
}

// Takes per cents and returns fractions: "L=10%,C=5%" gives inductor 0.1 and capacitor 0.05, while
// the resistor keeps its default.
Tolerances ParseTolerances(std::string_view text) {
    Tolerances tolerances;
    bool given[3] = {false, false, false};
    for (std::string_view item : SplitAtCommas(text)) {
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            throw UsageError{"--tolerance takes R=P%,C=P%,L=P%, got " + Quoted(item)};
        }
        const ElementKind kind = KindLetter("--tolerance", item, item.substr(0, equals));
        bool& once = given[static_cast<int>(kind)];
        if (once) {
            throw UsageError{"--tolerance names " + Quoted(item.substr(0, equals)) + " twice"};
        }
        once = true;
        std::string_view number = item.substr(equals + 1);
        // The sign is optional and only one is removed; "5%%" leaves "5%", which fails the check
        // for unread characters below.
        if (number.ends_with('%')) number.remove_suffix(1);
        double percent = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), percent);
        if (error != std::errc{} || end != number.data() + number.size() ||
            !std::isfinite(percent) || !(percent > 0) || !(percent < 100)) {
            // At 100 % a corner would have a part of 0.
            throw UsageError{"--tolerance takes per cents above 0 and below 100, got " +
                             Quoted(item)};
        }
        (kind == ElementKind::Inductor    ? tolerances.inductor
         : kind == ElementKind::Capacitor ? tolerances.capacitor
                                          : tolerances.resistor) = percent / 100;
    }
    return tolerances;
}

double ParsePositive(std::string_view option, std::string_view text, bool zero) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached because from_chars stops quietly at the first character it cannot
    // use, as in "12abc". It also reads "inf" and "nan", hence the test for a finite value.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        (zero ? value < 0 : !(value > 0))) {
        throw UsageError{std::string(option) + " takes a number " +
                         (zero ? "of 0 or above" : "above 0") + ", got " + Quoted(text)};
    }
    return value;
}

// Returns 0, or 2 when the warnings could not be written; a bad call leaves by UsageError instead.
int RunBuildCommand(std::span<const std::string_view> args, const ValuesOptions& options,
                    std::ostream& out, std::ostream& err) {
    if (options.standard) throw UsageError{"--standard does not go with build (use --series)"};
    if (args.size() < 2) throw UsageError{"build needs a form (see kalvex-calc --help)"};
    const Form form = ParseForm(args[1]);
    const unsigned number = form.info->number;
    if (!HasFrequencyResponse(number)) {
        throw UsageError{"form " + std::to_string(number) + " designs no filter (forms " +
                         FormRangeText(HasFrequencyResponse) + " do)"};
    }
    if (!ComputesParts(number)) {
        throw UsageError{"form " + std::to_string(number) +
                         " computes no part, so there is nothing to build with standard parts"};
    }
    std::vector<std::string_view> assignments;
    // Stays empty until the option is seen, which tells a repeated option from a first one and
    // lets the default series apply below.
    std::optional<PartSeries> series;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--series") {
            if (series) throw UsageError{"--series given twice"};
            if (i + 1 == args.size()) throw UsageError{"--series needs a value"};
            // The increment consumes the value too, so the loop does not take it for an input.
            series = ParseSeries(args[++i]);
        } else if (arg.starts_with("--")) {
            throw UsageError{"unknown option " + Quoted(arg) + " for build"};
        } else {
            assignments.push_back(arg);
        }
    }
    const std::vector<std::pair<int, CString>> inputs = ParseInputs(form, assignments, options);
    const WindowlessResult result = CalculateWithoutWindow(*form.info, form.fields, inputs);
    // Written before the build, so the warnings are out even if the build is then refused. A
    // failure here still lets the table be written and only changes the exit status.
    const bool warned = WriteWarnings(err, result.warnings);
    std::vector<std::pair<int, CString>> texts = inputs;
    // Results are matched to output fields by position, so both lists must have the same order.
    for (std::size_t i = 0; i < result.outputs.size(); ++i) {
        texts.emplace_back(form.fields.outputs[i].controlId, result.outputs[i]);
    }
    const BuiltCircuit built = BuildWithStandardParts(number, texts, series.value_or(PartSeries{}));
    if (!built.valid) {
        throw UsageError{"form " + std::to_string(number) + " cannot be built: " + built.reason};
    }
    out << BuiltCircuitCsv(built);
    FlushOutput(out);
    return warned ? 0 : 2;
}
