// Rows of inputs for the 42 filter and band forms, and the field texts each
// form shows once they are typed and "Calculate" is pressed.
#pragma once

#include "forms/runner.h"
#include "response/form_circuits.h"
#include "tests/forms/form_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Gives the response tests forms that are filled in and calculated as a user would do it. A row
// pairs a form number with the texts to type; CalculatedTexts types them, runs the calculation
// without a window and returns input and output texts in one list, keyed by control id. The tests
// hand that list to FormResponse, so a curve or netlist starts from a form's texts. FieldText
// looks into the same list, going from a symbol through the form's fields to the text shown.
struct FormRow {
    const char* name;
    unsigned form;
    // The views own nothing, so the symbols and texts must outlive the row; string literals, as
    // used in the tables, do.
    std::vector<std::pair<std::string_view, std::string_view>> inputs;  // by symbol
};

// One row per form, 157 to 198, of the values its family is made for.
inline const std::vector<FormRow>& EveryFormRows() {
    // Built on the first call and shared by later ones, so the reference stays valid for the whole
    // run. A test that needs extra rows copies the vector and appends to the copy.
    static const std::vector<FormRow> rows = {
        {"157 L-C highpass from L, C", 157, {{"L", "1e-4"}, {"C", "1e-6"}}},
        {"158 L-C highpass from L, f", 158, {{"L", "1e-3"}, {"f", "5e3"}}},
        {"159 L-C highpass from C, f", 159, {{"C", "1e-9"}, {"f", "1e6"}}},
        {"160 L-C highpass from Z, f", 160, {{"Z", "50"}, {"f", "1e7"}}},
        {"161 R-C highpass f", 161, {{"R", "1e3"}, {"C", "1e-6"}}},
        {"162 R-C highpass C", 162, {{"R", "4.7e3"}, {"f", "1e3"}}},
        {"163 R-C highpass R", 163, {{"C", "1e-8"}, {"f", "2e4"}}},
        {"164 L-R highpass f", 164, {{"R", "1e3"}, {"L", "1e-3"}}},
        {"165 L-R highpass R", 165, {{"L", "0.1"}, {"f", "1e3"}}},
        {"166 L-R highpass L", 166, {{"R", "50"}, {"f", "1e6"}}},
        {"167 highpass doublefilter", 167, {{"f1", "600"}, {"fb", "1000"}, {"R", "50"}}},
        {"168 L-C lowpass from L, C", 168, {{"L", "1e-4"}, {"C", "1e-6"}}},
        {"169 L-C lowpass from C, f", 169, {{"C", "1e-9"}, {"f", "1e6"}}},
        {"170 L-C lowpass from L, f", 170, {{"L", "1e-3"}, {"f", "5e3"}}},
        {"171 L-C lowpass from Z, f", 171, {{"Z", "75"}, {"f", "1e8"}}},
        {"172 R-C lowpass f", 172, {{"R", "1e3"}, {"C", "1e-6"}}},
        {"173 R-C lowpass C", 173, {{"R", "4.7e3"}, {"f", "1e3"}}},
        {"174 R-C lowpass R", 174, {{"C", "1e-8"}, {"f", "2e4"}}},
        {"175 L-R lowpass f", 175, {{"R", "1e3"}, {"L", "1e-3"}}},
        {"176 L-R lowpass L", 176, {{"R", "50"}, {"f", "1e6"}}},
        {"177 R-L lowpass R", 177, {{"L", "0.1"}, {"f", "1e3"}}},
        {"178 lowpass doublefilter", 178, {{"f1", "125"}, {"fb", "100"}, {"R", "50"}}},
        {"179 L-C bandfilter from fc, fl, Z", 179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}},
        {"180 L-C bandfilter from L1", 180, {{"fu", "1250"}, {"fl", "800"}, {"L1", "3.5e-3"}}},
        {"181 L-C bandfilter from L2", 181, {{"fu", "1.1e7"}, {"fl", "9e6"}, {"L2", "1e-6"}}},
        {"182 L-C bandfilter from C1", 182, {{"fu", "2e5"}, {"fl", "1e5"}, {"C1", "1e-8"}}},
        {"183 L-C bandfilter from C2", 183, {{"fu", "3e9"}, {"fl", "2e9"}, {"C2", "1e-12"}}},
        {"184 R-C bandfilter fc",
         184,
         {{"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}},
        {"185 R-C bandfilter C2",
         185,
         {{"fc", "1e3"}, {"R1", "1e3"}, {"R2", "2e3"}, {"C1", "1e-7"}}},
        {"186 R-C bandfilter C1",
         186,
         {{"fc", "50"}, {"R1", "1e5"}, {"R2", "1e5"}, {"C2", "3.3e-8"}}},
        {"187 R-C bandfilter R1",
         187,
         {{"fc", "1e5"}, {"R2", "1e3"}, {"C1", "1e-9"}, {"C2", "2e-9"}}},
        {"188 R-C bandfilter R2",
         188,
         {{"fc", "1e4"}, {"R1", "4.7e3"}, {"C1", "1e-9"}, {"C2", "1e-9"}}},
        {"189 L-C bandpass from fc, fl, Z", 189, {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}}},
        {"190 L-C bandpass from L1", 190, {{"fu", "1250"}, {"fl", "800"}, {"L1", "0.0176"}}},
        {"191 L-C bandpass from L2", 191, {{"fu", "1.1e7"}, {"fl", "9e6"}, {"L2", "1e-7"}}},
        {"192 L-C bandpass from C1", 192, {{"fu", "2e5"}, {"fl", "1e5"}, {"C1", "1e-8"}}},
        {"193 L-C bandpass from C2", 193, {{"fu", "3e9"}, {"fl", "2e9"}, {"C2", "1e-12"}}},
        {"194 R-C bandpass fc",
         194,
         {{"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}},
        {"195 R-C bandpass C2", 195, {{"fc", "1e3"}, {"R1", "1e3"}, {"R2", "2e3"}, {"C1", "1e-7"}}},
        {"196 R-C bandpass C1",
         196,
         {{"fc", "50"}, {"R1", "1e5"}, {"R2", "1e5"}, {"C2", "3.3e-8"}}},
        {"197 R-C bandpass R1",
         197,
         {{"fc", "1e5"}, {"R2", "1e3"}, {"C1", "1e-9"}, {"C2", "2e-9"}}},
        {"198 R-C bandpass R2",
         198,
         {{"fc", "1e4"}, {"R1", "4.7e3"}, {"C1", "1e-9"}, {"C2", "1e-9"}}},
    };
    return rows;
}

// Every field's text after the inputs are typed into a fresh form and
// "Calculate" is pressed.
inline std::vector<std::pair<int, CString>> CalculatedTexts(
    unsigned number, const std::vector<std::pair<std::string_view, std::string_view>>& inputs) {
    const FormInfo* form = FindForm(number);
    // EXPECT only records the failure, and a fatal ASSERT can't be used in a function that returns
    // a value, so the next line leaves with an empty list before the pointer is dereferenced.
    EXPECT_NE(form, nullptr) << "no form " << number;
    if (form == nullptr) return {};
    const FormFields fields = SplitFields(*form);
    // The inputs go in first because the calculation reads them from this same list; the outputs
    // are appended once the result exists.
    std::vector<std::pair<int, CString>> texts = TypedInputs(number, fields, inputs);
    const WindowlessResult result = CalculateWithoutWindow(*form, fields, texts);
    // Outputs are matched by position: result.outputs[i] belongs to fields.outputs[i], so both
    // must keep the same order.
    for (std::size_t i = 0; i < fields.outputs.size(); ++i) {
        texts.emplace_back(fields.outputs[i].controlId, result.outputs[i]);
    }
    return texts;
}

inline std::vector<std::pair<int, CString>> CalculatedTexts(const FormRow& row) {
    return CalculatedTexts(row.form, row.inputs);
}

// The text a form shows in the field of a symbol.
inline std::string FieldText(unsigned number, const std::vector<std::pair<int, CString>>& texts,
                             std::string_view name) {
    // The number must be that of an existing form, as the lookup's result is used at once. Names
    // are compared by content, and a field whose symbol fits but whose id has no text is passed
    // over, so a later field with the same symbol can still answer.
    for (const FormField& field : FindForm(number)->fields) {
        if (name != field.name) continue;
        for (const auto& [id, text] : texts) {
            if (id == field.controlId) return text.Str();
        }
    }
    // Reached when the symbol is unknown or has no text. The test is marked as failed but runs on
    // with an empty string.
    ADD_FAILURE() << "form " << number << " shows no " << name;
    return {};
}
