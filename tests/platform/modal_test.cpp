// Running a dialog modally: what DoModal returns, the owner while it runs,
// where the dialog opens, the first focus, the tab order, Enter and Escape.
#include "platform/qt/afxqt.h"
#include "platform/qt/dialogwindow.h"
#include "platform/qt/statictext.h"
#include "tests/platform/probe_dialog.h"
#include "tests/platform/qt_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Null if the id belongs to a control of another class. Callers that use the result directly rely
// on the probe template having a button with that id.
QPushButton* Button(CQtDialogWindow& window, int id) {
    return dynamic_cast<QPushButton*>(window.control(id));
}
// Null for a control that is not an edit; the focus tests use this to tell edits from buttons.
QLineEdit* Edit(CQtDialogWindow& window, int id) {
    return dynamic_cast<QLineEdit*>(window.control(id));
}

// --- What DoModal returns ----------------------------------------------------

TEST(DoModal, EscapeReturnsCancel) {
    CProbeDialog dialog;
    // RunModal calls the lambda while the dialog is running and returns what DoModal returned. The
    // key goes to the focused control, as a user's would, so its way from there to the dialog is
    // tested as well.
    const INT_PTR result = RunModal(dialog, [](CQtDialogWindow& window) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_cancels, 1);  // through OnCancel
}

TEST(DoModal, CloseButtonReturnsCancel) {
    CProbeDialog dialog;
    const INT_PTR result = RunModal(dialog, [](CQtDialogWindow& window) {
        // Inside a lambda the assertion leaves only the lambda, so it guards the click on the next
        // line but does not end the test.
        ASSERT_NE(Button(window, IDCANCEL), nullptr);
        QTest::mouseClick(Button(window, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_cancels, 1);
}

TEST(DoModal, AltF4ReachingTheDialogClosesItAsItsCloseBox) {
    // Where no window manager takes Alt+F4 for itself, the key reaches the
    // dialog through whichever control has the focus.
    CProbeDialog dialog;
    const INT_PTR result = RunModal(dialog, [](CQtDialogWindow& window) {
        QTest::keyClick(window.focusWidget(), Qt::Key_F4, Qt::AltModifier);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_cancels, 1);
}

TEST(DoModal, CloseBoxReturnsCancel) {
    CProbeDialog dialog;
    // Closing the Qt window must not bypass the dialog: the counter below shows that it goes
    // through OnCancel like the Close button and Escape.
    const INT_PTR result = RunModal(dialog, [](CQtDialogWindow& window) { window.close(); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_cancels, 1);
}

TEST(DoModal, ReturnsTheEndDialogValue) {
    CProbeDialog dialog;
    // The value is neither IDOK nor IDCANCEL, so it can reach the result only through EndDialog.
    dialog.m_onCalculate = [](CProbeDialog& self) { self.EndDialog(4711); };
    const INT_PTR result = RunModal(dialog, [](CQtDialogWindow& window) {
        QTest::mouseClick(Button(window, kProbeCalculate), Qt::LeftButton);
    });
    EXPECT_EQ(result, 4711);
    EXPECT_EQ(dialog.m_cancels, 0);
}

TEST(DoModal, EndDialogDuringInitialisationNeverShowsTheWindow) {
    CProbeDialog dialog;
    // Ends the dialog from its initialisation, before there has been any chance to show a window.
    dialog.m_onInit = [](CProbeDialog& self) { self.EndDialog(17); };
    bool shown = false;
    // Set up before DoModal, which does not return until the dialog has ended. It looks
    // repeatedly, so a window that came up even briefly would have its chance of being noticed.
    CModalWatcher watcher(
        IsWindowOf(&dialog), [&](QWidget*) { shown = true; }, CModalWatcher::Mode::Repeatedly);
    EXPECT_EQ(dialog.DoModal(), 17);
    EXPECT_FALSE(shown);
}

TEST(DoModal, CancelThatDoesNotEndKeepsTheDialogOpen) {
    // Closing is the dialog's decision: a cancel command that does not call
    // EndDialog leaves the window open.
    struct CStubborn : CProbeDialog {
        // Counts but does not call the base class, so nothing ends the dialog.
        void OnCancel() override { ++m_cancels; }
    };
    CStubborn dialog;
    const INT_PTR result = RunModal(dialog, [&](CQtDialogWindow& window) {
        // Escape and the close box each ask the dialog once, which makes two cancels, and the
        // window is still visible after both.
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        window.close();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(dialog.m_cancels, 2);
        // The override refuses every cancel, so only an explicit EndDialog lets DoModal return.
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

// --- The owner while a dialog runs --------------------------------------------

TEST(Owner, DisabledWhileTheDialogRunsAndEnabledAfter) {
    CProbeDialog outer;
    RunModal(outer, [&](CQtDialogWindow& outerWindow) {
        EXPECT_TRUE(outerWindow.isEnabled());
        CProbeDialog inner(&outer);
        // These start with the opposite of what is expected, so the test fails if the inner
        // callback never runs.
        bool ownerEnabledInside = true;
        bool innerEnabled = false;
        QWidget* innerParent = nullptr;
        RunModal(inner, [&](CQtDialogWindow& innerWindow) {
            ownerEnabledInside = outerWindow.isEnabled();
            innerEnabled = innerWindow.isEnabled();
            innerParent = innerWindow.parentWidget();
            QTest::keyClick(innerWindow.focusWidget(), Qt::Key_Escape);
        });
        // The owner's state was sampled inside the inner callback; by now the inner dialog has
        // closed and the owner is enabled again, as the last check here shows.
        EXPECT_FALSE(ownerEnabledInside);
        EXPECT_TRUE(innerEnabled);
        EXPECT_EQ(innerParent, &outerWindow);
        EXPECT_TRUE(outerWindow.isEnabled());
        // Ends the outer dialog; without it the outer DoModal would go on running.
        outer.EndDialog(IDCANCEL);
    });
}

TEST(Owner, StaysDisabledWhenItWasDisabledBefore) {
    CProbeDialog outer;
    RunModal(outer, [&](CQtDialogWindow& outerWindow) {
        // Disabled by the test itself, so that the inner dialog finds its owner already in that
        // state.
        outerWindow.setEnabled(false);
        CProbeDialog inner(&outer);
        bool innerEnabled = false;
        RunModal(inner, [&](CQtDialogWindow& innerWindow) {
            innerEnabled = innerWindow.isEnabled();
            QTest::keyClick(innerWindow.focusWidget(), Qt::Key_Escape);
        });
        // The inner window must be usable although its parent is disabled, and closing it must
        // restore the owner's earlier state instead of simply enabling it.
        EXPECT_TRUE(innerEnabled);
        EXPECT_FALSE(outerWindow.isEnabled());
        outerWindow.setEnabled(true);
        outer.EndDialog(IDCANCEL);
    });
}

// When a modal box it owns closes, the owner's focus goes back to the
// control that had it, with an edit's caret and selection as they were.
struct FocusBackCase {
    // Becomes the end of the test's name, so it must be unique among the rows and consist of
    // letters and digits only.
    const char* name;
    int focusId;
    int selectionStart;   // -1: only a caret
    int selectionLength;  // negative: made backwards, the caret at its start
    // The caret expected afterwards. It is also the caret set beforehand when the row has no
    // selection; otherwise the selection determines it.
    int cursor;
    bool messageBox;  // else a dialog
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const FocusBackCase& row, std::ostream* out) { *out << row.name; }

class FocusBack : public testing::TestWithParam<FocusBackCase> {};

TEST_P(FocusBack, ToTheControlThatHadItWithItsCaret) {
    const FocusBackCase& row = GetParam();
    CProbeDialog outer;
    outer.m_first = "1234";
    outer.m_second = "5678";
    QWidget* before = nullptr;
    QWidget* after = nullptr;
    // Values an edit does not report: -2 for the selection, because -1 is Qt's answer for "no
    // selection" and is expected in the caret rows.
    int cursor = -1, selectionStart = -2, selectionLength = -2;
    RunModal(outer, [&](CQtDialogWindow& window) {
        before = window.control(row.focusId);
        // The reason matters: a QLineEdit selects its whole text when it gets the focus by Tab,
        // but not by mouse. The caret or selection is set afterwards, with the focus already
        // there.
        before->setFocus(Qt::MouseFocusReason);
        if (auto* edit = Edit(window, row.focusId)) {
            if (row.selectionStart >= 0) {
                // A negative length selects towards the left: start 3 and length -2 in "1234"
                // select "23" and leave the caret at 1.
                edit->setSelection(row.selectionStart, row.selectionLength);
            } else {
                edit->setCursorPosition(row.cursor);
            }
        }
        if (row.messageBox) {
            // Must exist before AfxMessageBox, which blocks until the box is closed; the watcher
            // is what closes it.
            CModalWatcher box(IsMessageBox(), [](QWidget* widget) { widget->close(); });
            AfxMessageBox("a warning");
            // Shows that a box really opened. Otherwise the focus would be unchanged simply
            // because nothing had taken it.
            EXPECT_EQ(box.timesFired(), 1);
        } else {
            CProbeDialog inner(&outer);
            RunModal(inner, [&](CQtDialogWindow& innerWindow) {
                QTest::keyClick(innerWindow.focusWidget(), Qt::Key_Escape);
            });
        }
        // Read while the outer window still exists; after RunModal the two pointers are only
        // compared.
        after = window.focusWidget();
        if (auto* edit = Edit(window, row.focusId)) {
            cursor = edit->cursorPosition();
            selectionStart = edit->selectionStart();
            selectionLength = edit->selectionLength();
        }
        outer.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(after, before);
    // Only the edits have a caret and a selection; for the button rows the pointer comparison
    // above is the whole test.
    if (row.focusId == kProbeFirst || row.focusId == kProbeSecond) {
        EXPECT_EQ(cursor, row.cursor);
        // Qt reports a selection from its left end with a positive length, whichever way it was
        // made. Start 3 with length -2 is therefore expected as start 1, length 2. In the caret
        // rows the length is 0 and the start stays -1.
        const int expectedStart =
            row.selectionLength < 0 ? row.selectionStart + row.selectionLength : row.selectionStart;
        EXPECT_EQ(selectionStart, expectedStart);
        EXPECT_EQ(selectionLength, std::abs(row.selectionLength));
    }
}

// The empty first argument leaves out the instantiation's prefix, and the generator at the end
// names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    , FocusBack,
    testing::Values(
        FocusBackCase{"CaretInTheSecondEditAfterAMessageBox", kProbeSecond, -1, 0, 2, true},
        FocusBackCase{"SelectionAfterAMessageBox", kProbeSecond, 1, 2, 3, true},
        FocusBackCase{"SelectionMadeBackwardsAfterAMessageBox", kProbeFirst, 3, -2, 1, true},
        FocusBackCase{"ButtonAfterAMessageBox", IDCANCEL, -1, 0, 0, true},
        FocusBackCase{"CaretAfterADialog", kProbeSecond, -1, 0, 1, false},
        FocusBackCase{"ButtonAfterADialog", kProbeCalculate, -1, 0, 0, false}),
    [](const testing::TestParamInfo<FocusBackCase>& entry) {
        return std::string(entry.param.name);
    });

TEST(Owner, TheMainWindowOwnsADialogWithoutParent) {
    CWinApp app("Kalvex Probe");
    CProbeDialog mainWindow;
    // Makes this dialog the application's main window, which a dialog constructed without a parent
    // then takes as its owner.
    app.m_pMainWnd = &mainWindow;
    RunModal(mainWindow, [&](CQtDialogWindow& mainQt) {
        CProbeDialog form;  // constructed without a parent, like every form
        bool mainEnabledInside = true;
        QWidget* formParent = nullptr;
        RunModal(form, [&](CQtDialogWindow& formWindow) {
            // Sampled while the form is running. The form must behave as if the main window had
            // been passed to it: main window disabled, and parent of the form's window.
            mainEnabledInside = mainQt.isEnabled();
            formParent = formWindow.parentWidget();
            QTest::keyClick(formWindow.focusWidget(), Qt::Key_Escape);
        });
        EXPECT_FALSE(mainEnabledInside);
        EXPECT_EQ(formParent, &mainQt);
        EXPECT_TRUE(mainQt.isEnabled());
        mainWindow.EndDialog(IDCANCEL);
    });
    // The application object was declared first and outlives the dialog, so the pointer is cleared
    // before the dialog it refers to is destroyed.
    app.m_pMainWnd = nullptr;
}

// --- Windows of the program's own over a dialog ----------------------------------

TEST(QtWidget, IsTheDialogsWindowWhileItRunsAndNothingBeforeOrAfter) {
    CProbeDialog dialog;
    // Neither a dialog that is not running nor a null pointer has a window, and both give null.
    EXPECT_EQ(AfxQtWidgetOf(&dialog), nullptr);
    EXPECT_EQ(AfxQtWidgetOf(nullptr), nullptr);
    QWidget* inside = nullptr;
    CQtDialogWindow* live = nullptr;
    bool resultHasNone = false;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        live = &window;
        inside = AfxQtWidgetOf(&dialog);
        CWnd* result = dialog.GetDlgItem(kProbeResult);  // a control is no dialog
        // The first half makes sure that the control was found, so that a missing control does not
        // pass for one without a window.
        resultHasNone = result != nullptr && AfxQtWidgetOf(result) == nullptr;
        dialog.EndDialog(IDCANCEL);
    });
    // Compared after the window has closed, so both are used only as addresses.
    EXPECT_EQ(inside, live);
    EXPECT_TRUE(resultHasNone);
    EXPECT_EQ(AfxQtWidgetOf(&dialog), nullptr);
}

TEST(QtWidget, AWindowParentedToItWorksWhileTheDialogIsModalAndGoesWithIt) {
    CProbeDialog dialog;
    // A QPointer becomes null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<QWidget> tool;
    bool blocked = true;
    bool visible = false;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        // Qt::Window makes it a top-level window of its own although it has a parent; the parent
        // still owns and deletes it.
        tool = new QWidget(AfxQtWidgetOf(&dialog), Qt::Window);
        // Has to be shown before the check below, since a widget has no windowHandle until its
        // native window is created.
        tool->show();
        visible = tool->isVisible();
        // Qt blocks input to every window but the modal one and the windows
        // it is an ancestor of, transient ones included.
        blocked =
            !window.windowHandle()->isAncestorOf(tool->windowHandle(), QWindow::IncludeTransients);
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(visible);
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(tool.isNull());  // gone with the dialog's window
}

TEST(QtWidget, AWindowWithANativeHandleLeavesTheOwnersControlsInTheOwnersWindow) {
    // A window over a dialog that asks for its native handle (as centring
    // with the frame does) must not give the dialog's controls windows of
    // their own: those would take the mouse from one another.
    CProbeDialog outer;
    std::vector<QWidget*> nativeControls;
    RunModal(outer, [&](CQtDialogWindow& outerWindow) {
        CProbeDialog inner(&outer);
        RunModal(inner, [&](CQtDialogWindow& innerWindow) {
            // winId is called for its side effect: it makes Qt create the native handle. The
            // window below, which is not a dialog, does the same, so both kinds are covered.
            innerWindow.winId();
            innerWindow.dialog().EndDialog(IDCANCEL);
        });
        // Not deleted here; the outer window is its parent and takes it along.
        auto* tool = new QWidget(&outerWindow, Qt::Window);
        tool->winId();
        for (const CQtDialogWindow::Control& control : outerWindow.controls()) {
            // Qt sets this attribute on a widget that has a native window of its own. The controls
            // should have none and be drawn in the dialog's window.
            if (control.widget->testAttribute(Qt::WA_NativeWindow)) {
                nativeControls.push_back(control.widget);
            }
        }
        outer.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(nativeControls.empty()) << nativeControls.size() << " native controls";
}

// --- Where a dialog opens ----------------------------------------------------

QPoint CentreOf(const QRect& rect) {
    // Integer halves round down: left 10 and width 101 give 60. The checks that use this allow for
    // at least one pixel of rounding.
    return {rect.left() + rect.width() / 2, rect.top() + rect.height() / 2};
}

TEST(Centring, OverTheOwner) {
    CProbeDialog outer;
    RunModal(outer, [&](CQtDialogWindow& outerWindow) {
        // The owner away from the centre, so that centring on the screen
        // would be caught.
        outerWindow.move(outerWindow.pos() - QPoint(60, 40));
        CPlainDialog inner(kProbeLargeTemplate, &outer);  // larger than its owner
        QRect innerFrame;
        RunModal(inner, [&](CQtDialogWindow& innerWindow) {
            // Taken with the frame and while the window is open, because centring concerns the
            // whole window as it is seen on the screen.
            innerFrame = innerWindow.frameGeometry();
            innerWindow.dialog().EndDialog(IDCANCEL);
        });
        const QPoint offset = CentreOf(innerFrame) - CentreOf(outerWindow.frameGeometry());
        // One pixel of tolerance, because the halves of an odd and an even size cannot coincide
        // exactly.
        EXPECT_LE(std::abs(offset.x()), 1) << offset.x();
        EXPECT_LE(std::abs(offset.y()), 1) << offset.y();
        outer.EndDialog(IDCANCEL);
    });
}

TEST(Centring, OnTheScreenWithoutOwner) {
    CProbeDialog dialog;
    QRect frame;
    QRect client;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        // The frame includes title bar and borders and the client area does not; their difference
        // below gives the thickness of the frame.
        frame = window.frameGeometry();
        client = window.geometry();
        dialog.EndDialog(IDCANCEL);
    });
    // Without an owner nothing tells the frame's size before the window is
    // shown: the centre may be off by the width of the frame.
    const int frameWidth = std::max(client.left() - frame.left(), client.top() - frame.top());
    // The work area, not the full screen: space reserved by panels or a task bar does not count.
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = CentreOf(frame) - CentreOf(workArea);
    // With a 4 pixel border and a 30 pixel title bar the larger of the two is 30, so each centre
    // may be off by 31, the extra pixel being for rounding.
    EXPECT_LE(std::abs(offset.x()), frameWidth + 1) << offset.x();
    EXPECT_LE(std::abs(offset.y()), frameWidth + 1) << offset.y();
}

TEST(Centring, KeptOnTheScreenWhenTheOwnerIsNearItsEdge) {
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    CProbeDialog outer;
    RunModal(outer, [&](CQtDialogWindow& outerWindow) {
        // Puts the owner's top left corner near the bottom right of the work area, so most of it
        // lies outside. The inner dialog uses the same class, so plain centring would put it
        // outside as well.
        outerWindow.move(workArea.right() - 40, workArea.bottom() - 30);
        CProbeDialog inner(&outer);
        QRect innerFrame;
        RunModal(inner, [&](CQtDialogWindow& innerWindow) {
            innerFrame = innerWindow.frameGeometry();
            innerWindow.dialog().EndDialog(IDCANCEL);
        });
        // The whole frame has to be inside, not just the client area, so that title bar and edges
        // can be reached.
        EXPECT_TRUE(workArea.contains(innerFrame)) << innerFrame.x() << "," << innerFrame.y();
        outer.EndDialog(IDCANCEL);
    });
}

// --- Focus, tab order, Enter and Escape ---------------------------------------

TEST(Focus, FirstTabStopWhenTheDialogOpens) {
    struct Case {
        const char* name;
        UINT templateId;
        int firstTabStop;
    };
    // Two templates with a different order of controls, so that always focusing the first edit, or
    // always the default button, fails one of the rows.
    const Case cases[] = {{"inputs first", kProbeTemplate, kProbeFirst},
                          {"buttons first", kProbeButtonsFirstTemplate, kProbeCalculate}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CPlainDialog dialog(row.templateId);
        QWidget* focused = nullptr;
        QWidget* expected = nullptr;
        RunModal(dialog, [&](CQtDialogWindow& window) {
            focused = window.focusWidget();
            expected = window.control(row.firstTabStop);
            dialog.EndDialog(IDCANCEL);
        });
        EXPECT_NE(expected, nullptr);
        EXPECT_EQ(focused, expected);
    }
}

TEST(Focus, TabFollowsTheTemplatesTabStopsOnly) {
    CProbeDialog dialog;
    std::vector<QWidget*> forward;
    std::vector<QWidget*> backward;
    std::vector<QWidget*> expected;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        // A result to pass by, as after a calculation.
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        // If the result were empty, passing it by would prove little, so the calculation is
        // checked first.
        ASSERT_FALSE(window.GetItemText(kProbeResult).IsEmpty());
        // The two edits, "Calculate" and "Close" are the template's tab
        // stops, then round again; the result is none of them.
        expected = {window.control(kProbeFirst), window.control(kProbeSecond),
                    window.control(kProbeCalculate), window.control(IDCANCEL),
                    window.control(kProbeFirst)};
        // The first entry is the focus before any Tab. With the four that follow it makes five,
        // the last being the first control again.
        forward.push_back(window.focusWidget());
        for (int i = 1; i < 5; ++i) {
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            forward.push_back(window.focusWidget());
        }
        for (int i = 1; i < 5; ++i) {
            // Qt delivers Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier set.
            QTest::keyClick(window.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(window.focusWidget());
        }
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(forward, expected);
    // The way back starts from the control where the forward round ended, and that one is not
    // recorded again. So the expected list is reversed without its first entry: Close, Calculate,
    // second edit, first edit.
    const std::vector<QWidget*> expectedBack(expected.rbegin() + 1, expected.rend());
    EXPECT_EQ(backward, expectedBack);
}

TEST(Keys, EnterRunsTheDefaultButtonOrTheFocusedOne) {
    struct Case {
        const char* name;
        int focusId;
        int calculations;
        int cancels;
    };
    // clang-format off
    const Case cases[] = {
        {"in an edit", kProbeFirst, 1, 0},
        {"on the default button", kProbeCalculate, 1, 0},
        {"on a result", kProbeResult, 1, 0},
        {"on another button", IDCANCEL, 0, 1},
    };
    // clang-format on
    for (const Case& row : cases) {
        // Adds the row's name to any failure below, since the checks themselves show only numbers.
        SCOPED_TRACE(row.name);
        // Main and keypad Enter are different keys in Qt, and both have to work. Each gets a new
        // dialog, so the counters start afresh.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            CProbeDialog dialog;
            RunModal(dialog, [&](CQtDialogWindow& window) {
                QWidget* target = window.control(row.focusId);
                ASSERT_NE(target, nullptr);
                // Set directly and not by Tab, because a result can take the focus without being a
                // tab stop.
                target->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(target, key,
                                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                // On the Close button Enter has already ended the dialog. In the other rows it
                // only calculates, so the window is still open and must be ended here.
                if (window.isVisible()) dialog.EndDialog(IDOK);
            });
            EXPECT_EQ(dialog.m_calculations, row.calculations);
            EXPECT_EQ(dialog.m_cancels, row.cancels);
        }
    }
}

TEST(Keys, EscapeRunsOnCancelWhereverTheFocusIs) {
    for (int focusId : {kProbeFirst, kProbeCalculate, kProbeResult, IDCANCEL}) {
        SCOPED_TRACE(focusId);
        CProbeDialog dialog;
        const INT_PTR result = RunModal(dialog, [&](CQtDialogWindow& window) {
            window.control(focusId)->setFocus(Qt::OtherFocusReason);
            // No EndDialog follows: Escape alone has to bring DoModal back, from each of the four
            // controls.
            QTest::keyClick(window.control(focusId), Qt::Key_Escape);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(dialog.m_cancels, 1);
        // Escape on the focused "Calculate" button must not press it.
        EXPECT_EQ(dialog.m_calculations, 0);
    }
}

TEST(Keys, EnterInAnEditCalculatesWithTheTypedTexts) {
    CProbeDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        QTest::keyClicks(Edit(window, kProbeFirst), "3");
        QTest::keyClicks(Edit(window, kProbeSecond), "4");
        // Enter in the second edit has to read both edits as typed, including the one that still
        // has the focus.
        QTest::keyClick(Edit(window, kProbeSecond), Qt::Key_Return);
        // Read from the control while the window is open, which shows that the new result was also
        // displayed and not merely stored.
        EXPECT_EQ(dynamic_cast<CQtStaticText*>(window.control(kProbeResult))->controlText(),
                  QStringLiteral("3|4"));
        dialog.EndDialog(IDCANCEL);
    });
    // The member keeps the calculated value after the window has closed, even though the dialog
    // ended with IDCANCEL.
    EXPECT_EQ(dialog.m_result.Str(), "3|4");
}

}  // namespace
