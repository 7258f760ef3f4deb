// Every form for assistive tools and the keyboard: each edit and each result
// is named by the label on its row, a result's value is its text, pictures
// are described graphics, and Tab alone reaches every field and button.
#include "platform/qt/picturecontrol.h"
#include "platform/resources/afxdlgtemplate.h"
#include "res/resource.h"
#include "tests/gui/form_window_support.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Each test runs once per form, opens its dialog and asks Qt's accessibility layer, or the
// keyboard focus, what a user would meet there. The expected values come from the form's dialog
// template and field list, so a new form is covered without new test code. The checks run in a
// callback while the dialog is open, and the callback finishes by calling EndDialog, which lets
// the modal run return.
class FormAccessibility : public testing::TestWithParam<unsigned> {
protected:
    const FormInfo& form() const { return *FindForm(GetParam()); }
};

// A widget without an accessible interface yields an empty string, so it fails the callers' checks
// for a non-empty text instead of crashing the test.
QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(kind) : QString();
}

QAccessible::Role AccessibleRole(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->role() : QAccessible::NoRole;
}

// The labels of a template, top to bottom, and its fields (edits and
// results), top to bottom: the n-th label names the n-th field.
std::map<int, QString> ExpectedNames(const DLGTEMPLATEDATA& data) {
    // These point into the template's own items, which must outlive the sorting; the map returned
    // holds copies of the texts.
    std::vector<const DLGITEM*> labels;
    std::vector<const DLGITEM*> fields;
    for (const DLGITEM& item : data.items) {
        // Alignment and ID tell the items apart: a right-aligned text with the shared IDC_STATIC
        // is a label, a left-aligned one with an ID of its own is a result. A left-aligned text
        // with IDC_STATIC is neither and is left out.
        if (item.kind == DlgItemKind::RightText && item.id == IDC_STATIC) labels.push_back(&item);
        if (item.kind == DlgItemKind::EditText ||
            (item.kind == DlgItemKind::LeftText && item.id != IDC_STATIC)) {
            fields.push_back(&item);
        }
    }
    // Only the order by y counts, so a label and its field may differ a little in height. Labels
    // at y 30, 10 and 20 become 10, 20, 30, and the one at 10 names the topmost field. The sort is
    // stable, so items at equal y keep their template order.
    auto byRow = [](const DLGITEM* a, const DLGITEM* b) { return a->y < b->y; };
    std::stable_sort(labels.begin(), labels.end(), byRow);
    std::stable_sort(fields.begin(), fields.end(), byRow);
    EXPECT_EQ(labels.size(), fields.size());
    std::map<int, QString> names;
    // Unequal counts are already reported above; stopping at the shorter list keeps the indexing
    // within both.
    for (std::size_t i = 0; i < labels.size() && i < fields.size(); ++i) {
        names[fields[i]->id] = QString::fromUtf8(labels[i]->text);
    }
    return names;
}

TEST_P(FormAccessibility, EveryFieldIsNamedByItsLabel) {
    const FormInfo& info = form();
    const FormFields fields = SplitFields(info);
    const std::map<int, QString> expected = ExpectedNames(*AfxFindDialogTemplate(info.number));
    RunForm(info, [&](CQtDialogWindow& window) {
        const FieldWidgets widgets = FieldsOf(window, fields);
        for (std::size_t i = 0; i < widgets.inputs.size(); ++i) {
            const int id = fields.inputs[i].controlId;
            SCOPED_TRACE("input " + std::to_string(id));
            const QString name = AccessibleText(widgets.inputs[i], QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << "an edit without a name";
            EXPECT_EQ(name, expected.at(id));
            EXPECT_EQ(AccessibleRole(widgets.inputs[i]), QAccessible::EditableText);
        }
        for (std::size_t i = 0; i < widgets.outputs.size(); ++i) {
            const int id = fields.outputs[i].controlId;
            SCOPED_TRACE("output " + std::to_string(id));
            const QString name = AccessibleText(widgets.outputs[i], QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << "a result without a name";
            EXPECT_EQ(name, expected.at(id));
            EXPECT_EQ(AccessibleRole(widgets.outputs[i]), QAccessible::StaticText);
            QAccessibleInterface* interface =
                QAccessible::queryAccessibleInterface(widgets.outputs[i]);
            ASSERT_NE(interface, nullptr);
            // The static text role alone does not say that the text can be selected, so the state
            // flags have to tell a tool that, and that it cannot be edited.
            EXPECT_TRUE(interface->state().readOnly);
            EXPECT_TRUE(interface->state().selectableText);
        }
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST_P(FormAccessibility, AResultsValueIsItsText) {
    const FormInfo& info = form();
    RunFormWithFields(info, [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        for (QLineEdit* edit : widgets.inputs) QTest::keyClicks(edit, "3");
        // Return in an input starts the calculation; without it the results would have no text to
        // compare. The form needs at least one input for back() to be valid.
        QTest::keyClick(widgets.inputs.back(), Qt::Key_Return);
        for (CQtStaticText* output : widgets.outputs) {
            EXPECT_FALSE(output->text().isEmpty());
            EXPECT_EQ(AccessibleText(output, QAccessible::Value), output->text());
        }
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST_P(FormAccessibility, PicturesAndButtonsAreDescribed) {
    const FormInfo& info = form();
    RunForm(info, [&](CQtDialogWindow& window) {
        int pictures = 0;
        for (const CQtDialogWindow::Control& control : window.controls()) {
            // The cast gives null for any widget that is not a picture, so labels, fields and
            // buttons are passed over and not counted.
            if (auto* picture = dynamic_cast<CQtPictureControl*>(control.widget)) {
                ++pictures;
                SCOPED_TRACE("picture " + std::to_string(control.item->image));
                EXPECT_EQ(AccessibleRole(picture), QAccessible::Graphic);
                EXPECT_EQ(AccessibleText(picture, QAccessible::Name),
                          QStringLiteral("Picture %1").arg(control.item->image));
                const QString description = AccessibleText(picture, QAccessible::Description);
                EXPECT_FALSE(description.isEmpty());
                EXPECT_LE(description.size(), 160) << "a description to read, not a document";
            }
        }
        // Every picture of the template, and only those; which form has
        // which, the template tests hold.
        const DLGTEMPLATEDATA* data = AfxFindDialogTemplate(info.number);
        EXPECT_NE(data, nullptr);
        // The null check is repeated here because EXPECT_NE goes on after a failure, so that the
        // callback still reaches EndDialog.
        if (data != nullptr) {
            EXPECT_EQ(pictures, std::count_if(data->items.begin(), data->items.end(),
                                              [](const DLGITEM& item) {
                                                  return item.kind == DlgItemKind::Bitmap;
                                              }));
        }
        EXPECT_EQ(AccessibleText(window.control(IDC_CALCULATE), QAccessible::Name),
                  QStringLiteral("Calculate"));
        EXPECT_EQ(AccessibleText(window.control(IDCANCEL), QAccessible::Name),
                  QStringLiteral("Close"));
        EXPECT_EQ(AccessibleRole(window.control(IDC_CALCULATE)), QAccessible::Button);
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST_P(FormAccessibility, TabAloneReachesEveryInputAndButtonButNoResult) {
    const FormInfo& info = form();
    const FormFields fields = SplitFields(info);
    // The form is calculated below with nothing typed, which may bring up message boxes. Each is
    // modal and would hold up the click until closed, so the watcher closes them as they come; it
    // is declared out here to stay alive for the whole run.
    CModalWatcher boxes(
        IsMessageBox(), [](QWidget* box) { box->close(); }, CModalWatcher::Mode::Repeatedly);
    RunForm(info, [&](CQtDialogWindow& window) {
        const FieldWidgets widgets = FieldsOf(window, fields);
        // Calculated, so that every result shows a text to stop at.
        QTest::mouseClick(window.control(IDC_CALCULATE), Qt::LeftButton);
        std::vector<QWidget*> wanted(widgets.inputs.begin(), widgets.inputs.end());
        wanted.push_back(window.control(IDC_CALCULATE));
        wanted.push_back(window.control(IDCANCEL));

        // The round starts wherever the focus is after the click, and it is complete when Tab
        // returns to that same widget.
        QWidget* first = window.focusWidget();
        ASSERT_NE(first, nullptr);
        std::vector<QWidget*> visited{first};
        // The limit ends the loop even if Tab never comes back to the start. With three inputs and
        // two buttons, the fifth Tab should return to the first widget, while up to ten are
        // allowed.
        for (std::size_t step = 0; step < 2 * wanted.size(); ++step) {
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            if (window.focusWidget() == first) break;
            visited.push_back(window.focusWidget());
        }
        EXPECT_EQ(window.focusWidget(), first) << "Tab does not come round";
        // Sorting by address compares which widgets were visited, not in what order. Duplicates
        // stay in the list, so a widget met twice fails the comparison just as a result among the
        // stops does.
        std::sort(wanted.begin(), wanted.end());
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(visited, wanted);
        window.dialog().EndDialog(IDCANCEL);
    });
}

// The fixture dereferences what FindForm returns, so each number listed here must belong to a
// registered form.
INSTANTIATE_TEST_SUITE_P(AllForms, FormAccessibility, testing::ValuesIn(AllFormNumbers()),
                         [](const testing::TestParamInfo<unsigned>& param) {
                             return FormTestName(param.param);
                         });

}  // namespace
