/*
 * Answers two lookups for Python: the standard values around a number, and a number written in
 * engineering notation. Both first resolve a name, of a series or a unit, and throw UsageError
 * with the accepted choices if it is unknown; only then is the number looked at.
 */
#include "python/src/values.h"

#include "cli/arguments.h"
#include "python/src/calculation.h"
#include "python/src/texts.h"
#include "values/engineering.h"
#include "values/eseries.h"

namespace kalvex_python {

namespace {

std::string SeriesNames() {
    std::string names;
    for (std::size_t i = 0; i < kAllESeries.size(); ++i) {
        // Puts " or " before the last name and ", " before the others, so three names read "a, b
        // or c".
        if (i > 0) names += i + 1 == kAllESeries.size() ? " or " : ", ";
        names += ESeriesName(kAllESeries[i]);
    }
    return names;
}

py::object StandardValueOf(const StandardValue& value) {
    return Types().standardValue(value.number, ToStr(value.text), ToStr(value.deviation),
                                 value.deviationPercent);
}

}  // namespace

py::object StandardValuesOf(double value, std::string_view series) {
    const std::optional<ESeries> named = ESeriesNamed(series);
    if (!named) throw UsageError{"unknown series " + Quoted(series) + " (" + SeriesNames() + ")"};
    const std::optional<StandardNeighbours> neighbours = FindStandardValues(*named, value);
    if (!neighbours) return py::none();
    const py::object below = StandardValueOf(neighbours->below);
    const py::object above = StandardValueOf(neighbours->above);
    // The nearest value is the same Python object as below or above, not a third copy.
    return Types().standardValues(below, above, neighbours->nearestIsAbove ? above : below);
}

std::string Engineering(double value, std::string_view unit) {
    const std::optional<Unit> known = UnitOfSymbol(unit);
    if (!known) {
        throw UsageError{"unknown unit " + Quoted(unit) +
                         " (a unit of H, F, Ohms, Hz, A or m, with a prefix or not)"};
    }
    return EngineeringText(value, *known);
}

}  // namespace kalvex_python
