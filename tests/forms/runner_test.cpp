// Forms run without a window: besides each result's text, the value it was
// written from, for every form.
#include "forms/runner.h"

#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every result's value writes its text, whichever way the inputs are typed:
// all empty (NaNs and infinities), all "3", and each a number of its own.
TEST(WindowlessRunner, GivesTheValueEveryResultTextWasWrittenFrom) {
    for (const FormInfo& form : AllForms()) {
        const FormFields fields = SplitFields(form);
        std::vector<int> columns;
        for (const FormField& field : fields.inputs) columns.push_back(field.controlId);
        WindowlessRunner runner(form, fields);
        runner.RecordValues();
        runner.SetColumns(columns);
        std::vector<std::vector<std::string_view>> rows = {
            std::vector<std::string_view>(columns.size(), ""),
            std::vector<std::string_view>(columns.size(), "3")};
        const std::vector<std::string_view> numbers = {"0.7", "12.5", "1e-6", "-4", "330", "2"};
        rows.emplace_back();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            rows.back().push_back(numbers[i % numbers.size()]);
        }
        for (const auto& row : rows) {
            const WindowlessResult& result = runner.Calculate(row);
            ASSERT_EQ(result.values.size(), fields.outputs.size());
            for (std::size_t i = 0; i < fields.outputs.size(); ++i) {
                EXPECT_EQ(NumberToText(result.values[i]), result.outputs[i].Str())
                    << "form " << form.number << " " << fields.outputs[i].name << " row " << row[0];
            }
        }
    }
}

TEST(WindowlessRunner, GivesTheDoubleComputedNotTheTextReadBack) {
    const FormInfo& form = *FindForm(179u);
    const FormFields fields = SplitFields(form);
    const WindowlessResult result = CalculateWithoutWindow(form, fields,
                                                           {{{fields.inputs[0].controlId, "10000"},
                                                             {fields.inputs[1].controlId, "8000"},
                                                             {fields.inputs[2].controlId, "50"}}});
    ASSERT_EQ(std::string(fields.outputs[4].name), "C1");
    EXPECT_EQ(result.outputs[4].Str(), "7.07355299980713e-007");
    EXPECT_EQ(result.values[4], 7.073552999807127e-07);
    EXPECT_NE(result.values[4], TextToNumber(result.outputs[4].View()));
}

// The CSV path of kalvex-calc needs no values and does not record them.
TEST(WindowlessRunner, RecordsValuesOnlyWhenAsked) {
    const FormInfo& form = *FindForm(142u);
    const FormFields fields = SplitFields(form);
    WindowlessRunner runner(form, fields);
    EXPECT_TRUE(runner.Calculate(std::span<const std::pair<int, CString>>{}).values.empty());
    runner.RecordValues();
    EXPECT_EQ(runner.Calculate(std::span<const std::pair<int, CString>>{}).values.size(), 1u);
}

}  // namespace
