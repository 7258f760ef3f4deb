// What the program shows beside every form of how its texts read: the marker
// on an input that is not wholly a number and its "Use" command, the
// engineering readout of the results with "Copy as", and the standard-values
// window. The extension is installed as the program installs it.
#include "desk/responseextension.h"
#include "desk/standardvalueswindow.h"
#include "desk/valuesextension.h"
#include "framework/formextension.h"
#include "platform/qt/editcontrol.h"
#include "tests/gui/form_window_support.h"
#include "values/readout.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Failures show the texts.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

class Values : public WithFormExtension<CValuesExtension> {};

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

QString DescriptionOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

CQtEdit* EditOf(QLineEdit* edit) {
    auto* own = dynamic_cast<CQtEdit*>(edit);
    EXPECT_NE(own, nullptr);
    return own;
}

// The input's context menu by Shift+F10, as a user opens it while typing.
MenuItems InputMenu(
    QLineEdit* edit,
    const std::function<bool(const QString&)>& choose = [](const QString&) { return false; }) {
    edit->setFocus(Qt::TabFocusReason);
    return UseMenu([&] { QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier); }, choose);
}

// The result's context menu by a right click on it.
MenuItems ResultMenu(
    CQtStaticText* output,
    const std::function<bool(const QString&)>& choose = [](const QString&) { return false; }) {
    const QPoint inside = output->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, output->mapToGlobal(inside));
    return UseMenu([&] { QApplication::sendEvent(output, &event); }, choose);
}

// The form's own context menu, by a right click on its free area.
MenuItems FormMenu(
    CQtDialogWindow& window,
    const std::function<bool(const QString&)>& choose = [](const QString&) { return false; }) {
    const QPoint corner(window.width() - 3, window.height() - 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, corner, window.mapToGlobal(corner));
    return UseMenu([&] { QApplication::sendEvent(&window, &event); }, choose);
}

QStringList Texts(const MenuItems& items) {
    QStringList texts;
    for (const auto& [text, enabled] : items)
        texts.append(text + (enabled ? QString() : QStringLiteral(" (greyed)")));
    return texts;
}

void Type(const FieldWidgets& widgets, const std::vector<const char*>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        widgets.inputs[i]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(widgets.inputs[i], QString::fromUtf8(texts[i]));
    }
}

void PressCalculate(const FieldWidgets& widgets) {
    QTest::keyClick(widgets.inputs.front(), Qt::Key_Return);
}

// ---------------------------------------------------------------------------
// An input's marker.

struct MarkerCase {
    const char* typed;
    const char* note;  // the tooltip and description; "" for no marker
};

TEST_F(Values, AnInputIsMarkedWhereItsTextIsNotWhollyANumber) {
    // clang-format off
    const MarkerCase cases[] = {
        {"2,5", "Read as 2. The text from \",5\" on is ignored."},
        {"2k5", "Read as 2. The text from \"k5\" on is ignored."},
        {"4k7", "Read as 4. The text from \"k7\" on is ignored."},
        {"100n", "Read as 100. The text from \"n\" on is ignored."},
        {"2.2\u00b5", "Read as 2.2. The text from \"\u00b5\" on is ignored."},
        {"10 k", "Read as 10. The text from \" k\" on is ignored."},
        {"1e", "Read as 1. The text from \"e\" on is ignored."},
        {"1.#INF", "Read as 1. The text from \"#INF\" on is ignored."},
        {"12,5", "Read as 12. The text from \",5\" on is ignored."},
        {"abc", "Read as 0."},
        {"  7 ", ""},
        {"-0", ""},
        {"4.7e-9", ""},
        {"", ""},
    };
    // clang-format on
    RunFormWithFields(*FindForm(142), [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        CQtEdit* diameter = EditOf(widgets.inputs[0]);
        CQtEdit* length = EditOf(widgets.inputs[1]);
        for (const MarkerCase& row : cases) {
            SCOPED_TRACE(row.typed);
            diameter->setFocus(Qt::TabFocusReason);
            QTest::keyClick(diameter, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(diameter, Qt::Key_Delete);
            QTest::keyClicks(diameter, QString::fromUtf8(row.typed));
            const QString note = QString::fromUtf8(row.note);
            EXPECT_EQ(diameter->text(), QString::fromUtf8(row.typed));  // the text stays as typed
            EXPECT_EQ(diameter->hasMarker(), !note.isEmpty());
            EXPECT_EQ(diameter->toolTip(), note);
            EXPECT_EQ(DescriptionOf(diameter), note);
            EXPECT_FALSE(length->hasMarker());
        }
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST_F(Values, TheMarkerFollowsEveryKeystroke) {
    RunFormWithFields(*FindForm(142), [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        CQtEdit* edit = EditOf(widgets.inputs[2]);
        edit->setFocus(Qt::TabFocusReason);
        // clang-format off
        const std::pair<Qt::Key, const char*> steps[] = {
            {Qt::Key_2, ""},
            {Qt::Key_Comma, "Read as 2. The text from \",\" on is ignored."},
            {Qt::Key_5, "Read as 2. The text from \",5\" on is ignored."},
            {Qt::Key_Backspace, "Read as 2. The text from \",\" on is ignored."},
            {Qt::Key_Backspace, ""},
            {Qt::Key_Backspace, ""},
        };
        // clang-format on
        for (const auto& [key, note] : steps) {
            QTest::keyClick(edit, key);
            SCOPED_TRACE(edit->text().toStdString());
            EXPECT_EQ(edit->note(), QString::fromUtf8(note));
            EXPECT_EQ(edit->hasMarker(), *note != '\0');
        }
        // Written by the program (a Calculate writing the inputs back) too.
        window.dialog().SetDlgItemText(SplitFields(*FindForm(142)).inputs[2].controlId, "abc");
        EXPECT_EQ(edit->note(), QStringLiteral("Read as 0."));
        window.dialog().EndDialog(IDCANCEL);
    });
}

// ---------------------------------------------------------------------------
// "Use 2.5".

struct UseCase {
    const char* typed;
    const char* entry;  // the menu entry, "" for none
    const char* used;   // the text once it is chosen
};

TEST_F(Values, UseReplacesTheTextOnlyWhenChosenAndCalculateReadsIt) {
    // clang-format off
    const UseCase cases[] = {
        {"2,5", "U&se 2.5", "2.5"},
        {"2k5", "U&se 2500", "2500"},
        {"4k7", "U&se 4700", "4700"},
        {"100n", "U&se 1e-7", "1e-7"},
        {"10 k", "U&se 10000", "10000"},
        {"1,000", "", ""},
        {"abc", "", ""},
        {"7", "", ""},
    };
    // clang-format on
    const FormInfo& form = *FindForm(142);
    const FormFields fields = SplitFields(form);
    for (const UseCase& row : cases) {
        SCOPED_TRACE(row.typed);
        RunFormWithFields(form, [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
            // Into "Number of windings", which has no unit: a prefix scales 1.
            Type(widgets, {"3", "20", row.typed});
            CQtEdit* edit = EditOf(widgets.inputs[2]);
            const QString entry = QString::fromUtf8(row.entry);

            // Seen and left: nothing changes.
            const MenuItems seen = InputMenu(edit);
            ASSERT_FALSE(seen.empty());
            if (entry.isEmpty()) {
                for (const auto& [text, enabled] : seen)
                    EXPECT_FALSE(Bare(text).startsWith(QStringLiteral("Use")));
                EXPECT_EQ(seen.front().first, QStringLiteral("&Undo\tCtrl+Z"));
                window.dialog().EndDialog(IDCANCEL);
                return;
            }
            EXPECT_EQ(seen.front(), (std::pair<QString, bool>(entry, true)));
            EXPECT_EQ(seen[1].first, QStringLiteral("&Undo\tCtrl+Z"));
            EXPECT_EQ(edit->text(), QString::fromUtf8(row.typed));
            EXPECT_TRUE(edit->hasMarker());

            // Chosen: the plain number, no marker, and Calculate computes
            // with it exactly as a typed one.
            InputMenu(edit, Named(entry));
            EXPECT_EQ(edit->text(), QString::fromUtf8(row.used));
            EXPECT_FALSE(edit->hasMarker());
            PressCalculate(widgets);
            const WindowlessResult typed = RunWithoutWindow(form, fields, {"3", "20", row.used});
            EXPECT_EQ(ShownOutputs(widgets), typed.outputs);
            EXPECT_NE(ShownOutputs(widgets),
                      RunWithoutWindow(form, fields, {"3", "20", row.typed}).outputs);

            // One edit, which Undo takes back.
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), QString::fromUtf8(row.typed));
            EXPECT_TRUE(edit->hasMarker());
            window.dialog().EndDialog(IDCANCEL);
        });
    }
}

// ---------------------------------------------------------------------------
// The engineering readout of the results.

struct ReadoutCase {
    const char* name;
    const char* engineering;  // the note; "" for none
};

TEST_F(Values, EveryResultTellsItsValueInEngineeringNotation) {
    // clang-format off
    const ReadoutCase cases[] = {
        {"fu", "11.11 Hz"}, {"B", "2.111 Hz"},  {"L1", "168 mH"},
        {"L2", "3.769 H"},  {"C1", "1.508 mF"}, {"C2", "67.2 \u00b5F"},
    };
    // clang-format on
    RunFormWithFields(*FindForm(179), [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        for (CQtStaticText* output : widgets.outputs) {
            EXPECT_TRUE(output->toolTip().isEmpty());  // nothing before a result
            EXPECT_TRUE(DescriptionOf(output).isEmpty());
        }
        Type(widgets, {"10", "9", "50"});
        PressCalculate(widgets);
        ASSERT_EQ(widgets.outputs.size(), std::size(cases));
        for (std::size_t i = 0; i < widgets.outputs.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            CQtStaticText* output = widgets.outputs[i];
            const QString engineering = QString::fromUtf8(cases[i].engineering);
            EXPECT_EQ(output->toolTip(), engineering);
            EXPECT_EQ(DescriptionOf(output), engineering);

            // "Copy as" beside Copy, and Copy still copies the result's text.
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            const QString copyAs = QStringLiteral("C&opy as ") + engineering;
            const MenuItems shown = ResultMenu(output, Named(copyAs));
            ASSERT_GE(shown.size(), 3u);
            EXPECT_EQ(shown[0].first, QStringLiteral("&Copy\tCtrl+C"));
            EXPECT_EQ(shown[1], (std::pair<QString, bool>(copyAs, true)));
            EXPECT_EQ(Clipboard(), engineering);
            EXPECT_FALSE(output->controlText().isEmpty());
        }
        // Empty again: a Calculate that cannot compute shows no readout.
        for (QLineEdit* input : widgets.inputs) input->clear();
        PressCalculate(widgets);
        for (CQtStaticText* output : widgets.outputs) {
            SCOPED_TRACE(output->controlText().toStdString());
            EXPECT_EQ(output->toolTip(), QString());
            EXPECT_FALSE(Bare(Texts(ResultMenu(output)).join(QLatin1Char('|')))
                             .contains(QStringLiteral("opy as")));
        }
        window.dialog().EndDialog(IDCANCEL);
    });
}

// ---------------------------------------------------------------------------
// With every addition the program installs, in its order, each menu keeps
// one mnemonic per entry, so that a key chooses what it says.

class AllAdditions : public testing::Test {
protected:
    void SetUp() override {
        AddFormExtension(&m_values);
        AddFormExtension(&m_response);
    }
    void TearDown() override {
        RemoveFormExtension(&m_response);
        RemoveFormExtension(&m_values);
    }

private:
    CValuesExtension m_values;
    CResponseExtension m_response;
};

// The mnemonic letters of a menu's entries, lower case; "" for an entry
// without one.
QStringList Mnemonics(const MenuItems& items) {
    QStringList letters;
    for (const auto& [text, enabled] : items) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        letters.append(at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toLower() : QString());
    }
    return letters;
}

TEST_F(AllAdditions, EveryMenuOfABandfilterHasOneMnemonicPerEntry) {
    RunFormWithFields(*FindForm(179), [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        Type(widgets, {"10000", "9000", "2k5"});
        PressCalculate(widgets);
        struct MenuCase {
            const char* name;
            MenuItems items;
        };
        const MenuCase menus[] = {{"input", InputMenu(widgets.inputs[2])},
                                  {"result", ResultMenu(widgets.outputs[4])},
                                  {"form", FormMenu(window)}};
        for (const MenuCase& menu : menus) {
            SCOPED_TRACE(menu.name);
            const QStringList letters = Mnemonics(menu.items);
            EXPECT_FALSE(letters.contains(QString()))
                << Texts(menu.items).join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
                << Texts(menu.items).join(QLatin1Char('|')).toStdString();
            // Each addition's entry once.
            for (const char* entry : {"Standard &values...", "Respo&nse..."}) {
                EXPECT_EQ(Texts(menu.items).count(QString::fromUtf8(entry)), 1) << entry;
            }
        }
        window.dialog().EndDialog(IDCANCEL);
    });
}

// ---------------------------------------------------------------------------
// Standard values.

// Which results of form 167 (L1, L2, C, Z) are parts, and the entry's state.
TEST_F(Values, OnlyPartsOfferStandardValues) {
    RunFormWithFields(*FindForm(167), [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        const QString entry = QStringLiteral("Standard &values...");
        auto offers = [&](CQtStaticText* output) {
            for (const auto& [text, enabled] : ResultMenu(output)) {
                if (text == entry) return enabled ? 1 : 0;
            }
            return -1;  // not there
        };
        // Before Calculate, and with results that are no numbers: greyed
        // for the parts, in the form's menu too.
        EXPECT_EQ(offers(widgets.outputs[0]), 0);
        EXPECT_TRUE(Texts(FormMenu(window)).contains(entry + QStringLiteral(" (greyed)")));
        Type(widgets, {"2000", "1000", "50"});  // -1.#IND, and a warning
        PressCalculate(widgets);
        EXPECT_EQ(offers(widgets.outputs[2]), 0);
        EXPECT_TRUE(Texts(FormMenu(window)).contains(entry + QStringLiteral(" (greyed)")));
        for (QLineEdit* input : widgets.inputs) input->clear();
        Type(widgets, {"1000", "2000", "50"});
        PressCalculate(widgets);
        const int expected[] = {1, 1, 1, -1};  // L1, L2, C; not Z (Ohms)
        ASSERT_EQ(widgets.outputs.size(), std::size(expected));
        for (std::size_t i = 0; i < widgets.outputs.size(); ++i) {
            EXPECT_EQ(offers(widgets.outputs[i]), expected[i]) << i;
        }
        EXPECT_TRUE(Texts(FormMenu(window)).contains(entry));
        window.dialog().EndDialog(IDCANCEL);
    });
}

// Every form's results follow the one rule of the core: exactly the parts
// (PartQuantityOfLabel) offer standard values, from their own menus and
// from the form's.
class ValuesOfEveryForm : public Values, public testing::WithParamInterface<unsigned> {};

TEST_P(ValuesOfEveryForm, OnlyThePartsOfferStandardValues) {
    const FormInfo& form = *FindForm(GetParam());
    const FormFields fields = SplitFields(form);
    const QString entry = QStringLiteral("Standard &values...");
    RunFormWithFields(form, [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        bool anyPart = false;
        for (std::size_t i = 0; i < widgets.outputs.size(); ++i) {
            const std::string_view label = FieldLabel(form.number, fields.outputs[i].controlId);
            const bool part = PartQuantityOfLabel(label) != PartQuantity::None;
            anyPart = anyPart || part;
            bool offered = false;
            for (const auto& [text, enabled] : ResultMenu(widgets.outputs[i]))
                offered = offered || text == entry;
            EXPECT_EQ(offered, part) << label;
        }
        bool offered = false;
        for (const auto& [text, enabled] : FormMenu(window)) offered = offered || text == entry;
        EXPECT_EQ(offered, anyPart);
        window.dialog().EndDialog(IDCANCEL);
    });
}

INSTANTIATE_TEST_SUITE_P(Forms, ValuesOfEveryForm, testing::ValuesIn(AllFormNumbers()),
                         [](const testing::TestParamInfo<unsigned>& row) {
                             return FormTestName(row.param);
                         });

// The lines of form 179's C1 = 1.50778366574836e-006 F (10 kHz, 9 kHz,
// 50 Ohms).
// clang-format off
const char* const kC1Lines[] = {
    "E6: 1.5 \u00b5F (-0.52 %), 2.2 \u00b5F (+45.91 %)",
    "E12: 1.5 \u00b5F (-0.52 %), 1.8 \u00b5F (+19.38 %)",
    "E24: 1.5 \u00b5F (-0.52 %), 1.6 \u00b5F (+6.12 %)",
    "E48: 1.47 \u00b5F (-2.51 %), 1.54 \u00b5F (+2.14 %)",
    "E96: 1.5 \u00b5F (-0.52 %), 1.54 \u00b5F (+2.14 %)",
    "E192: 1.5 \u00b5F (-0.52 %), 1.52 \u00b5F (+0.81 %)",
};
// clang-format on

QTreeWidget* TableOf(CStandardValuesWindow* window) { return window->findChild<QTreeWidget*>(); }

TEST_F(Values, TheStandardValuesOfAResultFromItsMenu) {
    RunFormWithFields(*FindForm(179), [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        Type(widgets, {"10000", "9000", "50"});
        PressCalculate(widgets);
        ResultMenu(widgets.outputs[4], Named(QStringLiteral("Standard &values...")));
        CStandardValuesWindow* values = CStandardValuesWindow::of(window.dialog());
        ASSERT_NE(values, nullptr);
        EXPECT_TRUE(values->isVisible());
        EXPECT_FALSE(values->isModal());
        EXPECT_EQ(values->result(), SplitFields(*FindForm(179)).outputs[4].controlId);
        EXPECT_EQ(values->valueText(), QStringLiteral("1.50778366574836e-006 = 1.508 \u00b5F"));
        QStringList expected;
        for (const char* line : kC1Lines) expected.append(QString::fromUtf8(line));
        EXPECT_EQ(values->lines(), expected);

        // The table: the series, both values in engineering notation and
        // their deviations.
        QTreeWidget* table = TableOf(values);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->topLevelItemCount(), 6);
        QTreeWidgetItem* e24 = table->topLevelItem(2);
        QStringList cells, header;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells.append(e24->text(column));
            header.append(table->headerItem()->text(column));
        }
        EXPECT_EQ(header, (QStringList{"Series", "Below (F)", "Engineering", "Deviation",
                                       "Above (F)", "Engineering", "Deviation"}));
        EXPECT_EQ(cells,
                  (QStringList{"E24", "1.5e-006", QString::fromUtf8("1.5 \u00b5F"), "-0.52 %",
                               "1.6e-006", QString::fromUtf8("1.6 \u00b5F"), "+6.12 %"}));
        for (int column = 0; column < table->columnCount(); ++column) {
            EXPECT_EQ(e24->font(column).bold(), column >= 1 && column <= 3)
                << column;  // the nearer one
        }

        // Nothing in the form changed.
        const WindowlessResult alone =
            RunWithoutWindow(*FindForm(179), SplitFields(*FindForm(179)), {"10000", "9000", "50"});
        EXPECT_EQ(ShownOutputs(widgets), alone.outputs);
        values->close();
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST_F(Values, TheWindowCopiesAnyLineAndFollowsCalculate) {
    RunFormWithFields(*FindForm(179), [&](CQtDialogWindow& window, const FieldWidgets& widgets) {
        Type(widgets, {"10000", "9000", "50"});
        PressCalculate(widgets);
        // From the form's menu: the first part with standard values (L1).
        FormMenu(window, Named(QStringLiteral("Standard &values...")));
        CStandardValuesWindow* values = CStandardValuesWindow::of(window.dialog());
        ASSERT_NE(values, nullptr);
        const FormFields fields = SplitFields(*FindForm(179));
        EXPECT_EQ(values->result(), fields.outputs[2].controlId);
        values->showResult(fields.outputs[4].controlId);
        QTreeWidget* table = TableOf(values);

        struct CopyCase {
            int row;
            const char* line;
        };
        for (const CopyCase& row :
             {CopyCase{0, kC1Lines[0]}, CopyCase{2, kC1Lines[2]}, CopyCase{5, kC1Lines[5]}}) {
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            // A click on the line selects it alone.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                              table->visualItemRect(table->topLevelItem(row.row)).center());
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(Clipboard(), QString::fromUtf8(row.line)) << row.row;
        }
        // Its menu copies a line, or a value as the program writes numbers.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->topLevelItem(2)).center());
        const MenuItems shown =
            UseMenu([&] { QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier); },
                    Named(QStringLiteral("Copy 1.6e-006")));
        EXPECT_EQ(Texts(shown), (QStringList{"&Copy\tCtrl+C", "Copy 1.5e-006", "Copy 1.6e-006",
                                             "Select &All\tCtrl+A"}));
        EXPECT_EQ(Clipboard(), QStringLiteral("1.6e-006"));

        // A new Calculate shows the new result; an empty one says so.
        widgets.inputs[2]->clear();
        widgets.inputs[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(widgets.inputs[2], "100");
        PressCalculate(widgets);
        EXPECT_TRUE(values->valueText().startsWith(QStringLiteral("7.53891832874181e-007 = ")));
        EXPECT_NE(values->lines(), QStringList(std::begin(kC1Lines), std::end(kC1Lines)));
        EXPECT_EQ(values->noteText(), QStringLiteral("The nearer of the two values is in bold."));
        for (QLineEdit* input : widgets.inputs) input->clear();
        PressCalculate(widgets);
        EXPECT_TRUE(values->lines().isEmpty()) << values->valueText().toStdString();
        EXPECT_EQ(values->valueText(),
                  QStringLiteral("Not a finite positive value: no standard values."));
        EXPECT_EQ(values->noteText(), QString());  // nothing in bold to speak of
        window.dialog().EndDialog(IDCANCEL);
    });
}

// Where the standard-values window goes on a 1024x768 work area: beside the
// form on the side with more room, else below or above it, else over its
// right part but never over its INPUT group; always on the screen.
TEST(StandardValuesFrame, BesideBelowOrOverTheFormsRightPart) {
    struct PlaceCase {
        const char* name;
        QSize window;
        QRect form;
        QRect input;
        QPoint expected;
    };
    // clang-format off
    const PlaceCase rows[] = {
        {"right, the side with more room", {300, 200}, {100, 100, 500, 400}, {110, 130, 300, 100}, {600, 100}},
        {"left, the side with more room", {300, 200}, {500, 100, 400, 300}, {510, 130, 200, 100}, {200, 100}},
        {"right, just whole", {224, 200}, {200, 100, 600, 400}, {210, 130, 300, 100}, {800, 100}},
        {"below, as neither side holds it", {300, 300}, {200, 0, 600, 400}, {210, 30, 300, 100}, {200, 400}},
        {"above, the side with more room", {300, 300}, {200, 400, 600, 360}, {210, 430, 300, 100}, {200, 100}},
        {"over the right part, level with the top", {400, 300}, {100, 50, 800, 600}, {110, 80, 300, 100}, {500, 50}},
        {"right of the INPUT group", {600, 300}, {100, 50, 800, 600}, {110, 80, 300, 100}, {410, 50}},
        {"below the INPUT group when too wide", {700, 300}, {100, 50, 800, 600}, {110, 80, 450, 100}, {200, 180}},
        {"kept on the screen", {400, 300}, {300, 50, 800, 600}, {310, 80, 200, 100}, {624, 50}},
    };
    // clang-format on
    const QRect screen(0, 0, 1024, 768);
    for (const PlaceCase& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect placed = StandardValuesFrame(row.window, row.form, row.input, screen);
        EXPECT_EQ(placed.topLeft(), row.expected);
        EXPECT_EQ(placed.size(), row.window);
        EXPECT_TRUE(screen.contains(placed));
        EXPECT_FALSE(placed.intersects(row.input));
    }
}

}  // namespace
