/*
 * Runs a calculation form modally for a test, finds the widgets of its fields and reads back what
 * they show. RunFormWithFields puts a message box watcher around RunForm and looks up the widgets
 * once the window exists, just before the test's action runs. ShownOutputs and RunWithoutWindow
 * yield CStrings in the same field order, so a test can compare the window directly with the
 * windowless calculation.
 */
#include "tests/gui/form_window_support.h"

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

std::vector<unsigned> AllFormNumbers() {
    std::vector<unsigned> numbers;
    for (const FormInfo& form : AllForms()) numbers.push_back(form.number);
    return numbers;
}

std::string FormTestName(unsigned number) { return "Form" + std::to_string(number); }

INT_PTR RunForm(const FormInfo& form, const std::function<void(CQtDialogWindow&)>& action) {
    std::unique_ptr<CCalcForm> dialog = form.create();
    return RunModal(*dialog, action);
}

QString ToQString(const CString& text) {
    return QString::fromUtf8(text.Str().data(), static_cast<qsizetype>(text.Str().size()));
}

FieldWidgets FieldsOf(CQtDialogWindow& window, const FormFields& fields) {
    FieldWidgets widgets;
    for (const FormField& field : fields.inputs) {
        auto* edit = dynamic_cast<QLineEdit*>(window.control(field.controlId));
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A control of
        // the wrong type is still pushed, as null, so that widget i stays the widget of field i.
        EXPECT_NE(edit, nullptr) << "input " << field.name << " is no edit";
        widgets.inputs.push_back(edit);
    }
    for (const FormField& field : fields.outputs) {
        auto* text = dynamic_cast<CQtStaticText*>(window.control(field.controlId));
        EXPECT_NE(text, nullptr) << "output " << field.name << " is no static text";
        widgets.outputs.push_back(text);
    }
    return widgets;
}

INT_PTR RunFormWithFields(
    const FormInfo& form,
    const std::function<void(CQtDialogWindow&, const FieldWidgets&)>& action) {
    const FormFields fields = SplitFields(form);
    // Must be in place before RunForm, which returns only after the modal loop in which the boxes
    // appear.
    CModalWatcher boxes(
        IsMessageBox(), [](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); },
        CModalWatcher::Mode::Repeatedly);
    return RunForm(form,
                   [&](CQtDialogWindow& window) { action(window, FieldsOf(window, fields)); });
}

std::vector<CString> ShownOutputs(const FieldWidgets& widgets) {
    std::vector<CString> shown;
    for (CQtStaticText* text : widgets.outputs) {
        // A null widget counts as an empty text, which keeps one entry per output.
        const QByteArray bytes = text ? text->controlText().toUtf8() : QByteArray();
        shown.emplace_back(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    return shown;
}

const std::vector<InputSet>& GenericInputSets() {
    static const std::vector<InputSet> sets = {
        {"all empty", {}},
        {"plain numbers", {"1000", "800", "50", "0.001", "2.5"}},
        {"small and large", {"1e-6", "4.7e3", "1.5", "2e-9", "33"}},
        {"odd texts", {"12,5", "-3", " 7e2x", "\xc2\xb5", "0"}},
    };
    return sets;
}

WindowlessResult RunWithoutWindow(const FormInfo& form, const FormFields& fields,
                                  const std::vector<const char*>& texts) {
    std::vector<std::pair<int, CString>> typed;
    // Stops at the shorter list: five texts for three inputs lose the last two, and inputs without
    // a text get no entry.
    for (std::size_t i = 0; i < fields.inputs.size() && i < texts.size(); ++i) {
        typed.emplace_back(fields.inputs[i].controlId, CString(texts[i]));
    }
    return CalculateWithoutWindow(form, fields, typed);
}
