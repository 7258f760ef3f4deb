// The response curve of a filter or band form and its SPICE netlist, as
// kalvex-calc response and kalvex-calc netlist give them, with their
// options: the circuit built with standard parts, real parts and
// terminations, and the band of the parts' tolerances.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>

namespace kalvex_python {

namespace py = pybind11;

// The keyword arguments of response and netlist, as the caller gave them.
struct CurveArguments {
    py::object start, stop, points;  // None or a frequency in Hz above 0; points 1 to the most
    py::object tolerance, monteCarlo, seed;
    py::object built, series;
    py::object inductorQ, capacitorLossTangent, source, load;
    py::object markSpreads;  // True or False: compute the marks' spreads
};

struct Curve {
    std::string family;  // "L-C bandpass", ...
    py::array frequency;
    py::array db;
    py::array degrees;
    py::array groupDelay;
    py::list marks;      // the form's frequencies, the -3 dB points, the peak or notch
    py::object warning;  // None or str
    // With a tolerance: the band of levels per frequency, over the corners
    // and (with a Monte Carlo sample) over the sample; None otherwise.
    py::object cornerMinDb, cornerMaxDb;
    py::object mcMinDb, mcP5Db, mcP95Db, mcMaxDb;
    py::object markSpreads;  // None, or (asked for) a list of MarkSpread, one per mark
};

Curve Response(const py::object& form, const CurveArguments& arguments, const py::kwargs& inputs);
std::string Netlist(const py::object& form, const CurveArguments& arguments,
                    const py::kwargs& inputs);

}  // namespace kalvex_python
