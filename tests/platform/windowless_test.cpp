// The class layer without a window: data exchange with the control store,
// commands, closing, and where message boxes go.
#include "tests/platform/probe_dialog.h"

#include "tests/platform/megabyte_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

// Drives dialog objects that have no window. A test puts a text into a member or, with
// SetDlgItemText, into a control, moves it with UpdateData (FALSE loads members into controls,
// TRUE saves controls into members) or lets a command sent through SendMessage do so, and reads it
// back with GetDlgItemText. The Texts table feeds the byte-exact tests and the comparison of
// shared with copied texts. Message boxes go to the innermost living CMessageBoxRoute, so that
// object's lifetime decides what a test sees.
struct TextCase {
    const char* name;
    std::string text;
};

const std::vector<TextCase>& Texts() {
    // Built on the first call and then shared by the tests. The embedded NUL needs the explicit
    // length 3, as construction from a plain literal would stop after the 4, and the literal is
    // split because \0 followed directly by 2 would be read as the single octal escape \02.
    static const std::vector<TextCase> texts = {
        {"empty", ""},
        {"comma decimal", "12,5"},
        {"blanks kept", "  1e3  "},
        {"multi-byte UTF-8", "\xc2\xb5H \xe2\x82\xac \xf0\x9d\x84\x9e e\xcc\x81"},
        {"invalid UTF-8 bytes", "\xff\xfe\x80 1"},
        {"embedded NUL", std::string("4\0"
                                     "2",
                                     3)},
        {"line break", "1\r\n2"},
        {"one megabyte", Megabyte()},
    };
    return texts;
}

TEST(DataExchangeWithoutWindow, MemberToControlAndBackKeepsEveryByte) {
    for (const TextCase& row : Texts()) {
        SCOPED_TRACE(row.name);
        CProbeDialog dialog;
        dialog.m_first = row.text;
        dialog.UpdateData(FALSE);
        CString shown;
        dialog.GetDlgItemText(kProbeFirst, shown);
        EXPECT_EQ(shown.Str(), row.text);

        // Without emptying the member first, the check below would pass on the old text even if
        // saving did nothing.
        dialog.m_first.Empty();
        dialog.UpdateData(TRUE);
        EXPECT_EQ(dialog.m_first.Str(), row.text);
    }
}

TEST(DataExchangeWithoutWindow, ControlToMemberKeepsEveryByte) {
    for (const TextCase& row : Texts()) {
        SCOPED_TRACE(row.name);
        CProbeDialog dialog;
        dialog.SetDlgItemText(kProbeSecond, row.text);
        dialog.UpdateData(TRUE);
        EXPECT_EQ(dialog.m_second.Str(), row.text);
        EXPECT_EQ(dialog.m_first.Str(), "");  // the other field is untouched
    }
}

TEST(DataExchangeWithoutWindow, ControlsStartWithTheirTemplateTexts) {
    CProbeDialog dialog;
    CString text;
    dialog.GetDlgItemText(kProbeCalculate, text);
    EXPECT_EQ(text.Str(), "Calculate");
    dialog.GetDlgItemText(IDCANCEL, text);
    EXPECT_EQ(text.Str(), "Close");
    dialog.GetDlgItemText(kProbeResult, text);
    EXPECT_EQ(text.Str(), "");
}

TEST(DataExchangeWithoutWindow, LoadingOverwritesWhatTheControlHeld) {
    CProbeDialog dialog;
    dialog.SetDlgItemText(kProbeResult, "old");
    dialog.m_result = "new";
    dialog.UpdateData(FALSE);
    CString text;
    dialog.GetDlgItemText(kProbeResult, text);
    EXPECT_EQ(text.Str(), "new");
}

// Loading sets only the controls whose text differs, so that a control
// the user is editing is left as it is.
class CCountingDialog : public CProbeDialog {
public:
    std::vector<int> m_set;
    void SetDlgItemText(int nID, const CString& text) override {
        m_set.push_back(nID);
        CProbeDialog::SetDlgItemText(nID, text);
    }
};

TEST(DataExchangeWithoutWindow, LoadingLeavesAControlThatShowsTheTextAlone) {
    CCountingDialog dialog;
    dialog.UpdateData(FALSE);  // every member as empty as its control
    EXPECT_EQ(dialog.m_set, std::vector<int>{});
    dialog.m_first = "12";
    dialog.m_result = "r";
    dialog.UpdateData(FALSE);
    // m_second is still empty like its control, so its id is missing; the other two follow in the
    // order of the exchange.
    EXPECT_EQ(dialog.m_set, (std::vector<int>{kProbeFirst, kProbeResult}));
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.m_set.size(), 2u);
    dialog.m_result = "";
    dialog.UpdateData(FALSE);
    // Going from "r" back to empty counts as a difference, so the result is set a second time,
    // while the unchanged "12" is not.
    EXPECT_EQ(dialog.m_set, (std::vector<int>{kProbeFirst, kProbeResult, kProbeResult}));
}

// A dialog that binds one member to both edits: copying loads it into
// both and saves the second's text last.
class CTwiceBoundDialog : public CProbeDialog {
protected:
    // Calls CDialog's version and not CProbeDialog's, so the bindings below replace that class's
    // own and m_second has none.
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, kProbeFirst, m_first);
        DDX_Text(pDX, kProbeSecond, m_first);
        DDX_Text(pDX, kProbeResult, m_result);
    }
};

// What a caller that types, clicks and reads sees of a dialog.
template <class Dialog>
std::vector<std::string> TypeClickAndRead(bool share, const std::string& first,
                                          const std::string& second) {
    Dialog dialog;
    if (share) dialog.ShareTextsWithMembers();
    // Set before OnInitDialog, so the first read shows whether initialising brings a member's text
    // to its control.
    dialog.m_result = "initial";
    dialog.OnInitDialog();
    std::vector<std::string> seen;
    auto read = [&] {
        for (int id : {kProbeFirst, kProbeSecond, kProbeResult}) {
            CString text;
            dialog.GetDlgItemText(id, text);
            seen.push_back(text.Str());
        }
    };
    read();
    for (int round = 0; round < 3; ++round) {
        // The round number makes the first text differ from round to round. In round 1 the second
        // field is left alone, so it must still hold what the previous click left there.
        dialog.SetDlgItemText(kProbeFirst, first + std::to_string(round));
        if (round != 1) dialog.SetDlgItemText(kProbeSecond, second);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kProbeCalculate, BN_CLICKED));
        read();
        seen.push_back(dialog.m_first.Str() + "/" + dialog.m_second.Str() + "/" +
                       dialog.m_result.Str());
    }
    return seen;
}

TEST(DataExchangeWithoutWindow, SharedTextsShowWhatCopiesWould) {
    for (const TextCase& row : Texts()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TypeClickAndRead<CProbeDialog>(true, row.text, "x"),
                  TypeClickAndRead<CProbeDialog>(false, row.text, "x"));
        EXPECT_EQ(TypeClickAndRead<CTwiceBoundDialog>(true, row.text, "x"),
                  TypeClickAndRead<CTwiceBoundDialog>(false, row.text, "x"));
    }
    // Entries 0 to 2 are the read after OnInitDialog, and a round adds three controls and one line
    // of members: round 0 fills 3 to 6, round 1 starts at 7. Index 9 is therefore the result of
    // round 1, with the "b" kept from round 0. A fixed value also catches both runs being equally
    // wrong.
    EXPECT_EQ(TypeClickAndRead<CProbeDialog>(true, "a", "b")[9], "a1|b");
}

TEST(DataExchangeWithoutWindow, SharingMakesTheMemberTheControlsText) {
    CProbeDialog dialog;
    dialog.ShareTextsWithMembers();
    dialog.m_first = "typed";
    dialog.UpdateData(FALSE);
    // Compares addresses, not texts: the store must hand out the member itself rather than a copy
    // of it.
    EXPECT_EQ(dialog.GetStoredText(kProbeFirst), &dialog.m_first);
    CString text;
    dialog.GetDlgItemText(kProbeFirst, text);
    EXPECT_EQ(text.Str(), "typed");
    EXPECT_EQ(dialog.GetStoredText(kProbeCalculate)->Str(), "Calculate");
    EXPECT_EQ(dialog.GetStoredText(12345), nullptr);
}

TEST(DialogWithoutWindow, CommandsRunTheirHandlers) {
    CProbeDialog dialog;
    dialog.OnInitDialog();
    dialog.SetDlgItemText(kProbeFirst, "a");
    dialog.SetDlgItemText(kProbeSecond, "b");
    // MAKEWPARAM puts the control id in the low word and the notification code in the high word.
    // The test calls no UpdateData, so the command's path has to fetch the typed texts and bring
    // the result back to its control.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kProbeCalculate, BN_CLICKED));
    EXPECT_EQ(dialog.m_calculations, 1);
    CString result;
    dialog.GetDlgItemText(kProbeResult, result);
    EXPECT_EQ(result.Str(), "a|b");
}

TEST(DialogWithoutWindow, CancelAndCloseEndWithTheCancelResult) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
    };
    // clang-format off
    const Case cases[] = {
        {"cancel command", WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)},
        {"close message", WM_CLOSE, 0},
        {"close from the system menu", WM_SYSCOMMAND, SC_CLOSE},
    };
    // clang-format on
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CProbeDialog dialog;
        dialog.SendMessage(row.message, row.wParam);
        // Exactly one cancel per message: a close that is passed on as a cancel command must not
        // run the handler twice.
        EXPECT_EQ(dialog.m_cancels, 1);
        EXPECT_EQ(dialog.GetModalResult(), IDCANCEL);
    }
}

TEST(DialogWithoutWindow, EndDialogKeepsItsValue) {
    CProbeDialog dialog;
    dialog.EndDialog(4711);
    EXPECT_EQ(dialog.GetModalResult(), 4711);
}

using DialogWithoutWindowDeathTest = testing::Test;

TEST_F(DialogWithoutWindowDeathTest, DoModalWithoutWindowSystemFailsLoudly) {
    ASSERT_EQ(AfxGetWindowSystem(), nullptr);
    // The block runs in a child process, so its abort does not end the test run; the text is a
    // pattern searched for in what the child writes to the error stream.
    EXPECT_DEATH(
        {
            CProbeDialog dialog;
            dialog.DoModal();
        },
        "assertion failed: system != nullptr");
}

TEST_F(DialogWithoutWindowDeathTest, UnknownControlFailsLoudly) {
    EXPECT_DEATH(
        {
            CProbeDialog dialog;
            CString text;
            dialog.GetDlgItemText(4242, text);
        },
        "assertion failed");
}

TEST_F(DialogWithoutWindowDeathTest, AMessageNoControlTakesFailsLoudly) {
    EXPECT_DEATH(
        {
            CProbeDialog dialog;
            dialog.SendDlgItemMessage(kProbeFirst, 0x0400 /* WM_USER */);
        },
        "assertion failed: IsControlMessage\\(message\\)");
}

TEST_F(DialogWithoutWindowDeathTest, MessageBoxWithNowhereToGoFailsLoudly) {
    EXPECT_DEATH(AfxMessageBox("x", MB_OK | MB_ICONINFORMATION),
                 "assertion failed: g_windowSystem != nullptr");
}

struct ShownBox {
    std::string text;
    std::string caption;
    UINT type;
};

TEST(MessageBoxRoute, GetsTextCaptionAndType) {
    std::vector<ShownBox> shown;
    CMessageBoxRoute route([&](const CString& text, const CString& caption, UINT type) {
        shown.push_back({text.Str(), caption.Str(), type});
        return IDOK;
    });
    // The value returned by the lambda comes back as the answer to the box, here IDOK; the line
    // break and the blank after it have to arrive unchanged.
    EXPECT_EQ(AfxMessageBox("line 1\n line 2", MB_OK | MB_ICONINFORMATION), IDOK);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "line 1\n line 2");
    EXPECT_EQ(shown[0].type, MB_OK | MB_ICONINFORMATION);
    // No application object: the program file's name without its extension.
    EXPECT_EQ(shown[0].caption, std::filesystem::path(program_invocation_name).stem().string());
}

TEST(MessageBoxRoute, CaptionIsTheApplicationsName) {
    std::vector<ShownBox> shown;
    CMessageBoxRoute route([&](const CString& text, const CString& caption, UINT type) {
        shown.push_back({text.Str(), caption.Str(), type});
        return IDOK;
    });
    {
        // The inner block ends the application object before the second box, which then has to
        // fall back to the program's file name. The route lives through both.
        CWinApp app("Kalvex Probe");
        AfxMessageBox("with an application");
    }
    AfxMessageBox("without one");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Kalvex Probe");
    EXPECT_EQ(shown[1].caption, std::filesystem::path(program_invocation_name).stem().string());
}

TEST(MessageBoxRoute, InnermostRouteWinsAndOuterComesBack) {
    std::vector<std::string> outer;
    std::vector<std::string> inner;
    CMessageBoxRoute outerRoute([&](const CString& text, const CString&, UINT) {
        outer.push_back(text.Str());
        return IDOK;
    });
    {
        // Takes over while it lives; its destructor at the end of the block gives the boxes back
        // to outerRoute.
        CMessageBoxRoute innerRoute([&](const CString& text, const CString&, UINT) {
            inner.push_back(text.Str());
            return IDOK;
        });
        AfxMessageBox("first");
    }
    AfxMessageBox("second");
    EXPECT_EQ(inner, std::vector<std::string>{"first"});
    EXPECT_EQ(outer, std::vector<std::string>{"second"});
}

// Two threads with a route each, alive at the same time: each box goes to
// its own thread's route, whichever route came last.
TEST(MessageBoxRoute, EachThreadHearsItsOwnBoxes) {
    std::vector<std::string> here;
    std::vector<std::string> there;
    CMessageBoxRoute route([&](const CString& text, const CString&, UINT) {
        here.push_back(text.Str());
        return IDOK;
    });
    std::promise<void> otherRouteLives;
    std::promise<void> hereShown;
    std::thread other([&] {
        CMessageBoxRoute otherRoute([&](const CString& text, const CString&, UINT) {
            there.push_back(text.Str());
            return IDOK;
        });
        otherRouteLives.set_value();
        hereShown.get_future().wait();
        AfxMessageBox("there");
    });
    otherRouteLives.get_future().wait();
    AfxMessageBox("here");
    hereShown.set_value();
    other.join();
    EXPECT_EQ(here, std::vector<std::string>{"here"});
    EXPECT_EQ(there, std::vector<std::string>{"there"});
}

}  // namespace
