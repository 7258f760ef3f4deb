// Many calculations of one form in one call: the rows of numpy arrays (or
// sequences) of inputs, broadcast together, each row computed exactly as
// Calculate computes it, in a loop in C++ that lets other Python threads
// run meanwhile.
#pragma once

#include <pybind11/pybind11.h>

namespace kalvex_python {

namespace py = pybind11;

// {output name: float64 array, ..., "warning": str array} and, with
// `texts`, "texts": {output name: str array}.
py::dict CalculateMany(const py::object& form, bool texts, const py::kwargs& inputs);

}  // namespace kalvex_python
