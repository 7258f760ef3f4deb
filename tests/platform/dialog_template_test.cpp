// Templates as data: which static text labels a field.
#include "platform/resources/afxdlgtemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests how a field of a dialog template finds the text that labels it, on constant data and
// without opening a window. The items in kItems are laid out so that wrong candidates lie near the
// right ones, and kLabelCases picks fields from them by index. The lookup is tried from an item
// and from a control id, and the last test checks which items count as static or program texts.
// Moving or inserting an item shifts the indices that the tests use.
constexpr DWORD kLabel = SS_CENTERIMAGE;

// A row of fields with labels in every place that could be mistaken for
// the right one.
// clang-format off
constexpr DLGITEM kItems[] = {
    /* 0 */ GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 70),
    /* 1 */ RTEXT("Frequency (Hz) :", IDC_STATIC, 12, 22, 94, 12, kLabel),
    /* 2 */ EDITTEXT(1001, 110, 22, 40, 12),
    /* 3 */ RTEXT("Unit row above :", IDC_STATIC, 12, 36, 94, 12, kLabel),
    /* 4 */ RTEXT("Half on the row :", IDC_STATIC, 12, 44, 94, 6, kLabel),
    /* 5 */ RTEXT("Right on the row :", IDC_STATIC, 12, 40, 94, 12, kLabel),
    /* 6 */ EDITTEXT(1002, 110, 40, 40, 12),
    /* 7 */ LTEXT("", 1003, 110, 58, 94, 12, kLabel),
    /* 8 */ RTEXT("Far left :", IDC_STATIC, 2, 58, 50, 12, kLabel),
    /* 9 */ RTEXT("Near left :", IDC_STATIC, 54, 58, 52, 12, kLabel),
    /* 10 */ RTEXT("Overlapping :", IDC_STATIC, 60, 58, 60, 12, kLabel),
    /* 11 */ LTEXT("A result is no label", 1004, 10, 74, 90, 12, kLabel),
    /* 12 */ EDITTEXT(1005, 110, 74, 40, 12),
    /* 13 */ EDITTEXT(1006, 110, 100, 40, 12),
};
// clang-format on
constexpr DLGTEMPLATEDATA kTemplate = {900,      FORM_DIALOG_STYLE, 0, 0,     220, 120,
                                       "Labels", "MS Sans Serif",   8, kItems};

struct LabelCase {
    const char* name;
    int field;          // index into kItems
    const char* label;  // nullptr: none
};

// clang-format off
const LabelCase kLabelCases[] = {
    {"the text on the edit's row", 2, "Frequency (Hz) :"},
    {"the text sharing most of the row, not the one above nor half on it", 6, "Right on the row :"},
    {"a result: the nearer of two texts left of it; none reaching into it", 7, "Near left :"},
    {"a text with an id is a field, not a label", 12, nullptr},
    {"nothing on the row", 13, nullptr},
};
// clang-format on

TEST(DialogTemplate, AFieldsLabelIsTheTextOnItsRow) {
    // The vertical case in numbers: the edit of item 6 covers rows 40 to 52; item 5 shares all 12
    // of them, item 3 shares 8 and item 4 only 6. The horizontal one: item 7 begins at 110; item 9
    // ends at 106 and item 8 at 52, while item 10 runs on to 120.
    for (const LabelCase& row : kLabelCases) {
        SCOPED_TRACE(row.name);
        const DLGITEM* label = AfxFindFieldLabel(kTemplate, kItems[row.field]);
        if (row.label == nullptr) {
            // The text after << is evaluated only when the check fails, and then label is not
            // null.
            EXPECT_EQ(label, nullptr) << label->text;
        } else {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(std::string(label->text), row.label);
        }
    }
}

TEST(DialogTemplate, AFieldsLabelByItsIdIsTheTextOfItsFirstControl) {
    EXPECT_EQ(AfxFieldLabel(kTemplate, 1001), "Frequency (Hz) :");
    EXPECT_EQ(AfxFieldLabel(kTemplate, 1003), "Near left :");
    EXPECT_EQ(AfxFieldLabel(kTemplate, 1005), "");  // no label
    EXPECT_EQ(AfxFieldLabel(kTemplate, 4242), "");  // no such control
    // Several items share this id, so it singles out no field.
    EXPECT_EQ(AfxFieldLabel(kTemplate, IDC_STATIC), "");
}

TEST(DialogTemplate, ProgramTextsAreTheStaticTextsWithAnId) {
    EXPECT_TRUE(AfxIsProgramText(kItems[7]));
    EXPECT_TRUE(AfxIsProgramText(kItems[11]));
    EXPECT_FALSE(AfxIsProgramText(kItems[1]));  // a label
    EXPECT_FALSE(AfxIsProgramText(kItems[2]));  // an edit
    EXPECT_TRUE(AfxIsStaticText(kItems[1]));
    EXPECT_FALSE(AfxIsStaticText(kItems[0]));  // a group box
}

}  // namespace
