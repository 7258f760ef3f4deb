// Edits with a live window: their context menu is the dialog's, for the
// edit, with the class library's editing commands; they send EN_CHANGE for
// every change of their text; they answer the editing messages; and an edit
// or a result shows a note.
#include "platform/qt/dialogwindow.h"
#include "platform/qt/editcontrol.h"
#include "platform/qt/statictext.h"
#include "tests/platform/probe_dialog.h"
#include "tests/platform/qt_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records what reaches it instead of showing a menu: WM_CONTEXTMENU and the
// texts its first edit had at each EN_CHANGE.
class CRecordingDialog : public CProbeDialog {
public:
    // What one WM_CONTEXTMENU carried, copied out so that a test can check it after the modal run
    // has ended.
    struct Request {
        bool ofDialog;
        int id;  // the control's, when not the dialog's
        CPoint point;
    };
    std::vector<Request> requests;
    std::vector<std::string> firstTexts;
    // Counted only to show that changes to the first edit send nothing in the name of the second.
    int secondChanges = 0;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point) {
        // The message may name the dialog itself or one of its direct children; any other window
        // is a mistake in the routing.
        ASSERT(pWnd == this || pWnd->GetParent() == this);
        requests.push_back({pWnd == this, pWnd->GetDlgCtrlID(), point});
    }
    afx_msg void OnFirstChanged() {
        CString text;
        // Read while the notification is being handled, so each entry shows that the edit already
        // held its new text when EN_CHANGE arrived.
        GetDlgItemText(kProbeFirst, text);
        firstTexts.push_back(text.Str());
    }
    afx_msg void OnSecondChanged() { ++secondChanges; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingDialog, CProbeDialog)
    ON_WM_CONTEXTMENU()
    ON_EN_CHANGE(kProbeFirst, OnFirstChanged)
    ON_EN_CHANGE(kProbeSecond, OnSecondChanged)
END_MESSAGE_MAP()

CQtEdit* EditOf(CQtDialogWindow& window, int id) {
    // Null when the control is not an edit, so a test that asserts on the result also checks the
    // control's class.
    return dynamic_cast<CQtEdit*>(window.control(id));
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

TEST(EditContextMenu, RightClickShiftF10AndTheMenuKeyNameTheEdit) {
    CRecordingDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        CQtEdit* edit = EditOf(window, kProbeSecond);
        ASSERT_NE(edit, nullptr);
        const QPoint inside(5, 4);
        // sendEvent delivers at once, before it returns, so the event can live on the stack. It
        // carries the position both in the edit and on the screen.
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, edit->mapToGlobal(inside));
        QApplication::sendEvent(edit, &click);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
        // The menu key arrives as a context menu event with the Keyboard reason, unlike Shift+F10
        // above, which is sent as an ordinary key press.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, inside, edit->mapToGlobal(inside));
        QApplication::sendEvent(edit, &menuKey);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no menu of Qt's own
        window.dialog().EndDialog(IDCANCEL);
    });
    // One request for each of the three ways, in the order they were tried. The count is asserted
    // because the last check reads the first element.
    ASSERT_EQ(dialog.requests.size(), 3u);
    for (const CRecordingDialog::Request& request : dialog.requests) {
        EXPECT_FALSE(request.ofDialog);
        EXPECT_EQ(request.id, kProbeSecond);
    }
    // Where the window stands on the screen is not fixed, so the click's point is only required to
    // differ from the origin.
    EXPECT_NE(dialog.requests[0].point, CPoint(0, 0));
}

// Runs a probe dialog, types `typed` into edit `id`, selects from `from` to
// `to` (EM_SETSEL) unless `from` is -1, and then runs `action` on the edit.
void WithTypedEdit(int id, const char* typed, int from, int to,
                   const std::function<void(CProbeDialog&, CQtEdit*)>& action) {
    CProbeDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        CQtEdit* edit = EditOf(window, id);
        edit->setFocus(Qt::TabFocusReason);
        // Typed by key events instead of set as a text, because only typing leaves something to
        // undo; QLineEdit's setText clears the undo history.
        QTest::keyClicks(edit, typed);
        // A `to` of -1 reaches to the end of the text, so 0 and -1 select everything. Sent after
        // the typing, which would otherwise replace the selection.
        if (from >= 0) dialog.SendDlgItemMessage(id, EM_SETSEL, from, to);
        // The action has to run in here, while the dialog is open; the edit pointer must not be
        // kept beyond it.
        action(dialog, edit);
        window.dialog().EndDialog(IDCANCEL);
    });
}

// The edit's context menu by Shift+F10.
MenuItems EditMenuOf(
    CQtEdit* edit,
    const std::function<bool(const QString&)>& choose = [](const QString&) { return false; }) {
    // The default `choose` refuses every item, so a caller that only wants to see the menu
    // triggers no command.
    return UseMenu([&] { QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier); }, choose);
}

// A state of the edit and the clipboard, with the whole menu expected for it: item texts, order
// and which items are enabled.
struct MenuStateCase {
    const char* name;
    const char* typed;  // into the first edit
    int selectFrom;     // then EM_SETSEL from, to; -1: nothing selected
    int selectTo;
    const char* clipboard;  // nullptr: an empty clipboard
    MenuItems expected;
};

// Cut, Copy and Delete share one flag because all three need a selection. The last two items
// concern the result and are expected grey in each case, as nothing is calculated there.
MenuItems EditMenu(bool undo, bool selection, bool paste, bool selectAll) {
    return {{QStringLiteral("&Undo\tCtrl+Z"), undo},
            {QStringLiteral("Cu&t\tCtrl+X"), selection},
            {QStringLiteral("&Copy\tCtrl+C"), selection},
            {QStringLiteral("&Paste\tCtrl+V"), paste},
            {QStringLiteral("&Delete\tDel"), selection},
            {QStringLiteral("Select &All\tCtrl+A"), selectAll},
            {QStringLiteral("Copy &results"), false},
            {QStringLiteral("R&esult"), false}};  // the result's submenu
}

TEST(EditContextMenu, GreysTheCommandsAsTheEditAndTheClipboardAre) {
    // clang-format off
    const MenuStateCase cases[] = {
        {"untouched and an empty clipboard", "", -1, -1, nullptr,
         EditMenu(false, false, false, false)},
        {"typed, nothing selected", "12,5", -1, -1, "x", EditMenu(true, false, true, true)},
        {"typed, part selected", "12,5", 1, 3, nullptr, EditMenu(true, true, false, true)},
        {"typed, all selected", "4k7", 0, -1, "x", EditMenu(true, true, true, true)},
    };
    // clang-format on
    for (const MenuStateCase& row : cases) {
        SCOPED_TRACE(row.name);
        WithTypedEdit(
            kProbeFirst, row.typed, row.selectFrom, row.selectTo,
            [&](CProbeDialog&, CQtEdit* edit) {
                // The clipboard is shared by all tests of the process, so each row sets or clears
                // it itself, just before the menu opens.
                if (row.clipboard) {
                    QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
                } else {
                    QGuiApplication::clipboard()->clear();
                }
                EXPECT_EQ(EditMenuOf(edit), row.expected);
            });
    }
}

// One command and what it must leave behind in both places. Positions count characters from 0, so
// 2 to 4 in "12,5" is ",5": Cut leaves "12", and Paste gives "12before".
struct CommandCase {
    const char* name;
    const char* typed;
    int selectFrom;
    int selectTo;
    const char* command;    // the item chosen, without "&" and shortcut
    const char* text;       // the edit's text afterwards
    const char* clipboard;  // afterwards
};

TEST(EditContextMenu, EachCommandActsOnTheEdit) {
    // clang-format off
    const CommandCase cases[] = {
        {"Undo takes the typing back", "12,5", -1, -1, "Undo", "", "before"},
        {"Cut", "12,5", 2, 4, "Cut", "12", ",5"},
        {"Copy", "12,5", 0, 2, "Copy", "12,5", "12"},
        {"Paste over the selection", "12,5", 2, 4, "Paste", "12before", "before"},
        {"Delete takes the selection only", "12,5", 0, 1, "Delete", "2,5", "before"},
    };
    // clang-format on
    for (const CommandCase& row : cases) {
        SCOPED_TRACE(row.name);
        WithTypedEdit(kProbeFirst, row.typed, row.selectFrom, row.selectTo,
                      [&](CProbeDialog&, CQtEdit* edit) {
                          // A known text gives Paste something to insert and shows whether Undo or
                          // Delete touched the clipboard, which they must not.
                          QGuiApplication::clipboard()->setText(QStringLiteral("before"));
                          const QString command = QString::fromUtf8(row.command);
                          EditMenuOf(edit,
                                     [&](const QString& item) { return Bare(item) == command; });
                          EXPECT_EQ(edit->text(), QString::fromUtf8(row.text));
                          EXPECT_EQ(Clipboard(), QString::fromUtf8(row.clipboard));
                      });
    }
}

TEST(EditContextMenu, SelectAllSelectsTheWholeText) {
    // Nothing is selected beforehand, so the selection found afterwards can only come from the
    // command.
    WithTypedEdit(kProbeSecond, "2k5", -1, -1, [&](CProbeDialog&, CQtEdit* edit) {
        EditMenuOf(edit, Named(QStringLiteral("Select &All\tCtrl+A")));
        EXPECT_EQ(edit->selectedText(), QStringLiteral("2k5"));
    });
}

TEST(EnChange, IsSentForEveryChangeOfAnEditsTextAndNoOther) {
    CRecordingDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        CQtEdit* edit = EditOf(window, kProbeFirst);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, "2,5");
        QTest::keyClick(edit, Qt::Key_Backspace);
        dialog.SetDlgItemText(kProbeFirst, "7");
        // The member is given the text that the edit already shows, so the transfer below has
        // nothing to change in the first edit.
        dialog.m_first = "7";
        dialog.UpdateData(FALSE);               // the same text: the edit is left alone
        QTest::keyClick(edit, Qt::Key_Return);  // Calculate writes only the result
        window.dialog().EndDialog(IDCANCEL);
    });
    // Three keys give three entries, Backspace the fourth and SetDlgItemText the fifth. Replacing
    // the text sends one notification, without an empty text in between, and neither UpdateData
    // nor Return adds another.
    EXPECT_EQ(dialog.firstTexts, (std::vector<std::string>{"2", "2,", "2,5", "2,", "7"}));
    EXPECT_EQ(dialog.secondChanges, 0);
}

TEST(EditMessages, ReplaceSelReplacesTheSelectionAsAnEditUndoTakesBack) {
    CProbeDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        CQtEdit* edit = EditOf(window, kProbeFirst);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, "2,5");
        dialog.SendDlgItemMessage(kProbeFirst, EM_SETSEL, 0, -1);
        // The TRUE asks for a change that can be undone; the text travels as a pointer in the
        // LPARAM.
        dialog.SendDlgItemMessage(kProbeFirst, EM_REPLACESEL, TRUE,
                                  reinterpret_cast<LPARAM>("2.5"));
        EXPECT_EQ(edit->text(), QStringLiteral("2.5"));
        EXPECT_EQ(dialog.SendDlgItemMessage(kProbeFirst, EM_CANUNDO), TRUE);
        // A single undo has to bring back the old text, although the replacement both removed and
        // inserted characters.
        dialog.SendDlgItemMessage(kProbeFirst, EM_UNDO);
        EXPECT_EQ(edit->text(), QStringLiteral("2,5"));

        // Without undo, and into the middle: "2,5" -> "2\u00b5,5" at the caret.
        dialog.SendDlgItemMessage(kProbeFirst, EM_SETSEL, 1, 1);
        // The two bytes are one character in UTF-8, so the caret moves from 1 to 2 and not to 3.
        dialog.SendDlgItemMessage(kProbeFirst, EM_REPLACESEL, FALSE,
                                  reinterpret_cast<LPARAM>("\xc2\xb5"));
        EXPECT_EQ(edit->text(), QStringLiteral("2\u00b5,5"));
        EXPECT_EQ(edit->cursorPosition(), 2);
        // The typing could still be undone before this, so a replacement sent with FALSE must also
        // discard the earlier history.
        EXPECT_EQ(dialog.SendDlgItemMessage(kProbeFirst, EM_CANUNDO), FALSE);
        window.dialog().EndDialog(IDCANCEL);
    });
}

// A message that no control takes stops the program, as every call the
// layer does not support does, instead of answering 0.
TEST(EditMessagesDeathTest, AMessageNoControlTakesFailsLoudly) {
    // The statement runs in a child process, which is why the dialog is created inside it and
    // never ended: the message is expected to stop that process. The last argument is a regular
    // expression matched against its error output, hence the escaped parentheses.
    EXPECT_DEATH(
        {
            CProbeDialog dialog;
            RunModal(dialog, [&](CQtDialogWindow&) {
                dialog.SendDlgItemMessage(kProbeFirst, 0x0400 /* WM_USER */);
            });
        },
        "assertion failed: IsControlMessage\\(message\\)");
}

QString DescriptionOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface reads as one without a description.
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

// The colour of the edit's pixel, in its own coordinates.
QRgb PixelAt(QWidget* widget, QPoint at) {
    const QImage image = widget->grab().toImage();
    // The grabbed image is measured in device pixels, so the position is scaled: at a ratio of 2,
    // the point (3, 3) is read at (6, 6).
    const qreal ratio = image.devicePixelRatio();
    // Sets the alpha bits, so that colours compare equal whether or not the image stores an alpha
    // channel.
    return image.pixel(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio))) | 0xFF000000u;
}

TEST(Note, AnEditShowsAMarkerAndTheNoteAsTooltipAndDescription) {
    CProbeDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        CQtEdit* edit = EditOf(window, kProbeFirst);
        const QPoint corner = edit->rect().topLeft() + QPoint(3, 3);  // inside the frame
        // Taken before the note is set, to show both that the marker changes this pixel and that
        // removing the note restores it.
        const QRgb plain = PixelAt(edit, corner);
        const QString note = QStringLiteral("Read as 2. The text from \",5\" on is ignored.");
        dialog.SetDlgItemNote(kProbeFirst,
                              CString("Read as 2. The text from \",5\" on is ignored."));
        EXPECT_TRUE(edit->hasMarker());
        EXPECT_EQ(edit->toolTip(), note);
        EXPECT_EQ(DescriptionOf(edit), note);
        // The colour checks below mean something only if the sampled point lies within the marker.
        ASSERT_TRUE(edit->markerRect().contains(corner));
        EXPECT_NE(PixelAt(edit, corner), plain);
        EXPECT_EQ(PixelAt(edit, corner), 0xFFC45A00u);
        // A note belongs to one control and must not mark its neighbour.
        EXPECT_FALSE(EditOf(window, kProbeSecond)->hasMarker());

        // An empty note is how a note is removed: marker, tooltip, description and pixel all have
        // to go back.
        dialog.SetDlgItemNote(kProbeFirst, CString());
        EXPECT_FALSE(edit->hasMarker());
        EXPECT_TRUE(edit->toolTip().isEmpty());
        EXPECT_TRUE(DescriptionOf(edit).isEmpty());
        EXPECT_EQ(PixelAt(edit, corner), plain);
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST(Note, KeepsEvenALongScrolledTextClearOfTheMarker) {
    CProbeDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        CQtEdit* edit = EditOf(window, kProbeFirst);
        edit->setFocus(Qt::TabFocusReason);
        // Far longer than the field, so the text scrolls; the typing leaves the caret at the end
        // and the positions below pull the view back to the left.
        QTest::keyClicks(edit, "1234567890,1234567890,1234567890");
        dialog.SetDlgItemNote(kProbeFirst, CString("Read as 1234567890."));
        for (int position : {0, 5, 20}) {
            edit->setCursorPosition(position);
            // The caret shows where the text is drawn. If scrolled text could slide under the
            // marker, the caret would end up left of the marker's right edge at one of these
            // positions.
            EXPECT_GE(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(),
                      edit->markerRect().right())
                << position;
        }
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST(Note, OfAResultIsItsTooltipAndDescription) {
    CProbeDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        // The result is a static text and not an edit, so EditOf would give null for it.
        auto* result = dynamic_cast<CQtStaticText*>(window.control(kProbeResult));
        ASSERT_NE(result, nullptr);
        dialog.SetDlgItemNote(kProbeResult, CString("1.508 mF"));
        EXPECT_EQ(result->toolTip(), QStringLiteral("1.508 mF"));
        EXPECT_EQ(DescriptionOf(result), QStringLiteral("1.508 mF"));
        EXPECT_TRUE(result->text().isEmpty());  // the note is no text
        dialog.SetDlgItemNote(kProbeResult, CString());
        EXPECT_TRUE(DescriptionOf(result).isEmpty());
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST(Clipboard, TextIsAvailableWhileTheClipboardHoldsOne) {
    // Both states are set here, so the answer does not depend on what an earlier test left on the
    // clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("2.5"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

}  // namespace
