// The response window of the filter and band forms: "Response..." in their
// context menus, greyed until a Calculate; the window it opens shows the
// response module's curve of the form's last Calculate, follows the next
// one, exports files that read back, reads the curve at its cursor, names
// its parts for assistive tools, says when there is no curve, and gives the
// focus back to the form when it closes.
#include "desk/responsechart.h"
#include "desk/responseextension.h"
#include "desk/responsewindow.h"
#include "framework/formextension.h"
#include "response/curve_csv.h"
#include "response/real_response.h"
#include "tests/gui/form_window_support.h"
#include "tests/response/form_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The ampersand is Qt's mark for the shortcut letter and part of the item's text. ResponseItem
// compares the whole string, so the menu must use exactly this one, ampersand and three dots
// included.
const QString kResponse = QStringLiteral("Respo&nse...");

// The extension installed as the program installs it, for each test.
class ResponseWindowTest : public WithFormExtension<CResponseExtension> {};

// Types the row's inputs into the form's window (every other input left
// empty) and presses Enter, as a user calculates.
void TypeAndCalculate(CQtDialogWindow& window, unsigned form,
                      const std::vector<std::pair<std::string_view, std::string_view>>& inputs) {
    // The form number has to be one FindForm knows, since its result is dereferenced at once.
    const FormFields fields = SplitFields(*FindForm(form));
    QLineEdit* last = nullptr;
    for (const FormField& field : fields.inputs) {
        auto* edit = dynamic_cast<QLineEdit*>(window.control(field.controlId));
        // A fatal assertion leaves only this function; the caller carries on with whatever the
        // form shows at that point.
        ASSERT_NE(edit, nullptr) << field.name;
        // Clears what an earlier call typed. Without this, a second Calculate with R = 2.2e3 after
        // 1e3 would add to the old text instead of replacing it. Inputs that the row doesn't name
        // end up empty too.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Names are compared exactly with the field names, so a pair whose name belongs to no
        // input of this form types nothing.
        for (const auto& [name, text] : inputs) {
            if (name == field.name)
                QTest::keyClicks(edit, QString::fromUtf8(text.data(), text.size()));
        }
        last = edit;
    }
    ASSERT_NE(last, nullptr);
    // Enter goes to the bottom input once every text is in place, so the form calculates once,
    // from the complete set.
    QTest::keyClick(last, Qt::Key_Return);
}

// The form's first input, with the focus.
QLineEdit* FirstInput(CQtDialogWindow& window, unsigned form) {
    const FormFields fields = SplitFields(*FindForm(form));
    // The form must have at least one input, as front() on an empty list is undefined. The widget
    // belongs to the window, so the pointer must not be used after the form has closed.
    auto* edit = dynamic_cast<QLineEdit*>(window.control(fields.inputs.front().controlId));
    edit->setFocus(Qt::OtherFocusReason);
    return edit;
}

// The ways to the form's context menu: a right click on the form or on one
// of its results, Shift+F10 and the Menu key in an input. Each opens the
// menu and waits for it.
enum class Way { RightClickOnForm, RightClickOnResult, ShiftF10, MenuKey };

// Nothing opens here: the returned closure does the work when UseMenu runs it. It holds the window
// by reference and the other two arguments by value, so it must be used while the form is still
// running.
std::function<void()> OpenMenu(CQtDialogWindow& window, unsigned form, Way way) {
    return [&window, form, way] {
        QLineEdit* input = FirstInput(window, form);
        QWidget* target = input;
        // The point is in the target's own coordinates. It serves as it stands for the Menu key
        // and for a click on the bare form; a click on a result replaces it.
        QPoint at(2, 2);
        QContextMenuEvent::Reason reason = QContextMenuEvent::Keyboard;
        switch (way) {
        // This one sends the real key press and returns, so no request is built by hand below. The
        // window's own handling of the keys has to open the menu.
        case Way::ShiftF10: QTest::keyClick(input, Qt::Key_F10, Qt::ShiftModifier); return;
        // Keeps the starting values: a keyboard request sent straight to the first input.
        case Way::MenuKey: break;
        case Way::RightClickOnForm:
            target = &window;  // its top left corner, where no control is
            reason = QContextMenuEvent::Mouse;
            // Makes sure that the point hits the form itself. With a control under it, the case
            // would no longer stand for a click beside the controls.
            EXPECT_EQ(window.childAt(at), nullptr);
            break;
        case Way::RightClickOnResult:
            target = window.control(SplitFields(*FindForm(form)).outputs.front().controlId);
            at = target->rect().center();
            reason = QContextMenuEvent::Mouse;
            break;
        }
        // The event carries the same point twice, in the widget's coordinates and in the screen's.
        // sendEvent delivers it directly and returns when it has been handled, so the event can
        // live on the stack.
        QContextMenuEvent request(reason, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &request);
    };
}

// Whether the menu shown had "Response..." and whether it was enabled.
std::optional<bool> ResponseItem(const MenuItems& shown) {
    // The answer has three states: true for an enabled item, false for a greyed one and no value
    // for a menu without the item. Comparing with optional(false) therefore fails when the item is
    // missing, which a plain bool would hide.
    for (const auto& [text, enabled] : shown) {
        if (text == kResponse) return enabled;
    }
    return std::nullopt;
}

// The tests compare curves as CSV text, so equality covers the points with their frequency, dB,
// degrees and group delay. Marks and overlays are not in that text and need expectations of their
// own.
std::string Csv(const FrequencyResponse& response) { return ResponseCsv(response); }

// The module's curve of a row, as kalvex-calc response computes it.
FrequencyResponse ModuleResponse(
    unsigned form, const std::vector<std::pair<std::string_view, std::string_view>>& inputs) {
    // Takes two steps without a window: the inputs become the form's calculated texts, and the
    // curve is made from those texts. The window has to arrive at the same curve from what its
    // form calculated.
    return FormResponse(form, CalculatedTexts(form, inputs));
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class EveryResponseForm : public ResponseWindowTest, public testing::WithParamInterface<FormRow> {};

// Every one of the 42 forms: greyed before its first Calculate, then the
// window opens from the menu with the module's curve and every mark labelled.
TEST_P(EveryResponseForm, OpensFromTheMenuWithTheCurveOfTheLastCalculate) {
    const FormRow& row = GetParam();
    const Way ways[] = {Way::RightClickOnForm, Way::RightClickOnResult, Way::ShiftF10,
                        Way::MenuKey};
    // Each form tries one way, chosen by its number: 172 % 4 is 0, a right click on the form, and
    // 189 % 4 is 1, a right click on a result. Four consecutive form numbers thus cover all four
    // ways.
    const Way way = ways[row.form % 4];
    RunFormWithFields(*FindForm(row.form), [&](CQtDialogWindow& window, const FieldWidgets&) {
        // No Calculate has run yet, so the item must be there but greyed. UseMenu is also told to
        // pick it, which lets the next expectation show that picking a greyed item has no effect.
        EXPECT_EQ(ResponseItem(UseMenu(OpenMenu(window, row.form, way), Named(kResponse))),
                  std::optional<bool>(false));
        EXPECT_EQ(ResponseWindowOf(window.dialog()), nullptr) << "a greyed item opened it";

        TypeAndCalculate(window, row.form, row.inputs);
        EXPECT_EQ(ResponseItem(UseMenu(OpenMenu(window, row.form, way), Named(kResponse))),
                  std::optional<bool>(true));
        CResponseWindow* shown = ResponseWindowOf(window.dialog());
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        // A window becomes active some time after it is shown, and QApplication::focusWidget()
        // only reports a widget of the active window. The wait therefore has to come before the
        // focus check.
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        // The chart has the focus from the start, so the cursor keys work without a click or a Tab
        // first.
        EXPECT_EQ(QApplication::focusWidget(), &shown->chart());

        const FrequencyResponse expected = ModuleResponse(row.form, row.inputs);
        // Checks the expected side first: if neither side had a curve, the comparison of the CSV
        // texts could pass without comparing a single point.
        ASSERT_TRUE(expected.hasCurve) << expected.noCurveReason;
        EXPECT_TRUE(shown->response().hasCurve);
        EXPECT_EQ(Csv(shown->response()), Csv(expected));
        // Each of the form's frequencies, each −3 dB point and the peak or
        // notch has its line and its label, inside the chart.
        const CResponseLayout& layout = shown->chart().layout();
        // For example, three frequencies, two −3 dB points and a peak make 3 + 2 + 1 = 6 marks; a
        // curve without a peak or notch adds 0 for the last term.
        const std::size_t marks =
            expected.marks.size() + expected.halfPowerPoints.size() + (expected.extremum ? 1 : 0);
        EXPECT_EQ(layout.marks().size(), marks);
        EXPECT_TRUE(layout.noCurveText().isEmpty());
        for (const ChartMark& mark : layout.marks()) {
            EXPECT_FALSE(mark.name.isEmpty());
            EXPECT_FALSE(mark.frequency.isEmpty());
            EXPECT_TRUE(layout.area().contains(mark.labelBox)) << mark.text().toStdString();
        }
        // Each pair is compared once, as j starts after i: 6 marks give 15 comparisons. The
        // condition i + 1 < size also leaves out a list with no marks or one mark without a
        // subtraction that could wrap below zero.
        for (std::size_t i = 0; i + 1 < layout.marks().size(); ++i) {
            for (std::size_t j = i + 1; j < layout.marks().size(); ++j) {
                EXPECT_FALSE(layout.marks()[i].labelBox.intersects(layout.marks()[j].labelBox))
                    << layout.marks()[i].text().toStdString() << " over "
                    << layout.marks()[j].text().toStdString();
            }
        }
        // The menu opens the same window again rather than another.
        UseMenu(OpenMenu(window, row.form, Way::ShiftF10), Named(kResponse));
        EXPECT_EQ(ResponseWindowOf(window.dialog()), shown);
        // Ends the form's modal loop from inside it, so that the run can return to the test.
        window.dialog().EndDialog(IDCANCEL);
    });
}

// Forms 157 to 198 are 42 numbers, and each row becomes a test of its own, so one failing form
// does not hide the others.
INSTANTIATE_TEST_SUITE_P(Forms157To198, EveryResponseForm, testing::ValuesIn(EveryFormRows()),
                         [](const testing::TestParamInfo<FormRow>& param) {
                             // googletest needs names that are unique and made of letters, digits
                             // and underscores. The form number gives that as long as each form
                             // has a single row; a second row for a form would need more in its
                             // name.
                             return "Form" + std::to_string(param.param.form);
                         });

// Runs form `form`, calculated with `inputs`, with its response window
// open, then `action`.
void WithResponseWindow(unsigned form,
                        const std::vector<std::pair<std::string_view, std::string_view>>& inputs,
                        const std::function<void(CQtDialogWindow&, CResponseWindow&)>& action) {
    RunFormWithFields(*FindForm(form), [&](CQtDialogWindow& window, const FieldWidgets&) {
        TypeAndCalculate(window, form, inputs);
        // Shift+F10 is enough here, because the four ways to the menu are covered by
        // EveryResponseForm.
        UseMenu(OpenMenu(window, form, Way::ShiftF10), Named(kResponse));
        CResponseWindow* shown = ResponseWindowOf(window.dialog());
        // A plain test instead of a fatal assertion, which would leave the lambda before
        // EndDialog. ADD_FAILURE records the failure and lets the form be closed.
        if (shown != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
            // A fatal assertion inside the action returns to this point, so the form is still
            // ended below. The action may also destroy the response window, as the Escape test
            // does, so the pointer must not be used after this call.
            action(window, *shown);
        } else {
            ADD_FAILURE() << "no response window";
        }
        window.dialog().EndDialog(IDCANCEL);
    });
}

using Inputs = std::vector<std::pair<std::string_view, std::string_view>>;

// Both sets of inputs are for the same form, and they must give different curves, since the test
// expects the CSV to change between them.
struct FollowCase {
    const char* name;
    unsigned form;
    Inputs first;
    Inputs second;
};

TEST_F(ResponseWindowTest, FollowsEachNewCalculateOfItsForm) {
    // clang-format off
    const FollowCase cases[] = {
        {"L-C bandpass, another centre",
         189,
         {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}},
         {{"fc", "2e6"}, {"fl", "1.5e6"}, {"Z", "75"}}},
        {"R-C lowpass, another R",
         172,
         {{"R", "1e3"}, {"C", "1e-6"}},
         {{"R", "2.2e3"}, {"C", "1e-6"}}},
        {"L-C highpass doublefilter",
         167,
         {{"f1", "600"}, {"fb", "1000"}, {"R", "50"}},
         {{"f1", "6000"}, {"fb", "10000"}, {"R", "600"}}},
    };
    // clang-format on
    for (const FollowCase& row : cases) {
        SCOPED_TRACE(row.name);
        WithResponseWindow(
            row.form, row.first, [&](CQtDialogWindow& window, CResponseWindow& shown) {
                // This is a copy of the text. The window's response is replaced by the next
                // Calculate, so a reference to it would not keep the old curve.
                const std::string before = Csv(shown.response());
                EXPECT_EQ(before, Csv(ModuleResponse(row.form, row.first)));
                TypeAndCalculate(window, row.form, row.second);
                // The open window has to take the new curve itself; closing it and opening another
                // would change the pointer.
                EXPECT_EQ(ResponseWindowOf(window.dialog()), &shown);
                // Shows that the second Calculate really reached the window. Without it, a row
                // whose two curves were equal would pass even if nothing was updated.
                EXPECT_NE(Csv(shown.response()), before);
                EXPECT_EQ(Csv(shown.response()), Csv(ModuleResponse(row.form, row.second)));
                // Typing without a Calculate changes nothing.
                const std::string calculated = Csv(shown.response());
                QTest::keyClicks(FirstInput(window, row.form), QStringLiteral("9"));
                EXPECT_EQ(Csv(shown.response()), calculated);
            });
    }
}

// Writes the window's export of `format` through its button and file
// dialog into `path`.
void ExportThroughTheDialog(CResponseWindow& shown, CResponseWindow::Format format,
                            const QString& path) {
    // The watcher has to exist before the click, because click() does not return until the file
    // dialog it opens has closed. The first function recognises the dialog, and the second fills
    // it in and accepts it from inside its loop.
    CModalWatcher dialog(
        [](QWidget* widget) { return qobject_cast<QFileDialog*>(widget) != nullptr; },
        [&](QWidget* widget) {
            auto* files = qobject_cast<QFileDialog*>(widget);
            // Typed as a user would: selectFile() races with the
            // dialog's reading of the folder, which selects the
            // name it offered.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The field is looked up by the object name it has in Qt's own file dialog. A native
            // dialog of the platform has no such child widget, so the tests need Qt's.
            ASSERT_NE(name, nullptr);
            name->setText(path);
            // QFileDialog declares accept() as protected, while QDialog has it public. The call is
            // virtual, so QFileDialog's own version still runs and takes the typed name.
            static_cast<QDialog*>(files)->accept();  // QFileDialog hides it
        });
    shown.exportButton(format).click();
    // Exactly one file dialog for one click: zero would mean that the button opened none, and the
    // checks on the file would then fail with a less clear message.
    EXPECT_EQ(dialog.timesFired(), 1);
}

TEST_F(ResponseWindowTest, ExportsAPngAnSvgAndTheCsvOfTheModule) {
    // Declared outside the form's run so that the folder outlives the window's exports. Its
    // destructor removes it with everything written to it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Inputs inputs = {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}};
    WithResponseWindow(189, inputs, [&](CQtDialogWindow&, CResponseWindow& shown) {
        const QString png = folder.filePath(QStringLiteral("chart.png"));
        ExportThroughTheDialog(shown, CResponseWindow::Format::Png, png);
        EXPECT_EQ(shown.status().text(), QStringLiteral("Saved ") + png);
        QImage image;
        ASSERT_TRUE(image.load(png, "PNG"));
        const qreal ratio = shown.chart().devicePixelRatioF();
        // The picture is in device pixels and the chart's size in logical ones. A chart of 800 x
        // 500 at a ratio of 1.25 must give 1000 x 625; toSize() rounds where the product is not
        // whole.
        EXPECT_EQ(image.size(), (QSizeF(shown.chart().size()) * ratio).toSize());
        // The comparison above would also hold for a chart that was never laid out and is only a
        // few pixels large. These bounds rule that out.
        EXPECT_GT(image.width(), 100);
        EXPECT_GT(image.height(), 100);

        const QString svg = folder.filePath(QStringLiteral("chart.svg"));
        ExportThroughTheDialog(shown, CResponseWindow::Format::Svg, svg);
        QFile svgFile(svg);
        ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svgFile);
        QString root;
        int texts = 0;
        QString allText;
        // atEnd() is also true once the reader has met an error, so malformed XML ends the loop
        // too. That is why hasError() is asked afterwards.
        while (!xml.atEnd()) {
            xml.readNext();
            // The first start element is the document's root; later ones leave the name alone
            // because it is no longer empty.
            if (xml.isStartElement() && root.isEmpty()) root = xml.name().toString();
            if (xml.isStartElement() && xml.name() == QLatin1String("text")) ++texts;
            // Text is gathered from the whole document, whichever element holds it, so a label
            // split over nested elements is still found.
            if (xml.isCharacters()) allText += xml.text();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(root, QStringLiteral("svg"));
        EXPECT_GT(texts, 0);
        // Its labels are text, not outlines.
        EXPECT_TRUE(allText.contains(QStringLiteral("Centerfrequency"))) << allText.toStdString();
        EXPECT_TRUE(allText.contains(QStringLiteral("kHz")));

        const QString csv = folder.filePath(QStringLiteral("points.csv"));
        ExportThroughTheDialog(shown, CResponseWindow::Format::Csv, csv);
        EXPECT_EQ(shown.status().text(), QStringLiteral("Saved ") + csv);
        QFile csvFile(csv);
        ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
        const QByteArray written = csvFile.readAll();
        // The file is compared with the module's curve and not with the window's, so a wrong curve
        // in the window fails here as well as a wrong export.
        EXPECT_EQ(written.toStdString(), Csv(ModuleResponse(189, inputs)));
        // trimmed() takes off the final line break. Otherwise split() would add an empty last
        // entry and the count below would be one too high.
        const QList<QByteArray> lines = written.trimmed().split('\n');
        // One line for each point and one for the header: 3 points would make 4 lines.
        EXPECT_EQ(lines.size(), static_cast<qsizetype>(shown.response().points.size()) + 1);
        EXPECT_EQ(lines.front(), QByteArray("frequency,dB,degrees,group delay"));
    });
}

TEST_F(ResponseWindowTest, AnExportThatCannotBeWrittenSaysSoAndWritesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WithResponseWindow(
        172, {{"R", "1e3"}, {"C", "1e-6"}}, [&](CQtDialogWindow&, CResponseWindow& shown) {
            // The temporary folder exists but its subfolder "missing" does not, so the file cannot
            // be opened for writing.
            const QString path = folder.filePath(QStringLiteral("missing/points.csv"));
            // save() returns the text of the problem, and an empty string when the file was
            // written. Calling it directly leaves the file dialog out of this test.
            EXPECT_FALSE(shown.save(CResponseWindow::Format::Csv, path).isEmpty());
            EXPECT_FALSE(QFile::exists(path));
        });
}

TEST_F(ResponseWindowTest, TheCursorFollowsTheMouseAndTheKeys) {
    WithResponseWindow(
        172, {{"R", "1e3"}, {"C", "1e-6"}}, [&](CQtDialogWindow&, CResponseWindow& shown) {
            CResponseChart& chart = shown.chart();
            const CResponseLayout& layout = chart.layout();
            // For the R-C lowpass with R = 1e3 and C = 1e-6 the −3 dB point lies at 1 / (2π * 1e3
            // * 1e-6), about 159 Hz. The curve must have such a point, as front() is used on the
            // list below.
            const FrequencyResponse& curve = shown.response();
            // The pointer over the plots, at the −3 dB point's line.
            const double halfPower = curve.halfPowerPoints.front().point.frequency;
            // Mouse positions are whole pixels, so the line's place is rounded, say from 231.6 to
            // 232. Height does not matter for the frequency; the middle of the magnitude plot
            // keeps the pointer well inside it.
            const QPoint over(static_cast<int>(std::lround(layout.xOf(halfPower))),
                              static_cast<int>(layout.magnitudePlot().center().y()));
            QTest::mouseMove(&chart, over);
            ASSERT_TRUE(chart.cursorFrequency().has_value());
            // Compared in pixels, not in hertz, because one pixel covers a different number of
            // hertz at each end of a logarithmic axis. One pixel of tolerance takes in the
            // rounding of the pointer's position.
            EXPECT_NEAR(layout.xOf(*chart.cursorFrequency()), over.x(), 1.0);
            EXPECT_EQ(shown.readout().text(), ReadoutText(*chart.cursorPoint()));
            EXPECT_TRUE(shown.readout().text().contains(QStringLiteral(" dB")))
                << shown.readout().text().toStdString();

            chart.setFocus(Qt::OtherFocusReason);
            QTest::keyClick(&chart, Qt::Key_Home);
            // Exact equality is meant: Home puts the cursor on the range's own first frequency,
            // not on one worked back from a pixel.
            EXPECT_EQ(chart.cursorFrequency(), std::optional<double>(curve.range.from));
            // The expected value is computed from the circuit at that frequency, so the readout
            // has to agree with the circuit itself and not just with a nearby point of the drawn
            // curve.
            EXPECT_EQ(shown.readout().text(),
                      ReadoutText(EvaluateResponse(curve.circuit, curve.range.from)));
            QTest::keyClick(&chart, Qt::Key_End);
            EXPECT_EQ(chart.cursorFrequency(), std::optional<double>(curve.range.to));
            const QString atEnd = shown.readout().text();
            QTest::keyClick(&chart, Qt::Key_Left);
            // Only the direction is checked, so the size of a key's step can change without
            // touching this test.
            EXPECT_LT(*chart.cursorFrequency(), curve.range.to);
            EXPECT_NE(shown.readout().text(), atEnd);
            // To the marks: the −3 dB point is the only mark below the top.
            QTest::keyClick(&chart, Qt::Key_Home);
            QTest::keyClick(&chart, Qt::Key_Right, Qt::ControlModifier);
            EXPECT_EQ(shown.readout().text(),
                      ReadoutText(EvaluateResponse(curve.circuit, *chart.cursorFrequency())));
            // The description repeats the readout, so an assistive tool focused on the chart can
            // report the cursor's value without going to the label.
            EXPECT_TRUE(chart.accessibleDescription().contains(ReadoutText(*chart.cursorPoint())))
                << chart.accessibleDescription().toStdString();
        });
}

TEST_F(ResponseWindowTest, EveryPartHasItsAccessibleName) {
    WithResponseWindow(
        189, {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}},
        [&](CQtDialogWindow&, CResponseWindow& shown) {
            EXPECT_EQ(shown.accessibleName(), QStringLiteral("Response curve"));
            EXPECT_EQ(shown.chart().accessibleName(), QStringLiteral("Response chart"));
            EXPECT_EQ(shown.readout().accessibleName(), QStringLiteral("Value at the cursor"));
            EXPECT_EQ(shown.status().accessibleName(), QStringLiteral("Export status"));
            EXPECT_FALSE(shown.chart().accessibleDescription().isEmpty());
            for (CResponseWindow::Format format :
                 {CResponseWindow::Format::Png, CResponseWindow::Format::Svg,
                  CResponseWindow::Format::Csv}) {
                QPushButton& button = shown.exportButton(format);
                // The ampersand belongs to the button's text and gives it a keyboard shortcut, so
                // the prefix is compared with it.
                EXPECT_TRUE(button.text().startsWith(QStringLiteral("Export &")))
                    << button.text().toStdString();
                EXPECT_TRUE(button.isEnabled());
            }
            EXPECT_TRUE(shown.windowTitle().startsWith(QStringLiteral("Response - ")))
                << shown.windowTitle().toStdString();
        });
}

// Both sets of inputs go to the same form, one after the other in the same open window, so each
// row tests the way back to a curve as well.
struct NoCurveCase {
    const char* name;
    unsigned form;
    Inputs inputs;
    const char* reason;
    Inputs good;  // inputs that make a curve
};

// Infinite or NaN values: the chart says why there is no curve, draws no
// plots and offers nothing to export; a good Calculate brings the curve.
TEST_F(ResponseWindowTest, SaysThereIsNoCurveForValuesThatMakeNone) {
    // clang-format off
    const NoCurveCase cases[] = {
        {"R = 0 makes f infinite",
         161,
         {{"R", "0"}, {"C", "1e-6"}},
         "No curve to draw: Resistance (R) is 0",
         {{"R", "1e3"}, {"C", "1e-6"}}},
        {"L beyond the doubles",
         157,
         {{"L", "1e400"}, {"C", "1"}},
         "No curve to draw: Z is infinite",
         {{"L", "1e-4"}, {"C", "1e-6"}}},
        {"fl above fc",
         189,
         {{"fc", "1e6"}, {"fl", "2e6"}, {"Z", "75"}},
         "No curve to draw: Inductance 1 (L1) is negative",
         {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}}},
    };
    // clang-format on
    for (const NoCurveCase& row : cases) {
        // In the rows, R = 0 divides by zero in 1 / (2πRC); 1e400 is above the largest double,
        // about 1.8e308, and so reads as infinity; and fl = 2e6 lies above fc = 1e6. The last also
        // raises the form's own warning box, which RunFormWithFields accepts.
        SCOPED_TRACE(row.name);
        WithResponseWindow(
            row.form, row.inputs, [&](CQtDialogWindow& window, CResponseWindow& shown) {
                const CResponseLayout& layout = shown.chart().layout();
                EXPECT_EQ(layout.noCurveText(), QString::fromUtf8(row.reason));
                EXPECT_TRUE(layout.magnitudePlot().isEmpty());
                EXPECT_TRUE(layout.phasePlot().isEmpty());
                EXPECT_TRUE(layout.marks().empty());
                // The reason also has to reach assistive tools, which cannot read a text that is
                // painted on the chart.
                EXPECT_EQ(shown.chart().accessibleDescription(), QString::fromUtf8(row.reason));
                EXPECT_TRUE(shown.readout().text().isEmpty());
                for (CResponseWindow::Format format :
                     {CResponseWindow::Format::Png, CResponseWindow::Format::Svg,
                      CResponseWindow::Format::Csv})
                    EXPECT_FALSE(shown.exportButton(format).isEnabled());
                // The picture is the background and the text alone: the text is
                // drawn, in the colour of text, and nothing else is.
                const QImage image =
                    ResponseChartImage(shown.response(), shown.chart().font(), QSize(400, 300));
                int dark = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
                // At least one dark pixel shows that the text was drawn. The upper bound is 400 *
                // 300 / 20 = 6000 pixels, a twentieth of the picture, which a line of text stays
                // under.
                EXPECT_GT(dark, 0);
                EXPECT_LT(dark, 400 * 300 / 20);

                // The response window stays open meanwhile, so the same objects must leave the
                // state without a curve: the plots come back and the export buttons are enabled
                // again.
                TypeAndCalculate(window, row.form, row.good);
                EXPECT_TRUE(shown.response().hasCurve);
                EXPECT_TRUE(shown.chart().layout().noCurveText().isEmpty());
                EXPECT_FALSE(shown.chart().layout().magnitudePlot().isEmpty());
                EXPECT_TRUE(shown.exportButton(CResponseWindow::Format::Csv).isEnabled());
            });
    }
}

TEST_F(ResponseWindowTest, EscapeAndCloseGiveTheFocusBackToTheForm) {
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Close");
        WithResponseWindow(189, {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}},
                           [&](CQtDialogWindow& window, CResponseWindow& shown) {
                               // A QPointer turns null when its object is destroyed, so it can be
                               // asked after the close. The reference must not be used from then
                               // on.
                               QPointer<CResponseWindow> alive(&shown);
                               // A window remembers its focus widget while another window is
                               // active, so this is the control that had the focus when the
                               // response window opened.
                               QWidget* before = window.focusWidget();
                               if (byEscape) {
                                   QTest::keyClick(&shown.chart(), Qt::Key_Escape);
                               } else {
                                   shown.close();
                               }
                               QApplication::processEvents();
                               // processEvents() does not run a deferred deletion that was posted
                               // at the same or an outer loop level. Asking for this event type
                               // explicitly destroys the closed window now, so that the checks
                               // below see it gone.
                               QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                               EXPECT_TRUE(alive.isNull()) << "the window is still there";
                               EXPECT_EQ(ResponseWindowOf(window.dialog()), nullptr);
                               // The form is a dialog too, and Escape would close it if the key
                               // were passed on to it.
                               EXPECT_TRUE(window.isVisible()) << "Escape went on to the form";
                               EXPECT_EQ(QApplication::activeWindow(), &window);
                               EXPECT_EQ(window.focusWidget(), before);
                           });
    }
}

// Types `text` into an option's field as a user does and presses Enter.
void TypeOption(QLineEdit& edit, const char* text) {
    edit.setFocus(Qt::OtherFocusReason);
    // Replaces whatever the field held. With an empty text nothing is typed after the Delete, and
    // Enter then applies the emptied option, which is how a test takes an option back.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, QString::fromUtf8(text));
    QTest::keyClick(&edit, Qt::Key_Return);
}

// Waits until the window has drawn the curve of its options.
bool WaitForCurves(const CResponseWindow& shown) {
    // Polls every 20 ms for up to 120000 ms, two minutes. qWait() keeps the event loop running,
    // which a plain sleep would block, so a finished computation can still be taken over by the
    // window. It returns at once when nothing is being computed.
    for (int waited = 0; shown.isComputing() && waited < 120000; waited += 20) QTest::qWait(20);
    return !shown.isComputing();
}

// A row of the window's options, typed into its fields as a user types
// them, and the same options as the response module takes them.
struct OptionsCase {
    const char* name;
    unsigned form;
    Inputs inputs;
    bool built;
    ESeries capacitors;  // the series of the capacitors where built
    // These are texts as a user types them, tolerances in per cent. An empty one means that the
    // option is left alone: the test types nothing, and ModuleOptions sets no value for it.
    const char* resistorTolerance;
    const char* inductorTolerance;
    const char* capacitorTolerance;
    const char* monteCarlo;
    const char* inductorQ;
    const char* lossTangent;
    const char* source;
    const char* load;
};

RealResponseOptions ModuleOptions(const OptionsCase& row) {
    RealResponseOptions options;
    options.built = row.built;
    options.series.capacitor = row.capacitors;
    // atof() stops at the first character that is not part of the number, so "5" and "5%" both
    // give 0.05. An empty text gives 0.
    auto percent = [](const char* text) { return *text == '\0' ? 0.0 : std::atof(text) / 100; };
    // One tolerance is enough to set all three, with 0 for those left empty: "1", "" and "5"
    // become 0.01, 0 and 0.05. When none is typed the options hold no tolerances at all, which the
    // test takes to mean no spread on the marks.
    if (*row.resistorTolerance || *row.inductorTolerance || *row.capacitorTolerance) {
        options.tolerances =
            Tolerances{percent(row.resistorTolerance), percent(row.inductorTolerance),
                       percent(row.capacitorTolerance)};
    }
    if (*row.monteCarlo) options.monteCarlo = std::atoi(row.monteCarlo);
    // An empty text must give no value and not 0, because a source or load of 0 ohms is not the
    // same as one that was never set.
    auto number = [](const char* text) {
        return *text == '\0' ? std::optional<double>() : std::optional<double>(std::atof(text));
    };
    // The values are assigned by position, so their order has to match that of the members: Q,
    // loss tangent, source, load.
    options.real = {number(row.inductorQ), number(row.lossTangent), number(row.source),
                    number(row.load)};
    return options;
}

// The window's curve, band, ideal curve and marks' spread are the response
// module's for the same options, and its CSV is what kalvex-calc response
// writes with them; the marks' labels carry their spread.
TEST_F(ResponseWindowTest, DrawsTheCurveBandAndSpreadOfTheModuleForTheOptionsTyped) {
    // clang-format off
    const OptionsCase cases[] = {
        {"L-C bandpass built, L and C toleranced, Monte Carlo", 189,
         {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}}, true, ESeries::E6,
         "", "10", "5%", "25", "", "", "", ""},
        {"R-C lowpass, corners of R and C alone", 172,
         {{"R", "1e3"}, {"C", "1e-6"}}, false, ESeries::E12,
         "1", "", "5", "", "", "", "", ""},
        {"L-C bandfilter built, lossy, no tolerance: a finite notch", 179,
         {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}, true, ESeries::E12,
         "", "", "", "", "50", "0.001", "", ""},
        {"L-C highpass doublefilter with a source and a load of its own", 167,
         {{"f1", "600"}, {"fb", "1000"}, {"R", "50"}}, false, ESeries::E12,
         "", "", "2", "", "", "", "10", "50"},
    };
    // clang-format on
    for (const OptionsCase& row : cases) {
        SCOPED_TRACE(row.name);
        WithResponseWindow(row.form, row.inputs, [&](CQtDialogWindow&, CResponseWindow& shown) {
            if (row.built) {
                shown.builtBox().setFocus(Qt::OtherFocusReason);
                // Space toggles the box, so this relies on it being unchecked at first. Every row
                // runs a fresh form, and nothing is carried over from the row before.
                QTest::keyClick(&shown.builtBox(), Qt::Key_Space);
                ASSERT_TRUE(shown.builtBox().isChecked());
                // The value of the enum is used as the index, so the entries of the box have to
                // stand in the order of ESeries.
                shown.seriesBox(ElementKind::Capacitor)
                    .setCurrentIndex(static_cast<int>(row.capacitors));
            }
            const std::pair<QLineEdit*, const char*> typed[] = {
                {&shown.toleranceEdit(ElementKind::Resistor), row.resistorTolerance},
                {&shown.toleranceEdit(ElementKind::Inductor), row.inductorTolerance},
                {&shown.toleranceEdit(ElementKind::Capacitor), row.capacitorTolerance},
                {&shown.monteCarloEdit(), row.monteCarlo},
                {&shown.inductorQEdit(), row.inductorQ},
                {&shown.lossTangentEdit(), row.lossTangent},
                {&shown.sourceEdit(), row.source},
                {&shown.loadEdit(), row.load}};
            for (const auto& [edit, text] : typed) {
                if (*text != '\0') TypeOption(*edit, text);
            }
            // The curve is not finished when the typing returns. Comparing before the wait is over
            // could read the curve of an earlier set of options.
            ASSERT_TRUE(WaitForCurves(shown));

            const RealResponseOptions options = ModuleOptions(row);
            const std::vector<std::pair<int, CString>> texts =
                CalculatedTexts(row.form, row.inputs);
            // The ideal curve comes first because its range is passed on to the real one. Both
            // then cover the same frequencies, as they do in the window, where they are drawn over
            // each other.
            const FrequencyResponse ideal = FormResponse(row.form, texts);
            const RealResponse expected =
                ComputeRealResponse(row.form, texts, options, ideal.range);
            ASSERT_TRUE(expected.response.hasCurve) << expected.response.noCurveReason;
            // Only the refusal is ruled out, not any text at all: the doublefilter of form 167
            // shows a note on its terminations here even when the options are good.
            EXPECT_EQ(shown.optionsStatus().text().startsWith(QStringLiteral("Not drawn")), false)
                << shown.optionsStatus().text().toStdString();
            EXPECT_EQ(Csv(shown.response()), Csv(expected.response));
            if (options.ChangesCircuit()) {
                // Makes sure that the row's options have a visible effect; otherwise the equality
                // above could be met by two ideal curves.
                EXPECT_NE(Csv(shown.response()), Csv(ideal)) << "the options changed nothing";
            }
            const ResponseOverlay& overlay = shown.chart().overlay();
            // The ideal curve is a second line beside the real one, so it is there only when the
            // options change the circuit. Otherwise the main curve is already the ideal one.
            EXPECT_EQ(overlay.ideal.has_value(), options.ChangesCircuit());
            if (overlay.ideal) {
                EXPECT_EQ(Csv(*overlay.ideal), Csv(ideal));
            }
            // Written as CSV, the curve and its band are compared in one step, and a difference
            // shows up as a line of text.
            EXPECT_EQ(ToleranceCurveCsv(shown.response(), overlay.band),
                      ToleranceCurveCsv(expected.response, expected.band));
            EXPECT_EQ(
                ToleranceMarksCsv(shown.response(), overlay.markSpreads, options.monteCarlo > 0),
                ToleranceMarksCsv(expected.response, expected.markSpreads, options.monteCarlo > 0));
            EXPECT_EQ(overlay.band.monteCarlo.empty(), options.monteCarlo == 0);
            for (const ChartMark& mark : shown.chart().layout().marks()) {
                EXPECT_EQ(mark.spread.isEmpty(), !options.tolerances) << mark.text().toStdString();
            }
            // The CSV saved is kalvex-calc response's with the same options.
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("curve.csv"));
            ASSERT_EQ(shown.save(CResponseWindow::Format::Csv, path), QString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The layout of the file depends on the options: with tolerances it includes the band,
            // and without them it is the same plain CSV as for the ideal curve.
            EXPECT_EQ(file.readAll().toStdString(),
                      options.tolerances ? ToleranceCurveCsv(expected.response, expected.band)
                                         : Csv(expected.response));
        });
    }
}

// An option that is none draws the ideal curve alone and says what is
// wrong; the options stay with the form when the window closes, and open
// with it again.
TEST_F(ResponseWindowTest, ABadOptionSaysSoAndTheOptionsStayWithTheForm) {
    const Inputs inputs = {{"R", "1e3"}, {"C", "1e-6"}};
    RunFormWithFields(*FindForm(172), [&](CQtDialogWindow& window, const FieldWidgets&) {
        TypeAndCalculate(window, 172, inputs);
        UseMenu(OpenMenu(window, 172, Way::ShiftF10), Named(kResponse));
        CResponseWindow* shown = ResponseWindowOf(window.dialog());
        ASSERT_NE(shown, nullptr);
        const struct {
            QLineEdit* edit;
            const char* text;
            const char* problem;
        } bad[] = {
            {&shown->toleranceEdit(ElementKind::Capacitor), "0",
             "Not drawn: Tolerance of the capacitors (%): a per cent above 0 and below 100, not "
             "'0'"},
            {&shown->toleranceEdit(ElementKind::Capacitor), "100",
             "Not drawn: Tolerance of the capacitors (%): a per cent above 0 and below 100, not "
             "'100'"},
            {&shown->monteCarloEdit(), "7", "Not drawn: Monte Carlo circuits need a tolerance"},
            {&shown->monteCarloEdit(), "1000001",
             "Not drawn: Monte Carlo circuits: a whole number from 1 to 1000000, not '1000001'"},
            {&shown->loadEdit(), "-5",
             "Not drawn: Load resistance (Ω): a number above 0, not '-5'"},
            {&shown->inductorQEdit(), "abc",
             "Not drawn: Q of the inductors: a number above 0, not 'abc'"},
        };
        // Every row ends by clearing its field, so exactly one option is wrong at a time. The
        // Monte Carlo row with 7 depends on this: its message appears only because the capacitor
        // tolerance typed before it has been taken away.
        for (const auto& row : bad) {
            SCOPED_TRACE(row.text);
            TypeOption(*row.edit, row.text);
            ASSERT_TRUE(WaitForCurves(*shown));
            EXPECT_EQ(shown->optionsStatus().text().toStdString(), row.problem);
            // A refused option must not leave the previous picture or half of a new one: the
            // window shows the plain curve, with no second line and no band.
            EXPECT_EQ(Csv(shown->response()), Csv(ModuleResponse(172, inputs)));
            EXPECT_FALSE(shown->chart().overlay().ideal.has_value());
            EXPECT_TRUE(shown->chart().overlay().band.cornerMin.empty());
            // Clearing may start another computation; the wait after the next option covers that
            // one too.
            TypeOption(*row.edit, "");
        }
        // This one is valid and stays in its field, as the option that has to survive the closing
        // of the window.
        TypeOption(shown->toleranceEdit(ElementKind::Resistor), "2");
        ASSERT_TRUE(WaitForCurves(*shown));
        EXPECT_FALSE(shown->chart().overlay().band.cornerMin.empty());
        shown->close();
        // Destroys the closed window at once, so the window opened next has to be a new one. The
        // old pointer must not be used from here on.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(ResponseWindowOf(window.dialog()), nullptr);

        UseMenu(OpenMenu(window, 172, Way::ShiftF10), Named(kResponse));
        CResponseWindow* again = ResponseWindowOf(window.dialog());
        ASSERT_NE(again, nullptr);
        // Nothing has been typed into the new window, so the curve it computes on opening has to
        // come from the options kept with the form.
        ASSERT_TRUE(WaitForCurves(*again));
        EXPECT_EQ(again->toleranceEdit(ElementKind::Resistor).text(), QStringLiteral("2"));
        EXPECT_FALSE(again->chart().overlay().band.cornerMin.empty());
        // The form computes no part: nothing to build.
        EXPECT_FALSE(again->builtBox().isEnabled());
        window.dialog().EndDialog(IDCANCEL);
    });
}

// Forms 167 and 178 terminate their circuit in the Z they computed: the
// window says so beside the R they were given, and "Terminate in R" sets
// both terminations to R; the other forms have no such button.
TEST_F(ResponseWindowTest, TheDoublefiltersShowTheirTerminationsAndTerminateInR) {
    // The expected notes give a termination of 1.25 times R in both rows: 1.25 * 50 = 62.5 and
    // 1.25 * 600 = 750. That makes the computed Z differ from R, so pressing the button has
    // something to change.
    const struct {
        unsigned form;
        Inputs inputs;
        const char* said;
    } cases[] = {
        {167,
         {{"f1", "600"}, {"fb", "1000"}, {"R", "50"}},
         "Terminated in a source of 62.5 Ω and a load of 62.5 Ω; the form was given R = 50 Ω."},
        {178,
         {{"f1", "6000"}, {"fb", "3000"}, {"R", "600"}},
         "Terminated in a source of 750 Ω and a load of 750 Ω; the form was given R = 600 Ω."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.form);
        WithResponseWindow(row.form, row.inputs, [&](CQtDialogWindow&, CResponseWindow& shown) {
            EXPECT_EQ(shown.optionsStatus().text().toStdString(), row.said);
            // isVisibleTo() asks whether the button would show whenever its window does, so the
            // answer does not depend on the window's own state.
            ASSERT_TRUE(shown.outputResistanceButton().isVisibleTo(&shown));
            QTest::mouseClick(&shown.outputResistanceButton(), Qt::LeftButton);
            ASSERT_TRUE(WaitForCurves(shown));
            // R has to stay the third input of each row. The copy into a std::string supplies the
            // terminating zero that atof() needs and a string_view does not promise.
            const double r = std::atof(std::string(row.inputs[2].second).c_str());
            EXPECT_EQ(shown.response().circuit.sourceResistance, std::optional<double>(r));
            EXPECT_EQ(shown.response().circuit.loadResistance, std::optional<double>(r));
            // Setting source and load to R by hand gives the options that the button has to
            // produce, so the two curves must agree to the last digit of the CSV.
            RealResponseOptions options;
            options.real.source = r;
            options.real.load = r;
            const std::vector<std::pair<int, CString>> texts =
                CalculatedTexts(row.form, row.inputs);
            EXPECT_EQ(Csv(shown.response()),
                      Csv(ComputeRealResponse(row.form, texts, options,
                                              FormResponse(row.form, texts).range)
                              .response));
            // Only this part of the note is checked, since the resistances named before it are no
            // longer the ones from the table.
            EXPECT_TRUE(
                shown.optionsStatus().text().contains(QStringLiteral("the form was given R")));
        });
    }
    WithResponseWindow(189, {{"fc", "1e6"}, {"fl", "9e5"}, {"Z", "75"}},
                       [](CQtDialogWindow&, CResponseWindow& shown) {
                           EXPECT_FALSE(shown.outputResistanceButton().isVisibleTo(&shown));
                       });
}

}  // namespace

namespace {

// The frequency labels the layout shows, left to right.
QStringList FrequencyLabels(const CResponseLayout& layout) {
    QStringList labels;
    // Ticks without a label are grid lines only and are left out, so the list holds what a reader
    // sees on the axis.
    for (const ChartTick& tick : layout.ticks()) {
        if (!tick.label.isEmpty()) labels += tick.label;
    }
    return labels;
}

// At the window's minimum size and at the size it opens at, for every
// form's row: the frequency labels stand clear of each other and evenly
// spaced (all of 1, 2 and 5 times the powers of ten between the first and
// the last, or powers of ten a whole number of decades apart), the value
// labels at least a line and a fifth apart, and both axis titles fit their
// plots.
TEST(ResponseChartAxes, LabelsAreClearAndEvenAtTheMinimumSizeAndTheUsualOne) {
    // Used only to ask for the two sizes. Every row gets a chart of its own, so no layout is
    // carried over from one form to the next.
    CResponseChart probe;
    for (const QSize size : {probe.minimumSizeHint(), probe.sizeHint()}) {
        for (const FormRow& row : EveryFormRows()) {
            SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(size.width()) + " x " +
                         std::to_string(size.height()));
            CResponseChart chart;
            chart.resize(size);
            chart.setResponse(ModuleResponse(row.form, row.inputs));
            const CResponseLayout& layout = chart.layout();
            ASSERT_TRUE(layout.noCurveText().isEmpty());
            const QFontMetricsF metrics(layout.font());
            const double line = layout.lineHeight();

            // Holds positions in the list of ticks, not the ticks themselves, so that a gap
            // between two labelled ticks can be seen from their numbers.
            std::vector<std::size_t> labelled;
            for (std::size_t i = 0; i < layout.ticks().size(); ++i) {
                if (!layout.ticks()[i].label.isEmpty()) labelled.push_back(i);
            }
            // Fatal, because the checks below use front() and back(), which need entries, and a
            // spacing needs two labels.
            ASSERT_GE(labelled.size(), 2u) << FrequencyLabels(layout).join(", ").toStdString();
            bool allKinds = false;
            // Becomes true as soon as one labelled tick is not a power of ten, which decides which
            // of the two rules for even labels applies.
            for (std::size_t i : labelled) allKinds = allKinds || !layout.ticks()[i].major;
            std::vector<double> decades;
            for (std::size_t j = 0; j < labelled.size(); ++j) {
                const ChartTick& tick = layout.ticks()[labelled[j]];
                if (j > 0) {
                    const ChartTick& before = layout.ticks()[labelled[j - 1]];
                    // Labels are centred on their ticks, so half of each width counts. With labels
                    // 30 and 36 pixels wide, ticks 40 pixels apart are clear, since 15 + 18 = 33.
                    EXPECT_LE(before.x + metrics.horizontalAdvance(before.label) / 2,
                              tick.x - metrics.horizontalAdvance(tick.label) / 2)
                        << before.label.toStdString() << " runs into " << tick.label.toStdString();
                    // On a logarithmic axis every decade is as wide as the one from 1 to 10. A gap
                    // of 240 pixels with decades of 120 is 2; rounding removes the small error of
                    // the division.
                    decades.push_back(
                        std::round((tick.x - before.x) / (layout.xOf(10) - layout.xOf(1))));
                }
            }
            if (allKinds) {
                // The labelled ticks must follow each other without a gap. If the first is number
                // 3 and the last number 9, then 9 - 3 + 1 = 7 labels are needed; fewer means that
                // a tick between them has none.
                EXPECT_EQ(labelled.back() - labelled.front() + 1, labelled.size())
                    << FrequencyLabels(layout).join(", ").toStdString();
            } else {
                for (double d : decades) EXPECT_EQ(d, decades.front());
            }

            // Gives the pixels between two value labels: a plot 200 pixels high, with a step of 20
            // on a scale from -80 to 20, has them 200 * 20 / 100 = 40 pixels apart.
            auto spacing = [](const ChartScale& scale, const QRectF& plot) {
                return plot.height() * scale.step / (scale.high - scale.low);
            };
            EXPECT_GE(spacing(layout.magnitudeScale(), layout.magnitudePlot()), 1.2 * line);
            EXPECT_GE(spacing(layout.phaseScale(), layout.phasePlot()), 1.2 * line);
            // The titles run up the side of the plots, so their text width is measured against the
            // height of the plot.
            EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Magnitude")),
                      layout.magnitudePlot().height());
            EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Phase")),
                      layout.phasePlot().height());
        }
    }
}

// 189 and 179 span the same decades: where 189's labels of 100 and 200 kHz
// would touch, its labels are the powers of ten, not a few of the others.
TEST(ResponseChartAxes, ABandpassAndABandfilterOfTheSameDecadesAreLabelledEvenly) {
    CResponseChart bandpass;
    bandpass.resize(bandpass.sizeHint());
    bandpass.setResponse(ModuleResponse(189, {{"fc", "1e4"}, {"fl", "8e3"}, {"Z", "50"}}));
    // Four decades labelled at 1, 2 and 5 would need 4 * 3 + 1 = 13 labels, as the bandfilter
    // below has. Here some of those would touch, so all the labels between the powers of ten are
    // dropped and five remain.
    EXPECT_EQ(FrequencyLabels(bandpass.layout()),
              QStringList({"100 Hz", "1 kHz", "10 kHz", "100 kHz", "1 MHz"}));
    CResponseChart bandfilter;
    bandfilter.resize(bandfilter.sizeHint());
    bandfilter.setResponse(ModuleResponse(179, {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}}));
    EXPECT_EQ(FrequencyLabels(bandfilter.layout()),
              QStringList({"10 Hz", "20 Hz", "50 Hz", "100 Hz", "200 Hz", "500 Hz", "1 kHz",
                           "2 kHz", "5 kHz", "10 kHz", "20 kHz", "50 kHz", "100 kHz"}));
}

}  // namespace
