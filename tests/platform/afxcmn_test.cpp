// The windowless half of the common controls and of the resources the main
// window uses: the tree's sort order, the image list, menus, string and
// icon resources.
#include "afxcmn.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

struct LabelOrder {
    const char* why;
    const char* before;
    const char* after;
};

TEST(AfxCompareTreeLabels, IgnoresCaseAndPutsABlankFirst) {
    const LabelOrder rows[] = {
        {"case is ignored", "Inductance of a coax line", "INPUT: XL,R - OUTPUT: Q"},
        {"case is ignored, capitals on the other side", "INPUT: a", "input: B"},
        {"a blank before a letter", "Inductance of a straight wire", "Inductance of AF-Chokes"},
        {"a blank before a letter, later on", "L - C Highpass doublefilter", "L - C Highpasses"},
        {"a blank before a digit", "Frequency 1", "Frequency1"},
        {"a blank before punctuation", "a b", "a-b"},
        {"a label before its continuations", "INPUT: R,C - OUTPUT: Frequency", "INPUT: R,C - OUTPUT: Frequency "},
        {"the empty label first", "", " "},
        {"letters in alphabetical order", "B A N D F I L T E R S", "B A N D P A S S E S"},
        {"bytes above ASCII after it", "z", "\xC3\xA4"},
    };
    for (const LabelOrder& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_LT(AfxCompareTreeLabels(row.before, row.after), 0);
        EXPECT_GT(AfxCompareTreeLabels(row.after, row.before), 0);
    }
    EXPECT_EQ(AfxCompareTreeLabels("C O I L S", "c o i l s"), 0);
    EXPECT_EQ(AfxCompareTreeLabels("", ""), 0);
}

TEST(CImageList, NumbersItsImagesInTheOrderAdded) {
    CWinApp app;
    CImageList list;
    EXPECT_TRUE(list.Create(16, 16, ILC_COLOR4, 3, 3));
    EXPECT_EQ(list.Add(app.LoadIcon(IDI_CATEGORY)), 0);
    EXPECT_EQ(list.Add(app.LoadIcon(IDI_GROUP)), 1);
    EXPECT_EQ(list.Add(nullptr), -1);
    EXPECT_EQ(list.Add(app.LoadIcon(IDI_LEAF)), 2);
    EXPECT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(list.GetImageIcon(1)->resourceId, static_cast<unsigned>(IDI_GROUP));
    EXPECT_EQ(list.GetImageIcon(3), nullptr);
    EXPECT_EQ(list.GetImageIcon(-1), nullptr);
    EXPECT_EQ(list.GetImageWidth(), 16);
    EXPECT_EQ(list.GetImageHeight(), 16);
}

TEST(CWinApp, LoadsOneSharedHandlePerIcon) {
    CWinApp app;
    const HICON icon = app.LoadIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->resourceId, 128u);
    EXPECT_EQ(app.LoadIcon(IDR_MAINFRAME), icon);
    EXPECT_NE(app.LoadIcon(IDI_LEAF), icon);
}

TEST(CString, LoadsTheAboutItemFromTheStringTable) {
    CString text("old");
    EXPECT_TRUE(text.LoadString(IDS_ABOUTBOX));
    EXPECT_EQ(text.Str(), "&About Kalvex...");
    EXPECT_FALSE(text.LoadString(9999));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CMenu, KeepsItemsAndSeparatorsInOrder) {
    CMenu menu;
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, IDM_ABOUTBOX, CString("&About Kalvex..."));
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(menu.GetMenuItemID(0), SC_CLOSE);
    EXPECT_EQ(menu.GetMenuItemID(1), 0u);
    EXPECT_EQ(menu.GetMenuItemID(2), static_cast<UINT>(IDM_ABOUTBOX));
    EXPECT_EQ(menu.GetItems()[2].text.Str(), "&About Kalvex...");
    EXPECT_EQ(menu.GetItems()[1].flags, MF_SEPARATOR);
}

TEST(CDialog, HasNoSystemMenuWithoutAWindow) {
    CWinApp app;
    CDialog dialog(IDD_KALVEX_DIALOG);
    EXPECT_EQ(dialog.GetSystemMenu(FALSE), nullptr);
}

TEST(CTreeCtrlDeathTest, NeedsALiveTree) {
    CTreeCtrl tree;
    EXPECT_DEATH(tree.GetSelectedItem(), "assertion failed");
}

}  // namespace
