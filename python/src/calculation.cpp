/*
 * Turns the arguments of a Python call into the core's form, fields and texts, and runs single
 * calculations and readings on them. FormArgument, NamedInputs and InputTexts work in that order,
 * each on what the one before gave. The curve and build calls use the same three steps. The
 * results are named tuples whose types are shared through Types().
 */
#include "python/src/calculation.h"

#include "framework/fieldtext.h"
#include "python/src/texts.h"
#include "values/readout.h"

#include <algorithm>

namespace kalvex_python {

// The slots start as empty objects, so the module has to fill them before a function makes a
// result from one.
ResultTypes& Types() {
    static ResultTypes types;
    return types;
}

Form FormArgument(const py::object& form) {
    // A bool is an int to Python, so without the second test True would pass as form 1.
    if (PyIndex_Check(form.ptr()) && !PyBool_Check(form.ptr())) {  // an int, numpy's too
        PyObject* number = PyNumber_Index(form.ptr());
        if (number == nullptr) throw py::error_already_set();
        // The int goes through its decimal text, so ParseForm judges it as it judges a str, and a
        // huge one overflows nothing here.
        return ParseForm(std::string(py::str(py::reinterpret_steal<py::object>(number))));
    }
    if (PyUnicode_Check(form.ptr())) return ParseForm(InputText(form, "form"));
    throw py::type_error("the form is its number, an int or a str of digits, not " +
                         std::string(py::str(form.get_type().attr("__name__"))));
}

// The pairs hold plain pointers and borrowed handles, so the form and the keyword arguments must
// outlive them.
std::vector<std::pair<const FormField*, py::handle>> NamedInputs(const Form& form,
                                                                 const py::kwargs& inputs) {
    std::vector<std::pair<const FormField*, py::handle>> named;
    for (const auto& [key, value] : inputs) {
        const FormField& field = FindInput(form, std::string(py::str(key)));
        for (const auto& given : named) {
            // Python refuses a repeated keyword itself, but one input can come under both its
            // symbol and its control id. Comparing the ids found catches that.
            if (given.first->controlId == field.controlId) {
                throw UsageError{"input " + Quoted(field.name) + " given twice"};
            }
        }
        named.emplace_back(&field, value);
    }
    return named;
}

std::vector<std::pair<int, CString>> InputTexts(
    const std::vector<std::pair<const FormField*, py::handle>>& inputs) {
    std::vector<std::pair<int, CString>> texts;
    for (const auto& [field, value] : inputs) {
        texts.emplace_back(field->controlId, CString(InputText(value, field->name)));
    }
    return texts;
}

std::string JoinedWarnings(const std::vector<CString>& warnings) {
    std::string joined;
    for (const CString& warning : warnings) {
        // The break goes between warnings only: "a" and "b" give "a\nb", with none at the end.
        if (!joined.empty()) joined += '\n';
        joined += warning.View();
    }
    return joined;
}

namespace {

py::tuple FieldsOf(unsigned number, const std::vector<FormField>& fields) {
    py::tuple pairs(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string label = AfxStripMnemonicPrefix(FieldLabel(number, fields[i].controlId));
        pairs[i] = Types().field(fields[i].name, ToStr(label));
    }
    return pairs;
}

}  // namespace

py::list Forms() {
    py::list forms;
    for (const FormInfo& info : AllForms()) {
        const FormFields fields = SplitFields(info);
        forms.append(Types().form(info.number, ToStr(AfxFindDialogTemplate(info.number)->caption),
                                  FieldsOf(info.number, fields.inputs),
                                  FieldsOf(info.number, fields.outputs)));
    }
    return forms;
}

Calculation Calculate(const py::object& form, const py::kwargs& inputs) {
    const Form called = FormArgument(form);
    const std::vector<std::pair<int, CString>> texts = InputTexts(NamedInputs(called, inputs));
    const WindowlessResult result = CalculateWithoutWindow(*called.info, called.fields, texts);
    Calculation calculation;
    // Texts, values and output fields run in parallel, so one index serves all three.
    for (std::size_t i = 0; i < result.outputs.size(); ++i) {
        const char* name = called.fields.outputs[i].name;
        calculation.texts[name] = ToStr(result.outputs[i].View());
        calculation.values[name] = result.values[i];
    }
    calculation.warning =
        result.warnings.empty() ? py::none() : py::object(ToStr(JoinedWarnings(result.warnings)));
    return calculation;
}

py::object Read(const py::object& form, std::string_view name, const py::object& text) {
    const Form called = FormArgument(form);
    const FormField& field = FindInput(called, name);
    // A number is refused here, though Calculate may take one: there would be no typed text to
    // judge.
    if (!PyUnicode_Check(text.ptr()) && !PyBytes_Check(text.ptr())) {
        throw py::type_error("the text must be a str or bytes, not " +
                             std::string(py::str(text.get_type().attr("__name__"))));
    }
    const std::string typed = InputText(text, field.name);
    const InputReading reading = ReadField(FieldLabel(called.info->number, field.controlId), typed);
    // The number comes from TextToNumber and the rest from ReadField, both on the same text; the
    // second value is true when the reading is not marked.
    return Types().reading(
        TextToNumber(typed), !reading.marked,
        reading.suggestion.empty() ? py::none() : py::object(ToStr(reading.suggestion)),
        ToStr(reading.description));
}

}  // namespace kalvex_python
