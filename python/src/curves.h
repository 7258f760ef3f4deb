// The response curve of a filter or band form and its SPICE netlist, as
// kalvex-calc response and kalvex-calc netlist give them.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>

namespace kalvex_python {

namespace py = pybind11;

struct Curve {
    std::string family;  // "L-C bandpass", ...
    py::array frequency;
    py::array db;
    py::array degrees;
    py::array groupDelay;
    py::list marks;      // the form's frequencies, the -3 dB points, the peak or notch
    py::object warning;  // None or str
};

// `start` and `stop`: None or a frequency in Hz above 0; `points`: None or
// 1 to kMaxResponsePoints.
Curve Response(const py::object& form, const py::object& start, const py::object& stop,
               const py::object& points, const py::kwargs& inputs);
std::string Netlist(const py::object& form, const py::object& start, const py::object& stop,
                    const py::object& points, const py::kwargs& inputs);

}  // namespace kalvex_python
