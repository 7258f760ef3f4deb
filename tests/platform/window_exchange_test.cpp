// Data exchange with a live window: texts cross the widget boundary byte
// for byte, both ways, whatever their length and content.
#include "platform/qt/dialogwindow.h"
#include "platform/qt/statictext.h"
#include "tests/platform/probe_dialog.h"
#include "tests/platform/qt_test_support.h"

#include <QLineEdit>
#include <QTest>

#include "tests/platform/megabyte_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One text in its two forms. Both are written out by hand, so a conversion that is wrong in the
// same way in both directions still fails against one of them.
struct TextCase {
    const char* name;
    std::string utf8;      // the member's bytes
    // Left empty beside a non-empty utf8, it tells Shown to decode the bytes itself.
    std::u16string shown;  // the widget's text
};

using namespace std::string_literals;

// Texts a user can type or paste, and bytes that are no UTF-8 (which a
// widget holds as lone surrogates U+DC80 to U+DCFF, one per byte).
const std::vector<TextCase>& Texts() {
    // Literals are split after an escape where the next character could be read as one more hex
    // digit: "\xbf" followed by "5" must not become a single escape. The s suffix keeps the bytes
    // after a NUL, where a plain literal would end the string. A byte that is no UTF-8 maps to
    // 0xDC00 plus its value, so 0xFF is U+DCFF. The bytes ED B3 BF would spell U+DCFF itself, but
    // UTF-8 allows no surrogates, so they become three escapes; taken as one, they would be saved
    // as the single byte FF.
    static const std::vector<TextCase> texts = {
        {"empty", "", u""},
        {"comma decimal", "12,5", u"12,5"},
        {"blanks kept", "  1e3  ", u"  1e3  "},
        {"two-byte", "\xc2\xb5H", u"\u00b5H"},
        {"three-byte", "\xe2\x82\xac 5", u"\u20ac 5"},
        {"four-byte (a surrogate pair in Qt)", "\xf0\x9d\x84\x9e", u"\U0001d11e"},
        {"combining accent, not composed", "e\xcc\x81", u"e\u0301"},
        {"two combining marks on one letter",
         "a\xcc\x8a\xcc\x81"
         "5",
         u"a\u030a\u03015"},
        {"a leading byte order mark",
         "\xef\xbb\xbf"
         "5",
         u"\ufeff5"},
        {"a byte order mark alone", "\xef\xbb\xbf", u"\ufeff"},
        {"several byte order marks",
         "\xef\xbb\xbf\xef\xbb\xbf"
         "5\xef\xbb\xbf",
         u"\ufeff\ufeff5\ufeff"},
        {"NUL bytes",
         "1\0"
         "2\0"s,
         u"1\u0000"
         "2\u0000"s},
        {"right-to-left and left-to-right marks",
         "\xe2\x80\x8f"
         "12\xe2\x80\x8e",
         u"\u200f"
         "12\u200e"},
        {"right-to-left override and Arabic digits", "\xe2\x80\xae\xd9\xa1\xd9\xa2",
         u"\u202e\u0661\u0662"},
        {"no-break spaces",
         "1\xc2\xa0"
         "000\xe2\x80\xaf"
         "5",
         u"1\u00a0"
         "000\u202f"
         "5"},
        {"a joined emoji", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x92\xbb",
         u"\U0001f468\u200d\U0001f4bb"},
        {"control characters", "\t1\r\n\x7f", u"\t1\r\n\x7f"},
        {"one megabyte", Megabyte(), u""},  // shown: filled in below
        {"a byte that is no UTF-8",
         "1\xff"
         "2",
         u"1\xdcff"
         u"2"},
        {"Latin-1 text",
         "Gr\xfc\xdf"
         "e",
         u"Gr\xdcfc\xdcdf"
         u"e"},
        {"a truncated sequence", "\xc3", u"\xdcc3"},
        {"a stray continuation byte",
         "\x80"
         "5",
         u"\xdc80"
         u"5"},
        {"an overlong slash", "\xc0\xaf", u"\xdcc0\xdcaf"},
        {"an encoded surrogate", "\xed\xa0\x80", u"\xdced\xdca0\xdc80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"\xdcf4\xdc90\xdc80\xdc80"},
        {"a surrogate escape's own bytes", "\xed\xb3\xbf", u"\xdced\xdcb3\xdcbf"},
    };
    return texts;
}

QString Shown(const TextCase& row) {
    // The row whose text really is empty has empty bytes too, so it passes this test by and yields
    // an empty string below.
    if (row.shown.empty() && !row.utf8.empty()) {
        return QString::fromUtf8(row.utf8.data(),
                                 static_cast<qsizetype>(row.utf8.size()));  // valid, no mark
    }
    // Unit for unit: QString::fromUtf16 would take a leading U+FEFF for a
    // byte order mark and drop it.
    return QString(reinterpret_cast<const QChar*>(row.shown.data()),
                   static_cast<qsizetype>(row.shown.size()));
}

TEST(DataExchangeWithWindow, MemberToWidgetsAndBack) {
    for (const TextCase& row : Texts()) {
        SCOPED_TRACE(row.name);
        CProbeDialog dialog;
        // Set before the loop starts, because the members are loaded into the widgets while the
        // dialog initializes.
        dialog.m_first = row.utf8;
        dialog.m_result = row.utf8;
        const INT_PTR result = RunModal(dialog, [&](CQtDialogWindow& window) {
            // OnInitDialog loaded the members into the widgets.
            auto* edit = dynamic_cast<QLineEdit*>(window.control(kProbeFirst));
            auto* text = dynamic_cast<CQtStaticText*>(window.control(kProbeResult));
            // A failed ASSERT leaves just this lambda, with the dialog still open. The watcher
            // then ends it with kForcedClose, so DoModal returns and the check against IDOK fails
            // as well.
            ASSERT_NE(edit, nullptr);
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(edit->text() == Shown(row));
            EXPECT_TRUE(text->controlText() == Shown(row));
            // And saving brings the very bytes back.
            dialog.m_first.Empty();
            // Emptied so that the texts compared below must have come from the widgets; without
            // this, a save that did nothing would pass.
            dialog.m_result.Empty();
            dialog.UpdateData(TRUE);
            EXPECT_EQ(dialog.m_first.Str(), row.utf8);
            EXPECT_EQ(dialog.m_result.Str(), row.utf8);
            dialog.EndDialog(IDOK);
        });
        EXPECT_EQ(result, IDOK);
    }
}

// Starts from the widget, with no earlier load of the same text, so a save that handed back
// remembered bytes could not pass here.
TEST(DataExchangeWithWindow, WidgetToMemberIsUtf8) {
    for (const TextCase& row : Texts()) {
        SCOPED_TRACE(row.name);
        CProbeDialog dialog;
        RunModal(dialog, [&](CQtDialogWindow& window) {
            auto* edit = dynamic_cast<QLineEdit*>(window.control(kProbeSecond));
            ASSERT_NE(edit, nullptr);
            // Set directly, since several rows hold characters no key press gives. QLineEdit cuts
            // a text at its maxLength, 32767 by default, so a longer row comes back whole only if
            // the control's limit was raised.
            edit->setText(Shown(row));
            dialog.UpdateData(TRUE);
            EXPECT_EQ(dialog.m_second.Str(), row.utf8);
            dialog.EndDialog(IDCANCEL);
        });
    }
}

TEST(DataExchangeWithWindow, TypedTextArrivesAsTyped) {
    CProbeDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow& window) {
        auto* edit = dynamic_cast<QLineEdit*>(window.control(kProbeFirst));
        ASSERT_NE(edit, nullptr);
        // Sends a key event for each character, so the text passes through the edit's own input
        // handling, which setText skips.
        QTest::keyClicks(edit, QString::fromUtf8("1,5 \xc2\xb5"
                                                 "F"));
        dialog.UpdateData(TRUE);
        EXPECT_EQ(dialog.m_first.Str(),
                  "1,5 \xc2\xb5"
                  "F");
        dialog.EndDialog(IDCANCEL);
    });
}

// Loading the members again (as every Calculate does) leaves an edit whose
// text did not change exactly as it was; a new text shows from its start.
TEST(DataExchangeWithWindow, LoadingKeepsCaretAndSelectionOfAnUnchangedEdit) {
    struct Case {
        const char* name;
        int selectionStart;   // -1: only a caret
        int selectionLength;  // negative: made backwards
        int cursor;
    };
    // A negative length puts the caret at the left end: start 3 and length -2 on "123" select "23"
    // and leave the caret at 1. The caret differs between the two selection rows, so a load that
    // restored a selection but turned it round would be caught.
    const Case cases[] = {{"caret inside", -1, 0, 2},
                          {"caret at the end", -1, 0, 3},
                          {"selection", 0, 2, 2},
                          {"selection made backwards", 3, -2, 1}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CProbeDialog dialog;
        RunModal(dialog, [&](CQtDialogWindow& window) {
            auto* edit = dynamic_cast<QLineEdit*>(window.control(kProbeFirst));
            ASSERT_NE(edit, nullptr);
            QTest::keyClicks(edit, "123");
            if (row.selectionStart >= 0) {
                edit->setSelection(row.selectionStart, row.selectionLength);
            } else {
                edit->setCursorPosition(row.cursor);
            }
            // Return presses the default button. No hook is set, so OnCalculate saves "123", puts
            // "123|" into the result and loads all three members; the first edit is given the text
            // it already shows.
            QTest::keyClick(edit, Qt::Key_Return);  // Calculate: saves, joins, loads
            EXPECT_EQ(dialog.m_calculations, 1);
            EXPECT_EQ(edit->text(), QStringLiteral("123"));
            EXPECT_EQ(edit->cursorPosition(), row.cursor);
            // QLineEdit reports a selection from its left end whichever way it was made, so 3 and
            // -2 give 1. A bare caret keeps -1, which is also what selectionStart returns when
            // nothing is selected.
            const int expectedStart = row.selectionLength < 0
                                          ? row.selectionStart + row.selectionLength
                                          : row.selectionStart;
            EXPECT_EQ(edit->selectionStart(), expectedStart);
            EXPECT_EQ(edit->selectionLength(), std::abs(row.selectionLength));
            dialog.EndDialog(IDCANCEL);
        });
    }
}

TEST(DataExchangeWithWindow, LoadingANewTextShowsItFromItsStart) {
    CProbeDialog dialog;
    // The hook replaces the whole of OnCalculate's work, the saving included, so the typed "old"
    // does not reach m_first and the load meets an edit whose text differs.
    dialog.m_onCalculate = [](CProbeDialog& self) {
        self.m_first = "new text";
        self.UpdateData(FALSE);
    };
    RunModal(dialog, [&](CQtDialogWindow& window) {
        auto* edit = dynamic_cast<QLineEdit*>(window.control(kProbeFirst));
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, "old");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), QStringLiteral("new text"));
        // QLineEdit::setText leaves the caret at the end, here 8, so 0 shows that loading moves it
        // back. A long text would otherwise show its tail.
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_FALSE(edit->hasSelectedText());
        dialog.EndDialog(IDCANCEL);
    });
}

TEST(DataExchangeWithWindow, WindowGoesWithTheModalLoop) {
    CProbeDialog dialog;
    RunModal(dialog, [&](CQtDialogWindow&) {
        EXPECT_NE(dialog.GetSafeHwnd(), nullptr);
        dialog.EndDialog(IDCANCEL);
    });
    // The dialog object outlives its window, so code that holds the object after DoModal must
    // expect a null handle.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

}  // namespace
