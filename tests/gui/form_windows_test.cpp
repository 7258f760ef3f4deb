// Every calculation form as a window: opened modally as the main window
// opens it, it matches its template, starts empty with the focus on its
// first tab stop, calculates on Enter exactly what the windowless form
// calculates for the same typed texts, shows its warnings in the real
// message box, and closes on Escape and "Close".
#include "res/resource.h"
#include "tests/gui/form_window_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The forms whose tab order starts with "Calculate" and "Close"; in all
// others the inputs come first.
const std::set<unsigned> kButtonsFirst = {
    142, 143, 144, 160, 161, 162, 163, 164, 165, 166, 167, 168, 170, 172, 173, 174, 175,
    176, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 193, 194, 195, 197};

// The parameter is a form number. FindForm's result is dereferenced unchecked, so the suite may
// only be instantiated with registered numbers, as AllFormNumbers supplies them.
class FormWindow : public testing::TestWithParam<unsigned> {
protected:
    const FormInfo& form() const { return *FindForm(GetParam()); }
};

TEST_P(FormWindow, OpensAsItsTemplateSays) {
    const FormInfo& info = form();
    const FormFields fields = SplitFields(info);
    // The form number is also the key of its dialog template.
    const DLGTEMPLATEDATA& data = *AfxFindDialogTemplate(info.number);
    const INT_PTR result = RunForm(info, [&](CQtDialogWindow& window) {
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(data.caption));
        // A modal frame with a title bar: no system menu, no close box, no
        // minimise or maximise button, and a fixed size.
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        // The mask is non-zero as soon as one of the four hints is set, so this one check rules
        // out each of them.
        EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());

        // Pixels from dialog units, each figure rounded on its own.
        const CDialogBaseUnits base = window.baseUnits();
        // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
        // height. With a base width of 6, 7 units are 10.5 and round to 11 pixels, while 14 units
        // are 21, not 22. Position and size must therefore be converted separately, never as a
        // sum.
        auto x = [&](int units) { return static_cast<int>(std::lround(units * base.width / 4.0)); };
        auto y = [&](int units) {
            return static_cast<int>(std::lround(units * base.height / 8.0));
        };
        EXPECT_EQ(window.size(), QSize(x(data.cx), y(data.cy)));
        EXPECT_EQ(window.controls().size(), data.items.size());
        // Bounded by both sizes, because the EXPECT above lets the test go on when the counts
        // differ.
        for (std::size_t i = 0; i < window.controls().size() && i < data.items.size(); ++i) {
            const DLGITEM& item = data.items[i];
            // Compares addresses: each control has to refer to the template's own item, in
            // template order, and not to an equal copy.
            EXPECT_EQ(window.controls()[i].item, &item);
            EXPECT_EQ(window.controls()[i].widget->geometry(),
                      QRect(x(item.x), y(item.y), x(item.cx), y(item.cy)))
                << "control " << i << " (id " << item.id << ", \"" << item.text << "\")";
        }

        // Every field empty.
        const FieldWidgets widgets = FieldsOf(window, fields);
        for (QLineEdit* edit : widgets.inputs) {
            // FieldsOf has already reported a null widget as a failure; the guard only avoids a
            // crash on top of it.
            if (edit) {
                EXPECT_TRUE(edit->text().isEmpty());
            }
        }
        for (CQtStaticText* text : widgets.outputs) {
            if (text) {
                EXPECT_TRUE(text->controlText().isEmpty());
            }
        }

        // The buttons, and the focus on the first tab stop.
        auto* calculate = dynamic_cast<QPushButton*>(window.control(IDC_CALCULATE));
        auto* close = dynamic_cast<QPushButton*>(window.control(IDCANCEL));
        ASSERT_NE(calculate, nullptr);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(calculate->text(), QStringLiteral("Calculate"));
        EXPECT_EQ(close->text(), QStringLiteral("Close"));
        EXPECT_TRUE(calculate->isDefault());
        EXPECT_FALSE(close->isDefault());
        // The casts give both branches a common type, which QPushButton and QLineEdit pointers
        // lack. A form outside kButtonsFirst needs at least one input here.
        QWidget* expectedFocus = kButtonsFirst.count(info.number)
                                     ? static_cast<QWidget*>(calculate)
                                     : static_cast<QWidget*>(widgets.inputs.front());
        EXPECT_EQ(window.focusWidget(), expectedFocus);

        // Ends the modal loop by way of the button; the other tests leave with Escape or
        // EndDialog.
        QTest::mouseClick(close, Qt::LeftButton);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// Presses Enter in `enterIn` (an input or "Calculate"), answers every
// warning with OK and returns what was shown.
struct WindowRun {
    // Result texts in field order, read after the last box has closed.
    std::vector<CString> outputs;
    // Box texts in the order in which they appeared.
    std::vector<CString> warnings;
};

// The key click is delivered synchronously and a warning box holds up the calculation, so the
// handler runs while keyClick is still on the stack. When keyClick returns, the boxes are answered
// and the outputs are final. The watcher has to be created before the key press for this to work.
WindowRun PressEnter(const FieldWidgets& widgets, QWidget* enterIn) {
    WindowRun run;
    CModalWatcher boxes(
        IsMessageBox(),
        [&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            const QByteArray text = box->text().toUtf8();
            run.warnings.emplace_back(
                std::string(text.constData(), static_cast<std::size_t>(text.size())));
            // Return activates the box's default button, so the warning is answered by keyboard
            // here; FormWarning does it with the mouse.
            QTest::keyClick(box, Qt::Key_Return);
        },
        CModalWatcher::Mode::Repeatedly);
    QTest::keyClick(enterIn, Qt::Key_Return);
    run.outputs = ShownOutputs(widgets);
    return run;
}

TEST_P(FormWindow, EnterCalculatesWhatTheWindowlessFormDoes) {
    const FormInfo& info = form();
    const FormFields fields = SplitFields(info);
    for (const InputSet& set : GenericInputSets()) {
        SCOPED_TRACE(set.name);
        const WindowlessResult expected = RunWithoutWindow(info, fields, set.texts);
        // Uses RunForm and not RunFormWithFields, whose own watcher also accepts boxes and could
        // answer one before PressEnter has recorded its text.
        const INT_PTR result = RunForm(info, [&](CQtDialogWindow& window) {
            const FieldWidgets widgets = FieldsOf(window, fields);
            // With no inputs, the index computed for `last` below would wrap around.
            ASSERT_FALSE(widgets.inputs.empty());
            for (std::size_t i = 0; i < widgets.inputs.size() && i < set.texts.size(); ++i) {
                QTest::keyClicks(widgets.inputs[i], QString::fromUtf8(set.texts[i]));
            }
            // Enter in the last input typed into (the first when none).
            QLineEdit* last = widgets.inputs[std::min(widgets.inputs.size(),
                                                      std::max<std::size_t>(set.texts.size(), 1)) -
                                             1];
            // With three inputs, a set of five texts makes `last` index min(3, 5) - 1 = 2, and the
            // empty set gives min(3, max(0, 1)) - 1 = 0.
            const WindowRun first = PressEnter(widgets, last);
            EXPECT_EQ(first.outputs, expected.outputs);
            EXPECT_EQ(first.warnings, expected.warnings);
            // The inputs keep what was typed.
            for (std::size_t i = 0; i < widgets.inputs.size(); ++i) {
                // Inputs beyond the end of the set expect a null QString, which compares equal to
                // an empty text.
                const QString typed =
                    i < set.texts.size() ? QString::fromUtf8(set.texts[i]) : QString();
                EXPECT_EQ(widgets.inputs[i]->text(), typed) << "input " << i;
            }
            // Again, with Enter on "Calculate": the same texts, the same warnings.
            const WindowRun second = PressEnter(widgets, window.control(IDC_CALCULATE));
            // The outputs are already filled this time, so a calculation that appended to old
            // results or depended on them would show up here.
            EXPECT_EQ(second.outputs, expected.outputs);
            EXPECT_EQ(second.warnings, expected.warnings);

            QTest::keyClick(last, Qt::Key_Escape);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

// Each run creates its own form object, so a text found in the second window could only come from
// state that outlives a form. One typed input is enough for the first run, as any warnings about
// the rest are accepted by RunFormWithFields.
TEST_P(FormWindow, OpensEmptyAgainAfterACalculation) {
    const FormInfo& info = form();
    RunFormWithFields(info, [&](CQtDialogWindow&, const FieldWidgets& widgets) {
        QTest::keyClicks(widgets.inputs.front(), "1");
        QTest::keyClick(widgets.inputs.front(), Qt::Key_Return);
        QTest::keyClick(widgets.inputs.front(), Qt::Key_Escape);
    });
    RunFormWithFields(info, [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        for (QLineEdit* edit : widgets.inputs) EXPECT_TRUE(edit->text().isEmpty());
        for (CQtStaticText* text : widgets.outputs) EXPECT_TRUE(text->controlText().isEmpty());
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST_P(FormWindow, EveryTextShowsWhole) {
    // Labels, notes and results (here after a calculation with long
    // results) fit their rectangles: a line is no wider, wrapped lines no
    // taller than the control.
    const FormInfo& info = form();
    RunFormWithFields(info, [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        // The texts repeat after five inputs: a sixth input would get "-1.5e-7" again. Signs and
        // exponents are there to make the results long.
        const char* texts[] = {"-1.5e-7", "4.7e3", "-33.3", "2e-9", "1234567"};
        for (std::size_t i = 0; i < widgets.inputs.size(); ++i)
            QTest::keyClicks(widgets.inputs[i], texts[i % 5]);
        QTest::keyClick(widgets.inputs.front(), Qt::Key_Return);
        // Goes through all controls and not just the result fields, so that labels and notes are
        // measured too. Edits and buttons fail the cast and are skipped, as are empty texts.
        for (const CQtDialogWindow::Control& control : window.controls()) {
            auto* text = dynamic_cast<CQtStaticText*>(control.widget);
            if (text == nullptr || text->text().isEmpty()) continue;
            SCOPED_TRACE(text->text().toStdString());
            const QFontMetrics metrics(text->font());
            const QRect area = text->contentsRect();
            if (text->wordWrap()) {
                // The rectangle's width decides where lines break, but its height does not limit
                // the result, so text with too many lines comes out taller than the area and
                // fails.
                EXPECT_LE(
                    metrics
                        .boundingRect(area, int(text->alignment()) | Qt::TextWordWrap, text->text())
                        .height(),
                    area.height());
            } else {
                // Without wrapping only the width can overflow, so the advance of the text is
                // compared.
                EXPECT_LE(metrics.horizontalAdvance(text->text()), area.width());
            }
        }
        window.dialog().EndDialog(IDCANCEL);
    });
}

// The generator replaces the default index suffix with the form number, so a failure reads
// AllForms/FormWindow.EveryTextShowsWhole/Form179. Suffixes must be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(AllForms, FormWindow, testing::ValuesIn(AllFormNumbers()),
                         [](const testing::TestParamInfo<unsigned>& param) {
                             return FormTestName(param.param);
                         });

// --- Warnings through the real message box -----------------------------------

struct WarningCase {
    // Appears in the failure trace only.
    const char* name;
    unsigned form;
    std::vector<const char*> inputs;  // top to bottom
    // The complete box text, line breaks included; it is compared for equality.
    const char* warning;
};

// clang-format off
const WarningCase kWarnings[] = {
    {"height below diameter", 152, {"10", "2", "1"},
     "Calculation will only be reliable if\n Height > Diameter\n Currently Height < Diameter"},
    {"ratio 2, its five-digit text appended", 153, {"10", "0.2", "1", "1", "0.4"},
     "Calculation will only be reliable if\n ratio of distance : diameter > 2.5\n Current ratio=2."},
    {"length equal to a diameter", 154, {"2", "1", "2", "1"},
     "Calculation will only be reliable if\n Length > Diameter1 and Diameter2\n Currently Length <= Diameter1 "
     "and/or Diameter2"},
    {"highpass doublefilter, frequency 1 above the border", 167, {"700", "600", "50"},
     "Frequency 1 must be < Borderfrequency"},
    {"lowpass doublefilter, frequency 1 below the border", 178, {"100", "125", "50"},
     "Frequency 1 must be > Borderfrequency"},
    {"bandfilter, lower border at the centre", 179, {"1000", "1000", "50"},
     "Lower borderfrequency must be < centerfrequency\n currently lower borderfrequency > or = centerfrequency."},
    {"bandpass, lower border above the upper", 190, {"800", "1250", "1e-3"},
     "Lower borderfrequency must be < Upper borderfrequency\n currently lower borderfrequency > or = upper "
     "borderfrequency."},
};
// clang-format on

TEST(FormWarning, ShownInTheInformationBoxBeforeTheResults) {
    // Each row must cause exactly one warning and still give a result in every output. Some rows
    // sit right on a limit, such as form 179 with 1000 typed into both of its first two inputs,
    // where equality already has to warn.
    for (const WarningCase& row : kWarnings) {
        SCOPED_TRACE(row.name);
        const FormInfo& info = *FindForm(row.form);
        const FormFields fields = SplitFields(info);
        const WindowlessResult expected = RunWithoutWindow(info, fields, row.inputs);
        // Stops the test before any warnings[0] is read, and shows that the row really triggers
        // its warning without a window.
        ASSERT_EQ(expected.warnings.size(), 1u);

        // A snapshot taken while the box is open, since neither the box nor the form's state at
        // that moment can be examined after the loop.
        struct Seen {
            QString text, caption;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QMessageBox::StandardButtons buttons;
            // Counted separately because standardButtons does not report custom buttons, while
            // buttons() includes them.
            qsizetype buttonCount = 0;
            std::vector<CString> outputsWhileOpen;
            bool formEnabled = true;
        };
        std::vector<Seen> seen;
        std::vector<CString> outputsAfter;
        RunForm(info, [&](CQtDialogWindow& window) {
            const FieldWidgets widgets = FieldsOf(window, fields);
            for (std::size_t i = 0; i < row.inputs.size(); ++i)
                QTest::keyClicks(widgets.inputs[i], row.inputs[i]);
            // Created only after typing, and before the click that opens the box. It records first
            // and presses OK second; the other way round, the outputs and the enabled state would
            // no longer be those of the open box.
            CModalWatcher boxes(
                IsMessageBox(),
                [&](QWidget* widget) {
                    auto* box = qobject_cast<QMessageBox*>(widget);
                    // Filled by position, so the values must keep the order in which Seen declares
                    // its members.
                    seen.push_back({box->text(), box->windowTitle(), box->icon(),
                                    box->standardButtons(), box->buttons().size(),
                                    ShownOutputs(widgets), window.isEnabled()});
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                },
                CModalWatcher::Mode::Repeatedly);
            QTest::mouseClick(window.control(IDC_CALCULATE), Qt::LeftButton);
            // The click returns only after the box has been answered, so the results are complete
            // by now.
            outputsAfter = ShownOutputs(widgets);
            QTest::keyClick(window.control(IDC_CALCULATE), Qt::Key_Escape);
        });
        ASSERT_EQ(seen.size(), 1u);
        // The literal pins the exact wording; the next check ties the window to the windowless
        // form, which could otherwise drift together.
        EXPECT_EQ(seen[0].text, QString::fromUtf8(row.warning));
        EXPECT_EQ(seen[0].text, ToQString(expected.warnings[0]));
        EXPECT_EQ(seen[0].caption.toStdString(), ProgramNameWithoutExtension());
        EXPECT_EQ(seen[0].icon, QMessageBox::Information);
        EXPECT_EQ(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(seen[0].buttonCount, 1);
        // The form has to be blocked while its message box is open.
        EXPECT_FALSE(seen[0].formEnabled);
        // While the box is open the results are not written yet; after it
        // they are, exactly as without a window.
        EXPECT_EQ(seen[0].outputsWhileOpen, std::vector<CString>(fields.outputs.size()));
        EXPECT_EQ(outputsAfter, expected.outputs);
        // Equality alone would also hold if both runs left a result empty, hence the separate
        // check that a warning does not suppress the results.
        for (const CString& output : outputsAfter) EXPECT_FALSE(output.IsEmpty());
    }
}

}  // namespace
