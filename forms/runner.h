// Running a form without a window, as a user does in a freshly opened form:
// type the given texts into the inputs, press "Calculate", read the results.
// The form runs through its real data exchange and Calculate; its warning
// boxes are collected instead of shown.
#pragma once

#include "registry.h"

#include <span>
#include <utility>
#include <vector>

struct FormFields {
    std::vector<FormField> inputs;   // top to bottom
    std::vector<FormField> outputs;  // top to bottom
};

// Splits a form's fields by their controls: edit controls are inputs.
FormFields SplitFields(const FormInfo& form);

struct WindowlessResult {
    std::vector<CString> outputs;   // texts of the output fields, top to bottom
    std::vector<CString> warnings;  // every warning shown, in order
};

// Inputs not given stay empty, as in a fresh form.
WindowlessResult CalculateWithoutWindow(const FormInfo& form, const FormFields& fields,
                                        std::span<const std::pair<int, CString>> inputs);
