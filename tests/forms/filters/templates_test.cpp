// The templates of the highpass, lowpass and doublefilter forms against
// their forms: titles, frame sizes, field controls in screen order, labels,
// pictures with their places, and the focus order. The texts are written out
// here as the forms show them.
#include "platform/resources/afxdlgtemplate.h"
#include "res/resource.h"
#include "tests/forms/form_test_support.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Picture = std::array<int, 5>;  // bitmap, x, y, width, height

// One expected form. The rows are filled by position, so a new member in the middle shifts every
// value after it. The form number serves both as the template's resource id and as the registry
// key in CheckFormTemplate.
struct TemplateRow {
    unsigned form;
    const char* title;
    int width, height;
    // These are registry field names, compared in order. CheckFormTemplate also requires the ids
    // of these fields to equal the template's edits in template order, so swapping two names fails
    // even when both exist.
    std::vector<std::string> inputNames;  // top to bottom
    std::vector<std::string> outputNames;
    // One list covers both groups, input labels before output labels, as in form 158: L and f,
    // then C and Z.
    std::vector<std::string> labels;  // right-aligned texts, top to bottom
    std::vector<Picture> pictures;    // upper, lower
    bool buttonsFirst;                // focus order: buttons, then inputs
};

// Labels are compared character for character, including the blank before the colon. These strings
// are built at run time and copied into kTemplateRows, so they must stay defined above it: within
// one source file, initialization follows the order of definition.
const std::string kL = "Inductance (H) :";
const std::string kC = "Capacitance (F) :";
const std::string kf = "Frequency (Hz) :";
const std::string kZ = "Z (Ohms) :";
const std::string kR = "Resistance (Ohms) :";

// The upper picture spans y 22 to 68 (22 + 46), leaving 2 units before the curve at y 70.
const Picture kLcHighpass = {IDB_LC_HIGHPASS, 234, 22, 73, 46};
const Picture kHighpassCurve = {IDB_HIGHPASS_CURVE, 234, 70, 73, 46};
const Picture kLcLowpass = {IDB_LC_LOWPASS, 234, 22, 73, 46};
// Narrower than the circuit picture above it: x runs from 238 to 304, inside that picture's 234 to
// 307.
const Picture kLcLowpassCurve = {IDB_LOWPASS_CURVE, 238, 70, 66, 44};
const Picture kRcHighpass = {IDB_RC_HIGHPASS, 234, 22, 73, 46};
const Picture kLrHighpass = {IDB_LR_HIGHPASS, 234, 22, 73, 46};
const Picture kLrLowpass = {IDB_LR_LOWPASS, 234, 20, 75, 47};
// Shows the same bitmap as kLcLowpassCurve but is one unit wider and higher, so the two constants
// can't be merged.
const Picture kLrLowpassCurve = {IDB_LOWPASS_CURVE, 238, 70, 67, 45};

const char* const kLcHigh = "Calculate L - C highpass";
const char* const kLcLow = "Calculate L - C lowpass";

// clang-format off
const TemplateRow kTemplateRows[] = {
    {157, kLcHigh, 328, 146, {"L", "C"}, {"f", "Z"}, {kL, kC, kf, kZ},
     {kLcHighpass, kHighpassCurve}, false},
    {158, kLcHigh, 328, 146, {"L", "f"}, {"C", "Z"}, {kL, kf, kC, kZ},
     {kLcHighpass, kHighpassCurve}, false},
    {159, kLcHigh, 328, 146, {"C", "f"}, {"L", "Z"}, {kC, kf, kL, kZ},
     {kLcHighpass, kHighpassCurve}, false},
    {160, kLcHigh, 328, 145, {"Z", "f"}, {"L", "C"}, {kZ, kf, kL, kC},
     {kLcHighpass, kHighpassCurve}, true},
    {161, "Calculate R - C highpass", 328, 127, {"R", "C"}, {"f"}, {kR, kC, kf},
     {kRcHighpass, kHighpassCurve}, true},
    {162, "Calculate R - C highpass", 328, 127, {"R", "f"}, {"C"}, {kR, kf, kC},
     {kRcHighpass, kHighpassCurve}, true},
    {163, "Calculate R - C highpass", 328, 127, {"C", "f"}, {"R"}, {kC, kf, kR},
     {kRcHighpass, kHighpassCurve}, true},
    {164, "Calculate L - R highpass", 328, 125, {"R", "L"}, {"f"}, {kR, kL, kf},
     {kLrHighpass, kHighpassCurve}, true},
    {165, "Calculate L - R highpass", 328, 125, {"L", "f"}, {"R"}, {kL, kf, kR},
     {kLrHighpass, kHighpassCurve}, true},
    {166, "Calculate L - R highpass", 328, 125, {"R", "f"}, {"L"}, {kR, kf, kL},
     {kLrHighpass, kHighpassCurve}, true},
    {167, "Calculate L - C highpass doublefilter", 328, 183, {"f1", "fb", "R"},
     {"L1", "L2", "C", "Z"},
     {"Frequency 1 (Hz) :", "Border frequency (Hz) :", "Resistance at output (Ohms) :",
      "Inductance 1 (H) :", "Inductance 2 (H) :", kC, kZ},
     {{IDB_HIGHPASS_DOUBLE, 234, 24, 73, 43}, {IDB_HIGHPASS_DOUBLE_CURVE, 234, 96, 73, 46}},
     true},
    // The only form 342 wide; its pictures sit 2 units lower.
    {168, kLcLow, 342, 145, {"L", "C"}, {"f", "Z"}, {kL, kC, kf, kZ},
     {{IDB_LC_LOWPASS, 234, 24, 73, 46}, {IDB_LOWPASS_CURVE, 238, 72, 66, 44}}, true},
    {169, kLcLow, 328, 146, {"C", "f"}, {"L", "Z"}, {kC, kf, kL, kZ},
     {kLcLowpass, kLcLowpassCurve}, false},
    {170, kLcLow, 328, 146, {"L", "f"}, {"C", "Z"}, {kL, kf, kC, kZ},
     {kLcLowpass, kLcLowpassCurve}, true},
    {171, kLcLow, 328, 146, {"Z", "f"}, {"L", "C"}, {kZ, kf, kL, kC},
     {kLcLowpass, kLcLowpassCurve}, false},
    {172, "Calculate R - C lowpass", 328, 125, {"R", "C"}, {"f"}, {kR, kC, kf},
     {{IDB_RC_LOWPASS, 236, 22, 67, 45}, {IDB_LOWPASS_CURVE, 236, 68, 66, 49}}, true},
    {173, "Calculate R - C lowpass", 328, 125, {"R", "f"}, {"C"}, {kR, kf, kC},
     {{IDB_RC_LOWPASS, 238, 20, 67, 45}, {IDB_LOWPASS_CURVE, 238, 66, 66, 49}}, true},
    {174, "Calculate R - C lowpass", 328, 125, {"C", "f"}, {"R"}, {kC, kf, kR},
     {{IDB_RC_LOWPASS, 238, 20, 67, 45}, {IDB_LOWPASS_CURVE, 238, 66, 66, 49}}, true},
    {175, "Calculate L - R lowpass", 328, 125, {"R", "L"}, {"f"}, {kR, kL, kf},
     {kLrLowpass, kLrLowpassCurve}, true},
    {176, "Calculate L - R lowpass", 328, 125, {"R", "f"}, {"L"}, {kR, kf, kL},
     {kLrLowpass, kLrLowpassCurve}, true},
    {177, "Calculate R - L lowpass", 328, 125, {"L", "f"}, {"R"}, {kL, kf, kR},
     {kLrLowpass, kLrLowpassCurve}, false},
    // Two labels with two blanks before the parenthesis; control 1045 is C2.
    {178, "Calculate L - C lowpass doublefilter", 328, 181, {"f1", "fb", "R"},
     {"L", "C1", "C2", "Z"},
     {"Frequency 1 (Hz) :", "Border frequency  (Hz) :", "Resistance at output (Ohms) :",
      "Inductance  (H) :", "Capacitance 1 (F) :", "Capacitance 2 (F) :", kZ},
     {{IDB_LOWPASS_DOUBLE, 234, 22, 73, 46}, {IDB_LOWPASS_DOUBLE_CURVE, 234, 98, 73, 46}},
     false},
};
// clang-format on

TEST(FilterTemplates, MatchTheirForms) {
    for (const TemplateRow& row : kTemplateRows) {
        // Adds the form number to every failure below, including those raised inside
        // CheckFormTemplate, which would otherwise point only at the shared helper.
        SCOPED_TRACE(row.form);
        const CheckedTemplate checked =
            CheckFormTemplate(row.form, row.title, row.inputNames, row.outputNames);
        // Null means the template or registry entry was not found, which has already been recorded
        // as a failure. Moving on keeps the remaining forms checked. A wrong title or name leaves
        // data set, so the layout checks still run.
        if (checked.data == nullptr) continue;
        EXPECT_EQ(checked.data->cx, row.width);
        EXPECT_EQ(checked.data->cy, row.height);

        // The controls as the template lists them; labels, edits and results
        // each from top to bottom.
        const TemplateControls& controls = checked.controls;
        // The lists are copied, but their pointers still refer to the template's own items. Each
        // kind is sorted separately, so an edit is never compared with a result.
        for (const auto& kind : {controls.edits, controls.results, controls.labels}) {
            const std::vector<int> rows = RowsOf(kind);
            // Equal y values pass, since is_sorted only rejects a control placed higher than the
            // one before it.
            EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
        }
        EXPECT_EQ(TextsOf(controls.labels), row.labels);
        std::vector<Picture> pictures;
        for (const DLGITEM* item : controls.pictures) {
            // The values must follow Picture's element order: bitmap, x, y, width, height.
            pictures.push_back({item->image, item->x, item->y, item->cx, item->cy});
        }
        // Template order counts here: a missing, extra or swapped picture fails, as does a shift
        // of one unit.
        EXPECT_EQ(pictures, row.pictures);

        // Both sides include the two buttons. Form 157 expects L, C, Calculate, Close, while form
        // 160 expects Calculate, Close, Z, f. Any other control with a tab stop adds an id and
        // fails the comparison.
        EXPECT_EQ(controls.tabOrder, FormTabOrder(Ids(checked.fields.inputs), row.buttonsFirst));
    }
}

}  // namespace
