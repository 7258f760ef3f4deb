// Opening the program's calculation forms as windows in a test.
#pragma once

#include "forms/registry.h"
#include "forms/runner.h"
#include "framework/formextension.h"
#include "platform/qt/dialogwindow.h"
#include "platform/qt/statictext.h"
#include "tests/platform/qt_test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Every form number, in order, for parameterised tests.
std::vector<unsigned> AllFormNumbers();
std::string FormTestName(unsigned number);

// Constructs the form as the main window does (a fresh object, no parent)
// and runs it modally; `action` runs inside its loop. Returns DoModal's
// result.
INT_PTR RunForm(const FormInfo& form, const std::function<void(CQtDialogWindow&)>& action);

QString ToQString(const CString& text);

// The widgets of a form's fields, top to bottom.
struct FieldWidgets {
    std::vector<QLineEdit*> inputs;
    std::vector<CQtStaticText*> outputs;
};
FieldWidgets FieldsOf(CQtDialogWindow& window, const FormFields& fields);

// RunForm with every warning box accepted as soon as it shows; `action`
// gets the window and the widgets of its fields.
INT_PTR RunFormWithFields(const FormInfo& form,
                          const std::function<void(CQtDialogWindow&, const FieldWidgets&)>& action);

// What a window shows in its result fields, as CStrings (UTF-8).
std::vector<CString> ShownOutputs(const FieldWidgets& widgets);

// Texts to type into the inputs, top to bottom; missing ones stay empty.
struct InputSet {
    const char* name;
    std::vector<const char*> texts;
};
const std::vector<InputSet>& GenericInputSets();

// The windowless run of the same inputs.
WindowlessResult RunWithoutWindow(const FormInfo& form, const FormFields& fields,
                                  const std::vector<const char*>& texts);

// A fixture that installs a form extension as the program does, for each
// test, and takes it away after.
template <class Extension>
class WithFormExtension : public testing::Test {
protected:
    void SetUp() override { AddFormExtension(&m_extension); }
    void TearDown() override { RemoveFormExtension(&m_extension); }

private:
    Extension m_extension;
};
