// The forms from Python: what kalvex-calc offers, on the same core, with
// its names and its messages. A bad call (an unknown form, a field the form
// does not have) raises ValueError with kalvex-calc's one-line message.
#pragma once

#include "cli/arguments.h"

#include <pybind11/pybind11.h>

#include <string>
#include <utility>
#include <vector>

namespace kalvex_python {

namespace py = pybind11;

// The form an argument names: its number as an int, or as kalvex-calc
// takes it, a text of decimal digits.
Form FormArgument(const py::object& form);

// The inputs that keyword arguments name (by symbol or control id), in
// their order, each with its value; an output's name, an unknown name or an
// input named twice is a bad call.
std::vector<std::pair<const FormField*, py::handle>> NamedInputs(const Form& form,
                                                                 const py::kwargs& inputs);

// The texts the values of NamedInputs type, by control id.
std::vector<std::pair<int, CString>> InputTexts(
    const std::vector<std::pair<const FormField*, py::handle>>& inputs);

// Every warning of one calculation, one after the other on lines of their
// own, as kalvex-calc's warning column holds them; empty for none.
std::string JoinedWarnings(const std::vector<CString>& warnings);

// One calculation: the texts and values of the outputs and the warning.
struct Calculation {
    py::dict texts;
    py::dict values;
    py::object warning;  // None or str
};

py::list Forms();
Calculation Calculate(const py::object& form, const py::kwargs& inputs);
py::object Read(const py::object& form, std::string_view name, const py::object& text);

// The named tuples the functions give; made once by the module.
struct ResultTypes {
    py::object field;           // Field(name, label)
    py::object form;            // Form(number, title, inputs, outputs)
    py::object reading;         // Reading(number, whole, suggestion, description)
    py::object mark;            // Mark(label, frequency, db, degrees, group_delay)
    py::object standardValue;   // StandardValue(value, text, deviation, deviation_percent)
    py::object standardValues;  // StandardValues(below, above, nearest)
    py::object markSpread;      // MarkSpread(label, corner_min_hz, ..., mc_max_db)
    py::object builtRow;        // BuiltRow(kind, name, ideal, built, deviation_percent, texts)
    py::object built;           // Built(parts, targets, warning)
};
ResultTypes& Types();

}  // namespace kalvex_python
