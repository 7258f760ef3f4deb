// Data exchange with a live window: texts cross the widget boundary as
// exact UTF-8, both ways, whatever their length.
#include "dialogwindow.h"
#include "probe_dialog.h"
#include "qt_test_support.h"
#include "statictext.h"

#include <QLineEdit>
#include <QTest>

#include "megabyte_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TextCase {
    const char* name;
    std::string utf8;
};

// Texts a user can type or paste: valid UTF-8 of any length.
const std::vector<TextCase>& Texts() {
    static const std::vector<TextCase> texts = {
        {"empty", ""},
        {"comma decimal", "12,5"},
        {"blanks kept", "  1e3  "},
        {"two-byte", "\xc2\xb5H"},
        {"three-byte", "\xe2\x82\xac 5"},
        {"four-byte (a surrogate pair in Qt)", "\xf0\x9d\x84\x9e"},
        {"combining accent, not composed", "e\xcc\x81"},
        {"one megabyte", Megabyte()},
    };
    return texts;
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(DataExchangeWithWindow, MemberToWidgetsAndBack) {
    for (const TextCase& row : Texts()) {
        SCOPED_TRACE(row.name);
        CProbeDialog dialog;
        dialog.m_first = row.utf8;
        dialog.m_result = row.utf8;
        const INT_PTR result = RunModal(dialog, [&](CQtDialogWindow& window) {
            // OnInitDialog loaded the members into the widgets.
            auto* edit = dynamic_cast<QLineEdit*>(window.control(kProbeFirst));
            auto* text = dynamic_cast<CQtStaticText*>(window.control(kProbeResult));
            ASSERT_NE(edit, nullptr);
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(edit->text() == FromUtf8(row.utf8));
            EXPECT_TRUE(text->controlText() == FromUtf8(row.utf8));
            // And saving brings the very bytes back.
            dialog.m_first.Empty();
            dialog.m_result.Empty();
            dialog.UpdateData(TRUE);
            EXPECT_EQ(dialog.m_first.Str(), row.utf8);
            EXPECT_EQ(dialog.m_result.Str(), row.utf8);
            dialog.EndDialog(IDOK);
        });
        EXPECT_EQ(result, IDOK);
    }
}

TEST(DataExchangeWithWindow, WidgetToMemberIsUtf8) {
    for (const TextCase& row : Texts()) {
        SCOPED_TRACE(row.name);
        CProbeDialog dialog;
        RunModal(dialog, [&](CQtDialogWindow& window) {
            auto* edit = dynamic_cast<QLineEdit*>(window.control(kProbeSecond));
            ASSERT_NE(edit, nullptr);
            edit->setText(FromUtf8(row.utf8));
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
        QTest::keyClicks(edit, QString::fromUtf8("1,5 \xc2\xb5" "F"));
        dialog.UpdateData(TRUE);
        EXPECT_EQ(dialog.m_first.Str(), "1,5 \xc2\xb5" "F");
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
    const Case cases[] = {{"caret inside", -1, 0, 2}, {"caret at the end", -1, 0, 3}, {"selection", 0, 2, 2},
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
            QTest::keyClick(edit, Qt::Key_Return);  // Calculate: saves, joins, loads
            EXPECT_EQ(dialog.m_calculations, 1);
            EXPECT_EQ(edit->text(), QStringLiteral("123"));
            EXPECT_EQ(edit->cursorPosition(), row.cursor);
            const int expectedStart =
                row.selectionLength < 0 ? row.selectionStart + row.selectionLength : row.selectionStart;
            EXPECT_EQ(edit->selectionStart(), expectedStart);
            EXPECT_EQ(edit->selectionLength(), std::abs(row.selectionLength));
            dialog.EndDialog(IDCANCEL);
        });
    }
}

TEST(DataExchangeWithWindow, LoadingANewTextShowsItFromItsStart) {
    CProbeDialog dialog;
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
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

}  // namespace
