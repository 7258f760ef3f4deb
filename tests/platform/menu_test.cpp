// Menus without a window: building a pop-up menu, the dialog's context menu
// (WM_CONTEXTMENU) and how a derived dialog adds to it, and "Copy results".
// A window system that shows nothing records what it is asked to show.
#include "tests/platform/probe_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records every menu it is asked to show and chooses from it as told; keeps
// the clipboard. Installed for as long as it lives.
class CRecordingWindowSystem final : public CWindowSystem {
public:
    // The items are copied while the menu is being shown, because the tests read them after the
    // tracking call has returned. The owner is only compared as a pointer.
    struct Shown {
        std::vector<CMenu::Item> items;
        CPoint point;
        CWnd* owner;
    };

    // Installs itself globally, and the destructor puts back null, not a predecessor, so two of
    // these must not overlap. The tests that also use a dialog declare it after this object, so
    // the dialog is destroyed while the window system is still installed.
    CRecordingWindowSystem() { AfxSetWindowSystem(this); }
    ~CRecordingWindowSystem() override { AfxSetWindowSystem(nullptr); }

    // ADD_FAILURE marks the test as failed but does not leave the function, so a value still has
    // to be returned; -1 is DoModal's usual sign of failure.
    INT_PTR RunModalDialog(CDialog&, CWnd*) override {
        ADD_FAILURE() << "no dialog runs here";
        return -1;
    }
    int MessageBox(const CString&, const CString&, UINT) override { return IDOK; }
    // Records first, then chooses, so a menu closed without a choice is recorded as well. The
    // return value is the chosen command, with 0 for none.
    UINT TrackPopupMenu(const CMenu& menu, CPoint point, CWnd* owner) override {
        shown.push_back({menu.GetItems(), point, owner});
        return choose ? choose(menu) : 0;
    }
    void SetClipboardText(const CString& text) override { clipboard = text.Str(); }
    // Answers from its own flag and not from the stored text: SetClipboardText does not set it, so
    // a test that wants Paste enabled must set clipboardHasText itself.
    bool HasClipboardText() const override { return clipboardHasText; }

    std::vector<Shown> shown;
    // Receives the menu being shown, so a choice can look up ids by position or go into a submenu.
    // Left empty, it means that the user picks nothing.
    std::function<UINT(const CMenu&)> choose;
    // Starts with a recognisable text, so that a copy command that did nothing cannot pass for one
    // that wrote an empty string.
    std::string clipboard = "before";
    bool clipboardHasText = false;
};

// Flattens a menu into strings so that order, wording and greying are compared in one step. A
// separator becomes "-", and a greyed item gets a suffix: "forty" with MF_GRAYED reads "forty
// (greyed)". Submenus are not descended into; they appear by their own title.
std::vector<std::string> Texts(const std::vector<CMenu::Item>& items) {
    std::vector<std::string> texts;
    for (const CMenu::Item& item : items) {
        texts.push_back(item.flags == MF_SEPARATOR
                            ? "-"
                            : item.text.Str() + ((item.flags & MF_GRAYED) ? " (greyed)" : ""));
    }
    return texts;
}

// Sends the message as the system would: the window asked about in wParam, the screen position
// packed into lParam. MAKELPARAM keeps 16 bits of each coordinate, so a negative one such as -5
// survives only if the receiver extends its sign.
void AskForTheMenu(CDialog& dialog, CWnd* of, CPoint point = CPoint(10, 20)) {
    dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(of), MAKELPARAM(point.x, point.y));
}

TEST(CMenu, InsertsByPositionAndByCommandAndGreysItems) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 10, "ten");
    menu.AppendMenu(MF_STRING, 30, "thirty");
    // Position 1 is between the two items, giving ten, twenty, thirty.
    EXPECT_TRUE(menu.InsertMenu(1, MF_BYPOSITION | MF_STRING, 20, "twenty"));
    // By command, the new entry goes in front of the item with that id, so the separator lands at
    // position 0 and the menu then has four entries. That makes position 4 in the next call the
    // end.
    EXPECT_TRUE(menu.InsertMenu(10, MF_BYCOMMAND | MF_SEPARATOR));
    EXPECT_TRUE(
        menu.InsertMenu(4, MF_BYPOSITION | MF_STRING | MF_GRAYED, 40, "forty"));  // at the end
    // Both refusals must leave the menu as it was. There are five entries by now, so 5 would still
    // be a valid position for appending and 6 is the first one beyond it.
    EXPECT_FALSE(menu.InsertMenu(99, MF_BYCOMMAND | MF_STRING, 50, "no such item"));
    EXPECT_FALSE(menu.InsertMenu(6, MF_BYPOSITION | MF_STRING, 50, "past the end"));
    EXPECT_EQ(Texts(menu.GetItems()),
              (std::vector<std::string>{"-", "ten", "twenty", "thirty", "forty (greyed)"}));

    // EnableMenuItem returns the state the item had before the call, not the new one: "twenty" was
    // enabled and becomes greyed, while "forty" was greyed and becomes enabled.
    EXPECT_EQ(menu.EnableMenuItem(20, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.EnableMenuItem(4, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    // An unknown command and a separator both give -1, the UINT with all bits set, which cannot be
    // mistaken for MF_ENABLED or MF_GRAYED.
    EXPECT_EQ(menu.EnableMenuItem(99, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(-1));
    EXPECT_EQ(menu.EnableMenuItem(0, MF_BYPOSITION | MF_GRAYED),
              static_cast<UINT>(-1));  // a separator
    EXPECT_EQ(Texts(menu.GetItems()),
              (std::vector<std::string>{"-", "ten", "twenty (greyed)", "thirty", "forty"}));

    // Creating the menu again on the same object starts from an empty one; the five entries do not
    // carry over.
    menu.CreatePopupMenu();
    EXPECT_EQ(menu.GetMenuItemCount(), 0);
}

TEST(CMenuDeathTest, TakesNoPopUpsOrChecks) {
    CMenu menu;
    // A death test runs its statement in a child process, so the second check starts from the same
    // empty menu as the first.
    EXPECT_DEATH(menu.AppendMenu(0x0010 /* MF_POPUP */, 1, "sub"), "assertion failed");
    EXPECT_DEATH(menu.AppendMenu(0x0008 /* MF_CHECKED */, 1, "checked"), "assertion failed");
}

TEST(CMenu, TrackPopupMenuSendsTheChoiceOrReturnsIt) {
    CRecordingWindowSystem system;
    CProbeDialog dialog;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kProbeCalculate, "&Calculate");
    system.choose = [](const CMenu&) { return static_cast<UINT>(kProbeCalculate); };
    // With TPM_RETURNCMD the chosen id is the return value and the owner gets no command, so the
    // dialog's counter stays at 0.
    EXPECT_EQ(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 1, 2, &dialog), kProbeCalculate);
    EXPECT_EQ(dialog.m_calculations, 0);  // returned, not sent
    // Without that flag the choice is sent to the owner as a command, and the return value only
    // tells whether something was chosen.
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 3, 4, &dialog));
    EXPECT_EQ(dialog.m_calculations, 1);
    system.choose = nullptr;  // nothing chosen
    EXPECT_FALSE(menu.TrackPopupMenu(TPM_LEFTALIGN, 5, 6, &dialog));
    EXPECT_EQ(dialog.m_calculations, 1);
    // The menu that was closed without a choice counts too, hence three. The assertion must come
    // before shown[1] is read.
    ASSERT_EQ(system.shown.size(), 3u);
    EXPECT_EQ(system.shown[1].point, CPoint(3, 4));
    EXPECT_EQ(system.shown[1].owner, &dialog);
}

TEST(ContextMenu, OfTheDialogOffersCopyResultsGreyedWhileEveryResultIsEmpty) {
    CRecordingWindowSystem system;
    CProbeDialog dialog;
    AskForTheMenu(dialog, &dialog,
                  CPoint(-5, 1200));  // coordinates left of and below the first screen
    dialog.m_result = "1.25";
    // Moves the member's value into the control. The greying depends on the text the control
    // holds, so assigning m_result alone would not be enough.
    dialog.UpdateData(FALSE);
    AskForTheMenu(dialog, &dialog);
    ASSERT_EQ(system.shown.size(), 2u);
    // Then, after a separator, each result's own menu under its label.
    EXPECT_EQ(Texts(system.shown[0].items),
              (std::vector<std::string>{"Copy &results (greyed)", "-", "R&esult (greyed)"}));
    EXPECT_EQ(system.shown[0].items[0].id, ID_EDIT_COPY_RESULTS);
    EXPECT_EQ(system.shown[0].point, CPoint(-5, 1200));
    EXPECT_EQ(system.shown[0].owner, &dialog);
    EXPECT_EQ(Texts(system.shown[1].items),
              (std::vector<std::string>{"Copy &results", "-", "R&esult"}));
    // Entry 2 is the submenu, after "Copy results" and the separator; the pointer is checked
    // before it is followed.
    ASSERT_NE(system.shown[1].items[2].popup, nullptr);
    // The submenu is shorter than the menu the result shows for itself: it has Copy but not the
    // separator and Select All.
    EXPECT_EQ(Texts(system.shown[1].items[2].popup->GetItems()),
              std::vector<std::string>{"&Copy\tCtrl+C"});
}

// A command of a result's submenu acts on that result: Copy with nothing
// selected copies its whole text.
TEST(ContextMenu, AResultsSubmenuCopiesTheWholeResult) {
    CRecordingWindowSystem system;
    CProbeDialog dialog;
    dialog.m_result = "1.25";
    dialog.UpdateData(FALSE);
    // The result's submenu is the last entry of the dialog's menu, and Copy is the first entry in
    // it. Without a submenu the lambda returns 0, so nothing is chosen and the clipboard check
    // below fails instead of the test crashing.
    system.choose = [](const CMenu& menu) {
        const CMenu::Item& result = menu.GetItems().back();
        return result.popup != nullptr ? result.popup->GetMenuItemID(0) : 0u;
    };
    AskForTheMenu(dialog, &dialog);
    EXPECT_EQ(system.clipboard, "1.25");
    // From the result's own menu too.
    system.clipboard = "before";
    // Here Copy is entry 0 of the menu itself. The clipboard was reset just before, so the first
    // copy cannot satisfy the second check.
    system.choose = [](const CMenu& menu) { return menu.GetMenuItemID(0); };
    AskForTheMenu(dialog, dialog.GetDlgItem(kProbeResult));
    EXPECT_EQ(system.clipboard, "1.25");
}

TEST(ContextMenu, OfAResultOffersCopyAndSelectAll) {
    CRecordingWindowSystem system;
    CProbeDialog dialog;
    // The pointer's identity matters: it travels through WM_CONTEXTMENU, and BuildContextMenu
    // overrides compare it with the dialog to tell which menu is wanted.
    CWnd* result = dialog.GetDlgItem(kProbeResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetDlgCtrlID(), kProbeResult);
    EXPECT_EQ(result->GetParent(), &dialog);
    EXPECT_EQ(dialog.GetDlgItem(kProbeResult), result);  // the same object each time
    EXPECT_EQ(dialog.GetDlgItem(4711), nullptr);
    // Asked twice, with the result empty and then filled, so the two recorded menus differ only in
    // their greying.
    AskForTheMenu(dialog, result);
    dialog.SetDlgItemText(kProbeResult, "1.25");
    AskForTheMenu(dialog, result);
    ASSERT_EQ(system.shown.size(), 2u);
    // Copy (the whole text, nothing being selected) and Select All need a text.
    EXPECT_EQ(
        Texts(system.shown[0].items),
        (std::vector<std::string>{"&Copy\tCtrl+C (greyed)", "-", "Select &All\tCtrl+A (greyed)"}));
    EXPECT_EQ(Texts(system.shown[1].items),
              (std::vector<std::string>{"&Copy\tCtrl+C", "-", "Select &All\tCtrl+A"}));
    EXPECT_EQ(system.shown[1].items[0].id, ID_EDIT_COPY);
    EXPECT_EQ(system.shown[1].items[2].id, ID_EDIT_SELECT_ALL);
}

// An edit's menu: its editing commands, then the dialog's own entries.
// Without a window nothing is selected and nothing can be undone; Paste
// follows the clipboard, Select All the text.
TEST(ContextMenu, OfAnInputIsItsEditingCommandsThenTheDialogs) {
    CRecordingWindowSystem system;
    CProbeDialog dialog;
    AskForTheMenu(dialog, dialog.GetDlgItem(kProbeFirst));
    // Text and clipboard both change between the two requests, and just two entries react: Select
    // All to the text, Paste to the clipboard. Cut, Copy and Delete stay greyed because they need
    // a selection.
    dialog.SetDlgItemText(kProbeFirst, "12,5");
    system.clipboardHasText = true;
    AskForTheMenu(dialog, dialog.GetDlgItem(kProbeFirst));
    ASSERT_EQ(system.shown.size(), 2u);
    EXPECT_EQ(
        Texts(system.shown[0].items),
        (std::vector<std::string>{"&Undo\tCtrl+Z (greyed)", "-", "Cu&t\tCtrl+X (greyed)",
                                  "&Copy\tCtrl+C (greyed)", "&Paste\tCtrl+V (greyed)",
                                  "&Delete\tDel (greyed)", "-", "Select &All\tCtrl+A (greyed)", "-",
                                  "Copy &results (greyed)", "-", "R&esult (greyed)"}));
    EXPECT_EQ(Texts(system.shown[1].items),
              (std::vector<std::string>{"&Undo\tCtrl+Z (greyed)", "-", "Cu&t\tCtrl+X (greyed)",
                                        "&Copy\tCtrl+C (greyed)", "&Paste\tCtrl+V",
                                        "&Delete\tDel (greyed)", "-", "Select &All\tCtrl+A", "-",
                                        "Copy &results (greyed)", "-", "R&esult (greyed)"}));
    // Compared for equality, not by mask: the submenu entry carries MF_POPUP and MF_GRAYED and no
    // other flag.
    EXPECT_EQ(system.shown[1].items.back().flags, MF_POPUP | MF_GRAYED);
    std::vector<UINT> ids;
    // Collects the ids in menu order; separators have id 0, as does the submenu entry at the end.
    for (const CMenu::Item& item : system.shown[1].items) ids.push_back(static_cast<UINT>(item.id));
    EXPECT_EQ(ids, (std::vector<UINT>{ID_EDIT_UNDO, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
                                      ID_EDIT_CLEAR, 0, ID_EDIT_SELECT_ALL, 0, ID_EDIT_COPY_RESULTS,
                                      0, 0}));  // a submenu has no command of its own
}

// A derived dialog's entries for the dialog come after an edit's own, and
// its entries for the edit go where it puts them.
TEST(ContextMenu, OfAnInputInADerivedDialogHasTheDerivedEntriesOfBoth) {
    class CInputDialog : public CProbeDialog {
    protected:
        void BuildContextMenu(CMenu& menu, CWnd* pWnd) override {
            // The base goes first, so that the entries added below find its own already in place
            // and can be positioned relative to them.
            CProbeDialog::BuildContextMenu(menu, pWnd);
            // The hook runs once per window concerned: for the edit, for the dialog, and for each
            // result whose submenu is built. The IsEditItem test keeps "Input's own" out of the
            // results' submenus.
            if (pWnd == this) {
                // Appending here does not put the entry at the very end of the shown menu: the
                // results' submenus follow, after a separator of their own.
                menu.AppendMenu(MF_STRING, 0x8103, "Dialog's own");
            } else if (IsEditItem(pWnd->GetDlgCtrlID())) {
                menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, 0x8104, "Input's own");
            }
        }
    };
    CRecordingWindowSystem system;
    CInputDialog dialog;
    AskForTheMenu(dialog, dialog.GetDlgItem(kProbeSecond));
    ASSERT_EQ(system.shown.size(), 1u);
    const std::vector<std::string> texts = Texts(system.shown[0].items);
    // The twelve entries of the plain input menu plus one from each branch of the override. It is
    // an assertion because the checks below index from both ends.
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts.front(), "Input's own");
    EXPECT_EQ(texts[1], "&Undo\tCtrl+Z (greyed)");
    EXPECT_EQ((std::vector<std::string>(texts.end() - 5, texts.end())),
              (std::vector<std::string>{"-", "Copy &results (greyed)", "Dialog's own", "-",
                                        "R&esult (greyed)"}));
    EXPECT_TRUE(dialog.IsEditItem(kProbeFirst));
    EXPECT_FALSE(dialog.IsEditItem(kProbeResult));
    EXPECT_FALSE(dialog.IsEditItem(IDC_STATIC));
}

TEST(ContextMenu, WithoutResultsOrSystemMenuShowsNothing) {
    CRecordingWindowSystem system;
    CPlainDialog buttons(kProbeButtonsOnlyTemplate);
    // With no result to copy the menu stays empty, and an empty menu is not handed to the window
    // system at all.
    AskForTheMenu(buttons, &buttons);
    EXPECT_TRUE(system.shown.empty());
}

// How a feature above the class layer adds to the menu: override
// BuildContextMenu, let the base fill it, add entries, and handle their
// commands in the message map.
constexpr UINT kOwnCommand = 0x8101;
// Both commands arrive at the dialog's message map, whichever window the menu was for, so the two
// ids must differ from each other and from those already in use there.
constexpr UINT kResultCommand = 0x8102;

class CExtendedDialog : public CProbeDialog {
public:
    int m_own = 0;
    int m_resultCommands = 0;

protected:
    // The else branch takes any window other than the dialog. For a result, position 1 is directly
    // after Copy; for an edit it would be after Undo.
    void BuildContextMenu(CMenu& menu, CWnd* pWnd) override {
        CProbeDialog::BuildContextMenu(menu, pWnd);
        if (pWnd == this) {
            menu.AppendMenu(MF_STRING, kOwnCommand, "&Own entry...");
        } else {
            menu.InsertMenu(1, MF_BYPOSITION | MF_STRING, kResultCommand, "Copy as &something");
        }
    }
    afx_msg void OnOwn() { ++m_own; }
    afx_msg void OnResultCommand() { ++m_resultCommands; }

    DECLARE_MESSAGE_MAP()
};

// Names CProbeDialog as the base map, so commands without an entry here, such as kProbeCalculate,
// go on to the base class's handlers.
BEGIN_MESSAGE_MAP(CExtendedDialog, CProbeDialog)
    ON_COMMAND(kOwnCommand, OnOwn)
    ON_COMMAND(kResultCommand, OnResultCommand)
END_MESSAGE_MAP()

TEST(ContextMenu, ADerivedDialogAddsEntriesAndHandlesThem) {
    CRecordingWindowSystem system;
    CExtendedDialog dialog;
    // Position 1 is the derived entry in both menus: "Own entry" follows "Copy results", and "Copy
    // as something" follows Copy. One lambda therefore serves both requests.
    system.choose = [](const CMenu& menu) { return menu.GetMenuItemID(1); };
    AskForTheMenu(dialog, &dialog);
    AskForTheMenu(dialog, dialog.GetDlgItem(kProbeResult));
    ASSERT_EQ(system.shown.size(), 2u);
    EXPECT_EQ(Texts(system.shown[0].items),
              (std::vector<std::string>{"Copy &results (greyed)", "&Own entry...", "-",
                                        "R&esult (greyed)"}));
    // The result's submenu holds the derived entry for it too.
    ASSERT_NE(system.shown[0].items[3].popup, nullptr);
    EXPECT_EQ(Texts(system.shown[0].items[3].popup->GetItems()),
              (std::vector<std::string>{"&Copy\tCtrl+C (greyed)", "Copy as &something"}));
    EXPECT_EQ(Texts(system.shown[1].items),
              (std::vector<std::string>{"&Copy\tCtrl+C (greyed)", "Copy as &something", "-",
                                        "Select &All\tCtrl+A (greyed)"}));
    // One each: every choice reached its own handler exactly once, and neither triggered the
    // other's.
    EXPECT_EQ(dialog.m_own, 1);
    EXPECT_EQ(dialog.m_resultCommands, 1);
}

TEST(CopyResults, PutsNameTabTextLinesOnTheClipboard) {
    CRecordingWindowSystem system;
    CProbeDialog dialog;
    dialog.SetDlgItemText(kProbeFirst, "1000");
    dialog.SetDlgItemText(kProbeSecond, "800");
    // Runs the calculation as a click on the button would. The probe joins its two inputs with
    // "|", which gives the result 1000|800.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kProbeCalculate, BN_CLICKED));
    system.choose = [](const CMenu&) { return ID_EDIT_COPY_RESULTS; };
    AskForTheMenu(dialog, &dialog);
    // The label "Result :" names the result, without its closing " :".
    EXPECT_EQ(system.clipboard, "Result\t1000|800\n");
}

TEST(CopyResults, ListsEveryResultTopToBottomByItsLabel) {
    // Listed lower, upper, unlabelled in the template; the lower one's label
    // sits two units above it, the upper one's shows "&&" as "&".
    CDialog dialog(kProbeResultsTemplate);
    // Filled in template order, lower before upper, so that the expected text can only come from
    // sorting by position.
    dialog.SetDlgItemText(kProbeLower, "-1.#IND");
    dialog.SetDlgItemText(kProbeUpper, "1250.");
    // Texts are copied as they stand, "-1.#IND" included. A result with neither label nor text
    // still gets its line, which is then a lone tab.
    EXPECT_EQ(dialog.GetResultsText().Str(),
              "Upper & outer\t1250.\n"
              "Lower (Hz)\t-1.#IND\n"
              "\t\n");
    EXPECT_TRUE(dialog.IsResultItem(kProbeUnlabelled));
    EXPECT_FALSE(dialog.IsResultItem(IDCANCEL));
    EXPECT_FALSE(dialog.IsResultItem(IDC_STATIC));
}

TEST(CopyResults, IsEmptyWithoutResults) {
    CPlainDialog buttons(kProbeButtonsOnlyTemplate);
    // No results give an empty string, not an empty line.
    EXPECT_EQ(buttons.GetResultsText().Str(), "");
}

TEST(Note, WithoutAWindowIsDroppedAndLeavesTheTextAlone) {
    CProbeDialog dialog;
    dialog.SetDlgItemText(kProbeFirst, "2,5");
    // The note has nowhere to appear without a window; the point is that it does not end up in the
    // edit's text instead.
    dialog.SetDlgItemNote(kProbeFirst, "Read as 2.");
    CString text;
    dialog.GetDlgItemText(kProbeFirst, text);
    EXPECT_EQ(text.Str(), "2,5");
}

TEST(Clipboard, HoldsATextOnlyWhereTheWindowSystemSaysSo) {
    // Relies on earlier tests having uninstalled their window system, which the recorder's
    // destructor does. With none installed the answer is no, not a crash.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));  // no window system
    CRecordingWindowSystem system;
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    system.clipboardHasText = true;
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST(ClipboardDeathTest, KnowsOnlyText) {
    EXPECT_DEATH(IsClipboardFormatAvailable(2 /* CF_BITMAP */), "assertion failed");
}

TEST(FieldName, IsTheLabelWithoutItsClosingColon) {
    struct Case {
        const char* label;
        const char* name;
    };
    // The closing colon goes together with the white space around it, even a tab after it. Spaces
    // inside the name stay, such as the two before "(H)", and "&&" becomes the single "&" that is
    // seen on screen.
    const Case cases[] = {{"Diameter of winding (cm) :", "Diameter of winding (cm)"},
                          {"Q :", "Q"},
                          {"Upper && outer :", "Upper & outer"},
                          {"Inductance  (H) :\t", "Inductance  (H)"},
                          {"No colon", "No colon"},
                          {"", ""}};
    for (const Case& row : cases) {
        EXPECT_EQ(AfxFieldName(row.label), row.name) << row.label;
    }
}

TEST(MnemonicPrefix, IsResolvedAsAStaticControlShowsIt) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // An "&" is dropped and the character after it is kept, even when that is another "&". In
    // "&&&x" the first pair gives "&" and the third marks the x, leaving "&x". A single "&" at the
    // end vanishes, and two-byte characters on either side of one stay whole.
    const Case cases[] = {{"&About", "About"},
                          {"R && D", "R & D"},
                          {"end&", "end"},
                          {"&&&x", "&x"},
                          {"\xc2\xb5&\xc2\xb5", "\xc2\xb5\xc2\xb5"},
                          {"", ""}};
    for (const Case& row : cases) {
        EXPECT_EQ(AfxStripMnemonicPrefix(row.text), row.shown) << row.text;
    }
}

}  // namespace
