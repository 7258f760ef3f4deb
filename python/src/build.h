// A filter or band form's circuit built with standard parts, as kalvex-calc
// build gives it: the parts chosen and the values they achieve.
#pragma once

#include <pybind11/pybind11.h>

namespace kalvex_python {

namespace py = pybind11;

// Built(parts, targets, warning): a BuiltRow per part and per target.
py::object Build(const py::object& form, const py::object& series, const py::kwargs& inputs);

}  // namespace kalvex_python
