// Copying results: a result text can be selected and copied with the
// keyboard or its context menu, exactly as shown; the form's menu copies
// every result at once; results stay read-only and copying changes nothing
// in the form.
#include "forms/registry.h"
#include "res/resource.h"
#include "tests/gui/form_window_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ResultCopy : public testing::TestWithParam<unsigned> {
protected:
    const FormInfo& form() const { return *FindForm(GetParam()); }
};

// Fills every input with a plausible number and calculates.
void Calculate(const FieldWidgets& widgets) {
    const char* texts[] = {"1000", "800", "50", "2e-3", "3"};
    for (std::size_t i = 0; i < widgets.inputs.size(); ++i)
        QTest::keyClicks(widgets.inputs[i], texts[i % 5]);
    QTest::keyClick(widgets.inputs.front(), Qt::Key_Return);
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

// Runs form `number` and, once it is calculated with plausible inputs,
// `action` on its window and field widgets; the form ends afterwards.
void WithCalculatedForm(unsigned number,
                        const std::function<void(CQtDialogWindow&, const FieldWidgets&)>& action) {
    RunFormWithFields(*FindForm(number), [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        Calculate(widgets);
        action(window, widgets);
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST_P(ResultCopy, CtrlAThenCtrlCCopiesTheWholeResult) {
    const FormInfo& info = form();
    RunFormWithFields(info, [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        Calculate(widgets);
        for (CQtStaticText* output : widgets.outputs) {
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            output->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(Clipboard(), output->controlText());
            EXPECT_FALSE(Clipboard().isEmpty());
        }
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(AllForms, ResultCopy, testing::ValuesIn(AllFormNumbers()),
                         [](const testing::TestParamInfo<unsigned>& param) {
                             return FormTestName(param.param);
                         });

// The rest on two forms: one result (145), six results (179).

// The form's own menu, asked for from the keyboard with the focus in an
// input: "Copy results" puts every result on the clipboard, top to bottom,
// one "name<TAB>text" line each, the name being the label without its
// closing " :". The focus stays where it was.
struct ResultsCase {
    const char* name;
    unsigned form;
    std::vector<const char*> typed;
    const char* copied;
    // The results' submenus, after the form's entries, with the first
    // letters no entry before them has.
    std::vector<const char*> submenus;
};
// clang-format off
const ResultsCase kResultsCases[] = {
    {"one result, labelled just \"Q :\"", 145, {"1000", "800"}, "Q\t1.25\n", {"&Q"}},
    {"six results",
     179,
     {"1000", "800", "50"},
     "Upper borderfrequency (Hz)\t1250.\n"
     "Bandwidth (Hz)\t450.\n"
     "Inductance 1 (H)\t3.58098620615236e-003\n"
     "Inductance 2 (H)\t1.76838824995178e-002\n"
     "Capacitance 1 (F)\t7.07355299980713e-006\n"
     "Capacitance 2 (F)\t1.43239448246094e-006\n",
     {"Upp&er borderfrequency (Hz)", "&Bandwidth (Hz)", "&Inductance 1 (H)", "I&nductance 2 (H)",
      "Capacitance &1 (F)", "Capacitance &2 (F)"}},
};
// clang-format on

TEST(CopyResults, ShiftF10InAnInputCopiesEveryResult) {
    for (const ResultsCase& row : kResultsCases) {
        SCOPED_TRACE(row.name);
        const FormInfo& info = *FindForm(row.form);
        RunFormWithFields(info, [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
            for (std::size_t i = 0; i < row.typed.size(); ++i)
                QTest::keyClicks(widgets.inputs[i], row.typed[i]);
            QTest::keyClick(widgets.inputs.front(), Qt::Key_Return);
            QLineEdit* last = widgets.inputs[row.typed.size() - 1];
            last->setFocus(Qt::MouseFocusReason);
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            const MenuItems shown =
                UseMenu([&] { QTest::keyClick(last, Qt::Key_F10, Qt::ShiftModifier); },
                        Named(QStringLiteral("Copy &results")));
            // The input's editing commands first: it holds typed text and
            // nothing is selected; the clipboard holds "before".
            MenuItems expected{{QStringLiteral("&Undo\tCtrl+Z"), true},
                               {QStringLiteral("Cu&t\tCtrl+X"), false},
                               {QStringLiteral("&Copy\tCtrl+C"), false},
                               {QStringLiteral("&Paste\tCtrl+V"), true},
                               {QStringLiteral("&Delete\tDel"), false},
                               {QStringLiteral("Select &All\tCtrl+A"), true},
                               {QStringLiteral("Copy &results"), true}};
            for (const char* submenu : row.submenus)
                expected.push_back({QString::fromUtf8(submenu), true});
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(Clipboard(), QString::fromUtf8(row.copied));
            EXPECT_EQ(window.focusWidget(), last);
            window.dialog().EndDialog(IDCANCEL);
        });
    }
}

TEST(CopyResults, IsGreyedWhileEveryResultIsEmpty) {
    const FormInfo& info = *FindForm(179);
    RunForm(info, [&](CQtDialogWindow& window) {
        // The Menu key, from "Calculate", where the form opens.
        QWidget* focused = window.focusWidget();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  focused->mapToGlobal(QPoint(2, 2)));
        const MenuItems shown = UseMenu([&] { QApplication::sendEvent(focused, &request); });
        // Each result's submenu greyed too, with nothing in it to copy.
        EXPECT_EQ(shown, (MenuItems{{QStringLiteral("Copy &results"), false},
                                    {QStringLiteral("&Upper borderfrequency (Hz)"), false},
                                    {QStringLiteral("&Bandwidth (Hz)"), false},
                                    {QStringLiteral("&Inductance 1 (H)"), false},
                                    {QStringLiteral("I&nductance 2 (H)"), false},
                                    {QStringLiteral("&Capacitance 1 (F)"), false},
                                    {QStringLiteral("C&apacitance 2 (F)"), false}}));
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST(CopyResult, TheResultMenuHasCopyAndSelectAllWithTheirMnemonics) {
    WithCalculatedForm(145, [](CQtDialogWindow&, const FieldWidgets& widgets) {
        CQtStaticText* output = widgets.outputs.front();
        const QPoint inside = output->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, output->mapToGlobal(inside));
        const MenuItems shown = UseMenu([&] { QApplication::sendEvent(output, &event); });
        // Nothing selected yet: Copy copies the whole result.
        EXPECT_EQ(shown, (MenuItems{{QStringLiteral("&Copy\tCtrl+C"), true},
                                    {QStringLiteral("Select &All\tCtrl+A"), true}}));
    });
}

// A result is painted as plain text until it is used; the first press
// then focuses it and a drag selects, as in any selectable text.
TEST(CopyResult, TheFirstPressOnAResultFocusesItAndADragSelects) {
    WithCalculatedForm(179, [](CQtDialogWindow&, const FieldWidgets& widgets) {
        for (CQtStaticText* output : widgets.outputs) {
            EXPECT_TRUE(output->findChildren<QObject*>().isEmpty())
                << "a text control before any use";
            EXPECT_EQ(output->cursor().shape(), Qt::IBeamCursor);
        }
        CQtStaticText* output = widgets.outputs[2];
        const int middle = output->height() / 2;
        QTest::mousePress(output, Qt::LeftButton, {}, QPoint(1, middle));
        EXPECT_TRUE(output->hasFocus());
        QTest::mouseMove(output, QPoint(output->width() - 1, middle));
        QTest::mouseRelease(output, Qt::LeftButton, {}, QPoint(output->width() - 1, middle));
        EXPECT_EQ(output->selectedText(), output->text());
        QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), output->text());
        EXPECT_TRUE(widgets.outputs[3]->findChildren<QObject*>().isEmpty())
            << "only the one used has one";
    });
}

// Plain painting and Qt's text control put every pixel of a result alike,
// so that the text stays where it is when the user first clicks it.
TEST(CopyResult, AResultLooksTheSameBeforeAndAfterItIsUsed) {
    for (const FormInfo& info : AllForms()) {
        WithCalculatedForm(info.number,
                           [&info](CQtDialogWindow& window, const FieldWidgets& widgets) {
                               for (CQtStaticText* output : widgets.outputs) {
                                   SCOPED_TRACE("form " + std::to_string(info.number) + ", " +
                                                output->text().toStdString());
                                   const QImage plain = output->grab().toImage();
                                   QTest::mouseClick(output, Qt::LeftButton, {}, QPoint(1, 1));
                                   EXPECT_FALSE(output->findChildren<QObject*>().isEmpty())
                                       << "no text control after a click";
                                   window.control(IDC_CALCULATE)->setFocus();
                                   EXPECT_EQ(output->grab().toImage(), plain);
                               }
                           });
    }
}

TEST(CopyResult, APartSelectedByKeyboardCopiesJustThatPart) {
    WithCalculatedForm(179, [](CQtDialogWindow&, const FieldWidgets& widgets) {
        CQtStaticText* output = widgets.outputs[2];  // L1, a long text
        output->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(output, Qt::Key_Home);
        for (int i = 0; i < 4; ++i) QTest::keyClick(output, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), output->controlText().left(4));
        QTest::keyClick(output, Qt::Key_End);
        for (int i = 0; i < 3; ++i) QTest::keyClick(output, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), output->controlText().right(3));
    });
}

// Opens the result's context menu and chooses the item whose text (without
// its "&" and shortcut) is `name`; false when it has none or it is greyed.
bool TriggerContextAction(CQtStaticText* output, const QString& name, QStringList* seen) {
    const QPoint inside = output->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, output->mapToGlobal(inside));
    const MenuItems shown = UseMenu([&] { QApplication::sendEvent(output, &event); },
                                    [&](const QString& text) { return Bare(text) == name; });
    bool found = false;
    for (const auto& [text, enabled] : shown) {
        if (seen) seen->append(Bare(text));
        found = found || (enabled && Bare(text) == name);
    }
    return found;
}

TEST(CopyResult, TheContextMenuSelectsAllAndCopies) {
    WithCalculatedForm(145, [](CQtDialogWindow&, const FieldWidgets& widgets) {
        CQtStaticText* output = widgets.outputs.front();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QStringList actions;
        EXPECT_TRUE(TriggerContextAction(output, QStringLiteral("Select All"), &actions));
        EXPECT_TRUE(actions.contains(QStringLiteral("Copy")))
            << actions.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(TriggerContextAction(output, QStringLiteral("Copy"), nullptr));
        EXPECT_EQ(Clipboard(), output->controlText());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    });
}

TEST(CopyResult, ResultsStayReadOnlyAndCopyingChangesNothing) {
    const FormInfo& info = *FindForm(179);
    INT_PTR result = 0;
    result = RunFormWithFields(info, [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        Calculate(widgets);
        std::vector<QString> inputsBefore;
        for (QLineEdit* edit : widgets.inputs) inputsBefore.push_back(edit->text());
        const std::vector<CString> outputsBefore = ShownOutputs(widgets);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        for (CQtStaticText* output : widgets.outputs) {
            output->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClicks(output, "9x");
            QTest::keyClick(output, Qt::Key_Backspace);
            QTest::keyClick(output, Qt::Key_Delete);
            QTest::keyClick(output, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(output, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(ShownOutputs(widgets), outputsBefore);
        for (std::size_t i = 0; i < widgets.inputs.size(); ++i)
            EXPECT_EQ(widgets.inputs[i]->text(), inputsBefore[i]);
        EXPECT_TRUE(window.isVisible());
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
