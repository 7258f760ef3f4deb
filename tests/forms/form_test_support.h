// Runs a form by its field names the way kalvex-calc does: a fresh form, the
// given texts typed into their inputs, "Calculate" pressed, the results read.
#pragma once

#include "runner.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct FormRun {
    std::map<std::string, std::string> outputs;  // by field name
    std::vector<std::string> warnings;
};

// Inputs as (name, text) pairs of any string types, in typing order, as
// (control id, text) pairs.
template <class Inputs>
std::vector<std::pair<int, CString>> TypedInputs(unsigned number, const FormFields& fields,
                                                 const Inputs& inputs) {
    std::vector<std::pair<int, CString>> typed;
    for (const auto& [name, text] : inputs) {
        const std::string_view wanted(name);
        int id = 0;
        for (const FormField& field : fields.inputs) {
            if (wanted == field.name) id = field.controlId;
        }
        EXPECT_NE(id, 0) << "form " << number << " has no input " << wanted;
        typed.emplace_back(id, CString(std::string_view(text)));
    }
    return typed;
}

template <class Inputs>
FormRun RunFormWithInputs(unsigned number, const Inputs& inputs) {
    const FormInfo* form = FindForm(number);
    EXPECT_NE(form, nullptr) << "no form " << number;
    if (form == nullptr) return {};
    const FormFields fields = SplitFields(*form);
    const std::vector<std::pair<int, CString>> typed = TypedInputs(number, fields, inputs);
    const WindowlessResult result = CalculateWithoutWindow(*form, fields, typed);
    FormRun run;
    for (std::size_t i = 0; i < fields.outputs.size(); ++i) {
        run.outputs[fields.outputs[i].name] = result.outputs[i].Str();
    }
    for (const CString& warning : result.warnings) run.warnings.push_back(warning.Str());
    return run;
}

inline FormRun RunForm(unsigned number,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> inputs) {
    return RunFormWithInputs(number, inputs);
}

// The kalvex-calc names and the control ids of a form's fields.
inline std::vector<std::string> Names(const std::vector<FormField>& fields) {
    std::vector<std::string> names;
    for (const FormField& field : fields) names.emplace_back(field.name);
    return names;
}

inline std::vector<int> Ids(const std::vector<FormField>& fields) {
    std::vector<int> ids;
    for (const FormField& field : fields) ids.push_back(field.controlId);
    return ids;
}

// One row of a form table: inputs by name, the expected text of every
// output, and the expected warnings (none unless given).
struct FormCase {
    const char* name;
    unsigned form;
    std::initializer_list<std::pair<std::string_view, std::string_view>> inputs;
    std::map<std::string, std::string> outputs;
    std::vector<std::string> warnings = {};
};

inline void ExpectFormCase(const FormCase& row) {
    SCOPED_TRACE(row.name);
    const FormRun run = RunForm(row.form, row.inputs);
    EXPECT_EQ(run.outputs, row.outputs);
    EXPECT_EQ(run.warnings, row.warnings);
}
