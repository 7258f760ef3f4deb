// Running a form without a window, as a user does in a freshly opened form:
// type the given texts into the inputs, press "Calculate", read the results.
// The form runs through its real data exchange and Calculate; its warning
// boxes are collected instead of shown.
#pragma once

#include "forms/registry.h"

#include <memory>
#include <span>
#include <string_view>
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
    // Where the runner records them (RecordValues): the value each output's
    // text was written from (SetNumberText), top to bottom, a quiet NaN for
    // an output the calculation did not write; empty otherwise.
    std::vector<double> values;
};

// One form object for any number of calculations, each of which sees what a
// freshly opened form would: every field is emptied, the given inputs are
// typed, "Calculate" is pressed. A form keeps nothing between two presses
// but its field texts, so emptying them stands for a new form object (and
// spares making one for every row of a long CSV file).
class WindowlessRunner {
public:
    // `fields` must outlive the runner.
    WindowlessRunner(const FormInfo& form, const FormFields& fields);
    WindowlessRunner(const WindowlessRunner&) = delete;
    WindowlessRunner& operator=(const WindowlessRunner&) = delete;

    // Inputs not given stay empty. The result is valid until the next call.
    const WindowlessResult& Calculate(std::span<const std::pair<int, CString>> inputs);

    // For calculations that type into the same inputs each time, as the rows
    // of a CSV file do: the inputs' control ids, in the order in which
    // Calculate(texts) gets their texts.
    void SetColumns(std::span<const int> controlIds);
    const WindowlessResult& Calculate(std::span<const std::string_view> texts);

    // From now on, every calculation also gives the values its results were
    // written from (WindowlessResult::values).
    void RecordValues();

private:
    // "Calculate", its warnings and the values of its results into m_result.
    void PressCalculate();

    const FormFields& m_fields;
    std::unique_ptr<CCalcForm> m_dialog;
    WindowlessResult m_result;
    std::vector<CString*> m_columns;  // the texts of the controls SetColumns names
    std::vector<CString*> m_emptied;  // the other fields' texts
    std::vector<CString*> m_outputs;  // the output fields' texts
    bool m_recordValues = false;
};

// One calculation in a fresh form, with the values of its results. Inputs
// not given stay empty.
WindowlessResult CalculateWithoutWindow(const FormInfo& form, const FormFields& fields,
                                        std::span<const std::pair<int, CString>> inputs);
