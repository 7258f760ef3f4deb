// The options of kalvex-calc build, response and netlist as keyword
// arguments: the series of standard parts, the tolerances and the Monte
// Carlo sample, and the real parts. Each is read by kalvex-calc's own
// parser or by its rule; a bad value raises ValueError with kalvex-calc's
// message, the option named as the parameter ("series" for --series,
// "monte_carlo" for --monte-carlo), and a value of a wrong type TypeError.
#pragma once

#include "response/build.h"
#include "response/real_parts.h"
#include "response/tolerance.h"

#include <pybind11/pybind11.h>

#include <cstdint>
#include <optional>

namespace kalvex_python {

namespace py = pybind11;

// None, a str as --series takes it ("E12", "L=E12,C=E6"), or a mapping of
// kinds to series ({"L": "E12", "R": "E96"}).
std::optional<PartSeries> SeriesArgument(const py::object& series);

// None, a str as --tolerance takes it ("R=1%,C=5%"), or a mapping of kinds
// to per cents, numbers or texts ({"C": 5, "L": "10%"}).
std::optional<Tolerances> TolerancesArgument(const py::object& tolerance);

// None or a whole number from 1 to kMaxMonteCarlo.
std::optional<int> MonteCarloArgument(const py::object& count);

// None or a whole number from 0 to 2^64 - 1.
std::optional<std::uint64_t> SeedArgument(const py::object& seed);

// True or False.
bool FlagArgument(const py::object& flag, const char* parameter);

// None or a finite number above 0 or, with `zero`, of 0 or above.
std::optional<double> PositiveArgument(const py::object& value, const char* parameter, bool zero);

}  // namespace kalvex_python
