// Copying results: a result text can be selected and copied with the
// keyboard or the standard context menu, exactly as shown; results stay
// read-only and copying changes nothing in the form.
#include "form_window_support.h"
#include "resource.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ResultCopy : public testing::TestWithParam<unsigned> {
protected:
    const FormInfo& form() const { return *FindForm(GetParam()); }
};

// Fills every input with a plausible number and calculates.
void Calculate(const FieldWidgets& widgets) {
    const char* texts[] = {"1000", "800", "50", "2e-3", "3"};
    for (std::size_t i = 0; i < widgets.inputs.size(); ++i) QTest::keyClicks(widgets.inputs[i], texts[i % 5]);
    QTest::keyClick(widgets.inputs.front(), Qt::Key_Return);
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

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
                         [](const testing::TestParamInfo<unsigned>& param) { return FormTestName(param.param); });

// The rest on two forms: one result (145), six results (179).
struct CopyCase {
    const char* name;
    unsigned form;
};
const CopyCase kForms[] = {{"one result", 145}, {"six results", 179}};

TEST(CopyResult, TabSelectsTheResultSoCtrlCCopiesIt) {
    for (const CopyCase& row : kForms) {
        SCOPED_TRACE(row.name);
        const FormInfo& info = *FindForm(row.form);
        RunFormWithFields(info, [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
            Calculate(widgets);
            // Tab round to the first result.
            for (int step = 0; step < 20 && window.focusWidget() != widgets.outputs.front(); ++step) {
                QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            }
            ASSERT_EQ(window.focusWidget(), widgets.outputs.front());
            EXPECT_EQ(widgets.outputs.front()->selectedText(), widgets.outputs.front()->text());
            QTest::keyClick(widgets.outputs.front(), Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(Clipboard(), widgets.outputs.front()->controlText());
            QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        });
    }
}

TEST(CopyResult, APartSelectedByKeyboardCopiesJustThatPart) {
    const FormInfo& info = *FindForm(179);
    const FormFields fields = SplitFields(info);
    RunForm(info, [&](CQtDialogWindow& window) {
        const FieldWidgets widgets = FieldsOf(window, fields);
        Calculate(widgets);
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
        window.dialog().EndDialog(IDCANCEL);
    });
}

// Opens the result's context menu and triggers the action whose text
// (without its "&" and shortcut) is `name`; false when it has none.
bool TriggerContextAction(CQtStaticText* output, const QString& name, QStringList* seen) {
    const QPoint inside = output->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, output->mapToGlobal(inside));
    QApplication::sendEvent(output, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return false;
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
        QString text = action->text();
        text.remove(QLatin1Char('&'));
        text = text.section(QLatin1Char('\t'), 0, 0);
        if (seen && !action->isSeparator()) seen->append(text);
        if (text == name && action->isEnabled()) found = action;
    }
    if (found) found->trigger();
    menu->close();
    return found != nullptr;
}

TEST(CopyResult, TheContextMenuSelectsAllAndCopies) {
    const FormInfo& info = *FindForm(145);
    const FormFields fields = SplitFields(info);
    RunForm(info, [&](CQtDialogWindow& window) {
        const FieldWidgets widgets = FieldsOf(window, fields);
        Calculate(widgets);
        CQtStaticText* output = widgets.outputs.front();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QStringList actions;
        EXPECT_TRUE(TriggerContextAction(output, QStringLiteral("Select All"), &actions));
        EXPECT_TRUE(actions.contains(QStringLiteral("Copy"))) << actions.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(TriggerContextAction(output, QStringLiteral("Copy"), nullptr));
        EXPECT_EQ(Clipboard(), output->controlText());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        window.dialog().EndDialog(IDCANCEL);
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
        for (std::size_t i = 0; i < widgets.inputs.size(); ++i) EXPECT_EQ(widgets.inputs[i]->text(), inputsBefore[i]);
        EXPECT_TRUE(window.isVisible());
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
