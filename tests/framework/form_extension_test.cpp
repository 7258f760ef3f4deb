// Form extensions: what an installed extension adds to every form's context
// menus, how its commands reach it, and that it hears of every Calculate
// once the results are in the form's controls. Form 142 (one result, the
// inductance) stands for every form; no window is needed.
#include "forms/registry.h"
#include "framework/formextension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The tests put a form between two doubles: a recorder installed as the window system, which keeps
// the items of each menu and answers with a chosen ID, and a probe extension, which adds entries
// and logs what reaches it. Messages sent to the form drive it, and SendMessage returns only once
// they are handled, so the logs can be read on the next line. Both doubles install themselves when
// constructed and withdraw when destroyed, so their scope decides which menus and calculations
// they see.
constexpr UINT kFormEntry = 0x8F01;
constexpr UINT kResultEntry = 0x8F02;

// Adds one entry to the form's menu and one to a result's, and records
// what reaches it.
class CProbeExtension final : public CFormExtension {
public:
    // The raw address is registered, so the object must stay where it is while installed; hence
    // the deleted copies and the removal in the destructor.
    CProbeExtension() { AddFormExtension(this); }
    ~CProbeExtension() override { RemoveFormExtension(this); }
    CProbeExtension(const CProbeExtension&) = delete;
    CProbeExtension& operator=(const CProbeExtension&) = delete;

    void BuildContextMenu(CCalcForm& form, CMenu& menu, CWnd* pWnd) override {
        if (pWnd == &form) {
            menu.AppendMenu(MF_STRING, kFormEntry, "&Probe...");
        } else if (form.IsResultItem(pWnd->GetDlgCtrlID())) {
            // Position 1 makes this the second item, whatever follows it; the form's entry above
            // is appended instead, and so lands behind what the menu holds at the time of the
            // call.
            menu.InsertMenu(1, MF_BYPOSITION | MF_STRING, kResultEntry, "Probe &result");
        }
    }
    BOOL OnCommand(CCalcForm& form, UINT nID) override {
        // A foreign ID is neither logged nor claimed, which the test for an empty command list
        // relies on.
        if (nID != kFormEntry && nID != kResultEntry) {
            return FALSE;
        }
        commands.push_back({&form, nID});
        return TRUE;
    }
    void OnCalculated(CCalcForm& form) override {
        CString shown;
        form.GetDlgItemText(IDC_INDUCTANCE, shown);
        resultsSeen.push_back(shown.Str());
    }

    struct Command {
        CCalcForm* form;
        UINT id;
    };
    std::vector<Command> commands;
    std::vector<std::string> resultsSeen;
};

// Shows no menu but records its items, and chooses the one it is told to.
class CMenuRecorder final : public CWindowSystem {
public:
    // The destructor sets null and does not restore an earlier window system, so two recorders
    // must not overlap.
    CMenuRecorder() { AfxSetWindowSystem(this); }
    ~CMenuRecorder() override { AfxSetWindowSystem(nullptr); }
    CMenuRecorder(const CMenuRecorder&) = delete;
    CMenuRecorder& operator=(const CMenuRecorder&) = delete;

    INT_PTR RunModalDialog(CDialog&, CWnd*) override { return -1; }
    int MessageBox(const CString&, const CString&, UINT) override { return IDOK; }
    UINT TrackPopupMenu(const CMenu& menu, CPoint, CWnd*) override {
        lastItems.clear();
        for (const CMenu::Item& item : menu.GetItems()) {
            lastItems.push_back(item.flags == MF_SEPARATOR ? "-" : item.text.Str());
        }
        // The result is the ID of the chosen command, 0 meaning a menu dismissed without a choice.
        // The choice stays set until a test changes it, so it applies to every later menu too.
        return choice;
    }
    void SetClipboardText(const CString& text) override { clipboard = text.Str(); }

    std::vector<std::string> lastItems;
    UINT choice = 0;
    std::string clipboard;
};

std::unique_ptr<CCalcForm> Form142() {
    const FormInfo* info = FindForm(142);
    EXPECT_NE(info, nullptr);
    return info->create();
}

void AskForTheMenu(CCalcForm& form, CWnd* of) {
    // WPARAM carries the window the menu is asked for, LPARAM the position: x 10 in the low word,
    // y 20 in the high word.
    form.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(of), MAKELPARAM(10, 20));
}

void PressCalculate(CCalcForm& form) {
    form.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED));
}

TEST(FormExtension, AddsItsEntriesAfterTheFormsOwnAndGetsTheirCommands) {
    CMenuRecorder windows;
    std::unique_ptr<CCalcForm> form = Form142();
    CWnd* result = form->GetDlgItem(IDC_INDUCTANCE);
    ASSERT_NE(result, nullptr);

    // Both menus are taken before the probe exists and with choice still 0, so they serve as the
    // baseline and send no command.
    AskForTheMenu(*form, form.get());
    const std::vector<std::string> plainFormMenu = windows.lastItems;
    AskForTheMenu(*form, result);
    const std::vector<std::string> plainResultMenu = windows.lastItems;

    CProbeExtension extension;
    windows.choice = kFormEntry;
    AskForTheMenu(*form, form.get());
    // After the form's own entries, before the results' submenus.
    std::vector<std::string> expected = plainFormMenu;
    expected.insert(expected.begin() + 1, "&Probe...");
    EXPECT_EQ(windows.lastItems, expected);

    windows.choice = kResultEntry;
    AskForTheMenu(*form, result);
    expected = plainResultMenu;
    expected.insert(expected.begin() + 1, "Probe &result");
    EXPECT_EQ(windows.lastItems, expected);

    // The size is asserted because the lines below index the list. Four menus were opened, but
    // only the last two had a choice set.
    ASSERT_EQ(extension.commands.size(), 2u);
    EXPECT_EQ(extension.commands[0].form, form.get());
    EXPECT_EQ(extension.commands[0].id, kFormEntry);
    EXPECT_EQ(extension.commands[1].id, kResultEntry);
}

TEST(FormExtension, LeavesTheFormsOwnCommandsAndOthersAlone) {
    CMenuRecorder windows;
    CProbeExtension extension;
    std::unique_ptr<CCalcForm> form = Form142();
    form->SetDlgItemText(IDC_DIAMETER, "1");
    form->SetDlgItemText(IDC_LENGTH, "2");
    form->SetDlgItemText(IDC_WINDINGS, "10");
    PressCalculate(*form);

    windows.choice = ID_EDIT_COPY_RESULTS;
    AskForTheMenu(*form, form.get());
    EXPECT_NE(windows.clipboard.find("\t246.740111875937\n"), std::string::npos)
        << windows.clipboard;
    form->SendMessage(WM_COMMAND, MAKEWPARAM(0x8F7F, BN_CLICKED));  // nobody's command
    EXPECT_TRUE(extension.commands.empty());
}

TEST(FormExtension, HearsOfEveryCalculateWithTheResultsInTheControls) {
    CProbeExtension extension;
    std::unique_ptr<CCalcForm> form = Form142();
    form->SetDlgItemText(IDC_DIAMETER, "1");
    form->SetDlgItemText(IDC_LENGTH, "2");
    form->SetDlgItemText(IDC_WINDINGS, "10");
    PressCalculate(*form);
    form->SetDlgItemText(IDC_LENGTH, "1");
    // Shortening the length from 2 to 1 makes the result about four times as large, so a text left
    // over from the first run would show up as a wrong second entry.
    PressCalculate(*form);
    EXPECT_EQ(extension.resultsSeen,
              (std::vector<std::string>{"246.740111875937", "986.960447503747"}));
}

TEST(FormExtension, OnceRemovedIsNotAskedAnyMore) {
    CMenuRecorder windows;
    std::unique_ptr<CCalcForm> form = Form142();
    std::vector<std::string> withExtension;
    {
        // The end of this block unregisters the probe while the form lives on, so the same form is
        // asked with and without it.
        CProbeExtension extension;
        AskForTheMenu(*form, form.get());
        withExtension = windows.lastItems;
    }
    AskForTheMenu(*form, form.get());
    EXPECT_EQ(withExtension.size(), windows.lastItems.size() + 1);
    PressCalculate(*form);  // would reach a removed extension
}

}  // namespace
