// Beside the forms: standard values and engineering notation, as the
// desktop's readout and kalvex-calc --standard give them.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

namespace kalvex_python {

namespace py = pybind11;

// StandardValues(below, above, nearest), or None for a value that has none
// (zero, negative, infinite, NaN).
py::object StandardValuesOf(double value, std::string_view series);
std::string Engineering(double value, std::string_view unit);

}  // namespace kalvex_python
