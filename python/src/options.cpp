/*
 * Checks the options given from Python and turns them into the core's C++ values. Series and
 * tolerances are first written as the text of a command line option, then read by kalvex-calc's
 * own parsers, with messages reworded to name the parameter. Counts, seeds, flags and plain
 * numbers are checked here directly. Except for a flag, None means not given and yields nullopt; a
 * wrong type raises TypeError and a wrong value a UsageError.
 */
#include "python/src/options.h"

#include "cli/build_command.h"
#include "cli/usage_error.h"
#include "python/src/texts.h"

#include <cmath>
#include <string>
#include <string_view>

namespace kalvex_python {

namespace {

// The bare name without its module, such as "ndarray".
std::string TypeName(const py::handle& value) {
    return std::string(py::str(value.get_type().attr("__name__")));
}

// Runs one of kalvex-calc's parsers; its message names the parameter where
// kalvex-calc names the option.
template <typename Parse>
auto AsParameter(std::string_view option, std::string_view parameter, Parse parse) {
    try {
        return parse();
    } catch (UsageError& error) {
        // kalvex-calc names its option first or as "for --series (", never
        // inside the quoted text it got.
        std::string& message = error.message;
        // The blank and parenthesis after the option tell the parser's own wording from the same
        // letters in a quoted text.
        const std::string within = " for " + std::string(option) + " (";
        if (const std::size_t at = message.rfind(within); at != std::string::npos) {
            // Skips the five characters of " for ", so " for --series (" becomes " for series (".
            message.replace(at + 5, option.size(), parameter);
        }
        if (message.starts_with(std::string(option) + ' ')) {
            message.replace(0, option.size(), parameter);
        }
        // Rethrows the same object, which was caught by reference, so the edited message goes
        // along.
        throw;
    }
}

// A str as it stands, or a mapping's items as "KEY=VALUE,KEY=VALUE" in its
// order: the text kalvex-calc's option takes. A number among the values,
// where `numbers` allows them, is written as its shortest text.
std::string OptionText(const py::object& value, const char* parameter, const char* what,
                       bool numbers) {
    // Must come first: a str also passes both checks below and would be refused there.
    if (PyUnicode_Check(value.ptr())) return InputText(value, parameter);
    // Lists pass PyMapping_Check too; PySequence_Check, false for a dict, sorts them out.
    if (!PyMapping_Check(value.ptr()) || PySequence_Check(value.ptr())) {
        throw py::type_error(std::string(parameter) + " takes a str or a dict of " + what +
                             ", not " + TypeName(value));
    }
    std::string text;
    const py::object items = value.attr("items")();
    for (const py::handle item : items) {
        const py::tuple pair = py::reinterpret_borrow<py::tuple>(item);
        if (!PyUnicode_Check(pair[0].ptr())) {
            throw py::type_error(std::string(parameter) +
                                 " names kinds by a str (L, C or R), not " + TypeName(pair[0]));
        }
        // {"L": "E12", "C": "E6"} becomes "L=E12,C=E6"; an empty dict gives an empty text, left to
        // the parser.
        if (!text.empty()) text += ',';
        text += InputText(pair[0], parameter);
        text += '=';
        const py::handle entry = pair[1];
        if (PyUnicode_Check(entry.ptr())) {
            text += InputText(entry, parameter);
        } else if (numbers && !PyBool_Check(entry.ptr()) && PyNumber_Check(entry.ptr()) &&
                   py::hasattr(entry, "__float__")) {
            char buffer[kShortestTextRoom];
            text.append(buffer, WriteShortest(entry.cast<double>(), buffer));
        } else {
            throw py::type_error(std::string(parameter) + " takes " + what + ", not " +
                                 TypeName(entry));
        }
    }
    return text;
}

// A whole number of Python's, or a TypeError.
py::int_ WholeNumber(const py::object& value, const char* parameter) {
    // Python's bool is an int, so True would pass as 1. PyIndex_Check admits numpy's integers and
    // refuses 3.0.
    if (PyBool_Check(value.ptr()) || !PyIndex_Check(value.ptr())) {
        throw py::type_error(std::string(parameter) + " takes a whole number, not " +
                             TypeName(value));
    }
    PyObject* number = PyNumber_Index(value.ptr());
    if (number == nullptr) throw py::error_already_set();
    // PyNumber_Index returned a new reference; stealing it avoids a leak.
    return py::reinterpret_steal<py::int_>(number);
}

}  // namespace

std::optional<PartSeries> SeriesArgument(const py::object& series) {
    if (series.is_none()) return std::nullopt;
    // Numbers are not allowed, so {"L": 12} is a TypeError.
    const std::string text = OptionText(series, "series", "series names", false);
    return AsParameter("--series", "series", [&] { return ParseSeries(text); });
}

std::optional<Tolerances> TolerancesArgument(const py::object& tolerance) {
    if (tolerance.is_none()) return std::nullopt;
    const std::string text = OptionText(tolerance, "tolerance", "per cents", true);
    return AsParameter("--tolerance", "tolerance", [&] { return ParseTolerances(text); });
}

std::optional<int> MonteCarloArgument(const py::object& count) {
    if (count.is_none()) return std::nullopt;
    const py::int_ number = WholeNumber(count, "monte_carlo");
    // Compared as Python integers, before the cast, so that a huge count gets this message instead
    // of a failed conversion.
    if (number < py::int_(1) || number > py::int_(kMaxMonteCarlo)) {
        throw UsageError{"monte_carlo takes a whole number from 1 to " +
                         std::to_string(kMaxMonteCarlo) + ", got " + std::string(py::repr(count))};
    }
    return number.cast<int>();
}

std::optional<std::uint64_t> SeedArgument(const py::object& seed) {
    if (seed.is_none()) return std::nullopt;
    const py::int_ number = WholeNumber(seed, "seed");
    // The same order as for the count; 0 is a valid seed.
    if (number < py::int_(0) || number > py::int_(UINT64_MAX)) {
        throw UsageError{"seed takes a whole number from 0 to 18446744073709551615, got " +
                         std::string(py::repr(seed))};
    }
    return number.cast<std::uint64_t>();
}

bool FlagArgument(const py::object& flag, const char* parameter) {
    if (!PyBool_Check(flag.ptr())) {
        throw py::type_error(std::string(parameter) + " takes True or False, not " +
                             TypeName(flag));
    }
    // True is a single object, so comparing pointers is enough.
    return flag.ptr() == Py_True;
}

std::optional<double> PositiveArgument(const py::object& value, const char* parameter, bool zero) {
    if (value.is_none()) return std::nullopt;
    if (PyBool_Check(value.ptr()) || PyUnicode_Check(value.ptr()) ||
        !py::hasattr(value, "__float__")) {
        throw py::type_error(std::string(parameter) + " takes a number, not " + TypeName(value));
    }
    const double number = value.cast<double>();
    // NaN and infinities are refused first; 0 passes only when zero is set.
    if (!std::isfinite(number) || (zero ? number < 0 : !(number > 0))) {
        throw UsageError{std::string(parameter) + " takes a number " +
                         (zero ? "of 0 or above" : "above 0") + ", got " +
                         std::string(py::repr(value))};
    }
    return number;
}

}  // namespace kalvex_python
