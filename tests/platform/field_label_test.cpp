// Which static text labels a field in a template: the one on its row.
#include "afxdlgtemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kEdit = 1001;
constexpr int kResult = 1002;
constexpr int kLonely = 1003;

constexpr DLGITEM kItems[] = {
    GROUPBOX("INPUT", IDC_STATIC, 6, 8, 204, 40),
    RTEXT("Far left (cm) :", IDC_STATIC, 0, 20, 20, 12),
    RTEXT("Length (cm) :", IDC_STATIC, 12, 20, 94, 12),   // same row, ends further right
    RTEXT("Above :", IDC_STATIC, 12, 8, 94, 12),          // shares two units of the row
    EDITTEXT(kEdit, 110, 18, 40, 12),
    RTEXT("Right of it :", IDC_STATIC, 160, 20, 40, 12),  // not left of the field
    LTEXT("written by the program", kResult - 100, 12, 40, 94, 12),  // has an id
    LTEXT("", kResult, 110, 40, 94, 12),
    RTEXT("Elsewhere :", IDC_STATIC, 12, 80, 94, 12),
    LTEXT("", kLonely, 110, 60, 94, 12),
};
constexpr DLGTEMPLATEDATA kTemplate{1, FORM_DIALOG_STYLE, 0, 0, 300, 120, "Probe", "MS Sans Serif", 8, kItems};

const DLGITEM& Item(int id) {
    for (const DLGITEM& item : kItems) {
        if (item.id == id) return item;
    }
    throw std::logic_error("no item " + std::to_string(id));
}

TEST(FieldLabel, IsTheStaticTextLeftOfTheFieldThatSharesMostOfItsRow) {
    const DLGITEM* label = AfxFindFieldLabel(kTemplate, Item(kEdit));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->text, "Length (cm) :");
}

TEST(FieldLabel, SkipsTextsWithAnIdAndFindsNoneOffTheRow) {
    EXPECT_EQ(AfxFindFieldLabel(kTemplate, Item(kResult)), nullptr);
    EXPECT_EQ(AfxFindFieldLabel(kTemplate, Item(kLonely)), nullptr);
}

}  // namespace
