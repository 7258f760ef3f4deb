// The windowless half of the common controls and of the resources the main
// window uses: the tree's sort order, the image list, menus, string and
// icon resources.
#include "platform/afxcmn.h"
#include "tests/platform/probe_resources.h"

#include <gtest/gtest.h>

namespace {

// Icons are named by their resource ids; the windowless layer draws none.
constexpr UINT kFirstIcon = 139;
constexpr UINT kSecondIcon = 140;
constexpr UINT kThirdIcon = 141;

// Each row promises that `before` sorts strictly ahead of `after`; `why` goes into the trace, so a
// failure names the rule that broke.
struct LabelOrder {
    const char* why;
    const char* before;
    const char* after;
};

TEST(AfxCompareTreeLabels, IgnoresCaseAndPutsABlankFirst) {
    // clang-format off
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
    // clang-format on
    for (const LabelOrder& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_LT(AfxCompareTreeLabels(row.before, row.after), 0);
        // The swapped pair is checked too, because a comparison that answered negative for every
        // pair would pass the first check and still give the tree no usable order.
        EXPECT_GT(AfxCompareTreeLabels(row.after, row.before), 0);
    }
    // Labels that differ only in case are a tie, not merely neighbours: the result is exactly 0.
    EXPECT_EQ(AfxCompareTreeLabels("C O I L S", "c o i l s"), 0);
    EXPECT_EQ(AfxCompareTreeLabels("", ""), 0);
}

TEST(CImageList, NumbersItsImagesInTheOrderAdded) {
    CWinApp app;
    CImageList list;
    EXPECT_TRUE(list.Create(16, 16, ILC_COLOR4, 3, 3));
    EXPECT_EQ(list.Add(app.LoadIcon(kFirstIcon)), 0);
    EXPECT_EQ(list.Add(app.LoadIcon(kSecondIcon)), 1);
    // A null icon is refused with -1 and uses up no index: the next icon still becomes image 2 and
    // the count ends at 3. Tree items refer to images by these numbers, so a gap would shift the
    // later ones.
    EXPECT_EQ(list.Add(nullptr), -1);
    EXPECT_EQ(list.Add(app.LoadIcon(kThirdIcon)), 2);
    EXPECT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(list.GetImageIcon(1)->resourceId, static_cast<unsigned>(kSecondIcon));
    // Valid indexes run from 0 to 2 here. The count itself and a negative index both give a null
    // icon.
    EXPECT_EQ(list.GetImageIcon(3), nullptr);
    EXPECT_EQ(list.GetImageIcon(-1), nullptr);
    EXPECT_EQ(list.GetImageWidth(), 16);
    EXPECT_EQ(list.GetImageHeight(), 16);
}

TEST(CWinApp, LoadsOneSharedHandlePerIcon) {
    CWinApp app;
    const HICON icon = app.LoadIcon(128);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->resourceId, 128u);
    // Loading the same id again gives the same pointer, so handles can be compared directly and a
    // caller does not own a copy of its own.
    EXPECT_EQ(app.LoadIcon(128), icon);
    EXPECT_NE(app.LoadIcon(kThirdIcon), icon);
}

TEST(CString, LoadsAStringFromTheStringTable) {
    CString text("old");
    EXPECT_TRUE(text.LoadString(kProbeString));
    EXPECT_EQ(text.Str(), kProbeStringText);
    // A failed load empties the string. It held the probe text from the load before, so a caller
    // that ignores the result sees no stale text.
    EXPECT_FALSE(text.LoadString(9999));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CMenu, KeepsItemsAndSeparatorsInOrder) {
    CMenu menu;
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 0x0010, CString("&About Probe..."));
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(menu.GetMenuItemID(0), SC_CLOSE);
    // A separator is appended without an id and reports 0, yet it still takes a position, which is
    // why the last item is at index 2.
    EXPECT_EQ(menu.GetMenuItemID(1), 0u);
    EXPECT_EQ(menu.GetMenuItemID(2), 0x0010u);
    EXPECT_EQ(menu.GetItems()[2].text.Str(), "&About Probe...");
    EXPECT_EQ(menu.GetItems()[1].flags, MF_SEPARATOR);
}

TEST(CDialog, HasNoSystemMenuWithoutAWindow) {
    CWinApp app;
    CDialog dialog(kProbeSystemMenuTemplate);  // even where the template asks for one
    EXPECT_EQ(dialog.GetSystemMenu(FALSE), nullptr);
}

TEST(CTreeCtrlDeathTest, NeedsALiveTree) {
    CTreeCtrl tree;
    // The tree was never attached to a window. EXPECT_DEATH runs the call in a child process, so
    // the failed assertion does not end the other tests.
    EXPECT_DEATH(tree.GetSelectedItem(), "assertion failed");
}

}  // namespace
