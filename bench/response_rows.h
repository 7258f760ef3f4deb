// The forms the response benchmarks run, with inputs of the values each is
// made for, and the field texts of their Calculate.
#pragma once

#include "forms/runner.h"

#include <string_view>
#include <utility>
#include <vector>

struct BenchRow {
    unsigned form;
    std::vector<std::pair<const char*, const char*>> inputs;
};

// clang-format off
inline const BenchRow kBenchRows[] = {
    {168, {{"L", "1e-4"}, {"C", "1e-6"}}},                // L-C lowpass
    {179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}},  // L-C bandfilter, a notch
    {189, {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}}},   // L-C bandpass, a peak
    {194, {{"R1", "1e4"}, {"R2", "1e4"}, {"C1", "1e-8"}, {"C2", "1e-8"}}},  // R-C bandpass
};
// clang-format on

inline std::vector<std::pair<int, CString>> BenchTexts(unsigned number) {
    for (const BenchRow& row : kBenchRows) {
        if (row.form != number) continue;
        const FormInfo& info = *FindForm(number);
        const FormFields fields = SplitFields(info);
        std::vector<std::pair<int, CString>> texts;
        for (const auto& [name, text] : row.inputs) {
            for (const FormField& field : fields.inputs) {
                if (std::string_view(name) == field.name)
                    texts.emplace_back(field.controlId, CString(text));
            }
        }
        const WindowlessResult result = CalculateWithoutWindow(info, fields, texts);
        for (std::size_t i = 0; i < fields.outputs.size(); ++i) {
            texts.emplace_back(fields.outputs[i].controlId, result.outputs[i]);
        }
        return texts;
    }
    return {};
}
