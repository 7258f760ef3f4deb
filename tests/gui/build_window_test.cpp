// The build window of the filter and band forms that compute a part:
// "Build with standard parts..." in their context menus, greyed until a
// Calculate; the window shows the core's choice of parts for the series
// chosen in it, follows the next Calculate, copies the table kalvex-calc
// build writes, and closes with Escape.
#include "desk/buildextension.h"
#include "desk/buildwindow.h"
#include "framework/formextension.h"
#include "tests/gui/form_window_support.h"
#include "tests/response/form_rows.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Keystrokes drive a real form, and the build window's tables and text are compared with what
// BuildWithStandardParts returns for the same inputs, so no part values are written down here.
// OpenMenu only prepares a function: UseMenu runs it, deals with the popup while it is open and
// returns the items shown, in which BuildItem looks up the entry. A Calculate has to come before
// the window can be opened, and later ones update the window already open.
const QString kBuild = QStringLiteral("&Build with standard parts...");

class BuildWindowTest : public WithFormExtension<CBuildExtension> {};

using Inputs = std::vector<std::pair<std::string_view, std::string_view>>;

// Each input is emptied before typing, so a second call replaces 1000 with 2000 instead of
// appending to it, and a field that the list does not name ends up empty. A name that matches no
// field is passed over without a failure.
void TypeAndCalculate(CQtDialogWindow& window, unsigned form, const Inputs& inputs) {
    const FormFields fields = SplitFields(*FindForm(form));
    QLineEdit* last = nullptr;
    for (const FormField& field : fields.inputs) {
        auto* edit = dynamic_cast<QLineEdit*>(window.control(field.controlId));
        ASSERT_NE(edit, nullptr) << field.name;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const auto& [name, text] : inputs) {
            if (name == field.name)
                QTest::keyClicks(edit, QString::fromUtf8(text.data(), text.size()));
        }
        last = edit;
    }
    ASSERT_NE(last, nullptr);
    // Return in the last input starts the calculation.
    QTest::keyClick(last, Qt::Key_Return);
}

// Shift+F10 in the form's first input.
std::function<void()> OpenMenu(CQtDialogWindow& window, unsigned form) {
    // The window is captured by reference, so the function must be run while the form is still
    // open.
    return [&window, form] {
        const FormFields fields = SplitFields(*FindForm(form));
        auto* edit = dynamic_cast<QLineEdit*>(window.control(fields.inputs.front().controlId));
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    };
}

// Three answers are kept apart: no value when the entry is missing, false when it is greyed, true
// when it can be chosen.
std::optional<bool> BuildItem(const MenuItems& shown) {
    for (const auto& [text, enabled] : shown) {
        if (text == kBuild) return enabled;
    }
    return std::nullopt;
}

std::vector<std::string> Column(const QTableWidget& table, int column) {
    std::vector<std::string> cells;
    // Every row must have an item in the given column, since QTableWidget returns null for a cell
    // that was never set.
    for (int row = 0; row < table.rowCount(); ++row)
        cells.push_back(table.item(row, column)->text().toStdString());
    return cells;
}

// Where KALVEX_LOOK_DIR names a folder, the window as a PNG picture there.
void SavePicture(QWidget& window, const std::string& name) {
    if (const char* folder = std::getenv("KALVEX_LOOK_DIR")) {
        window.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }
}

TEST_F(BuildWindowTest, OpensFromTheMenuWithTheCoresChoiceAndFollowsEachCalculate) {
    const Inputs first = {{"fc", "1000"}, {"fl", "800"}, {"Z", "50"}};
    const Inputs second = {{"fc", "2000"}, {"fl", "1500"}, {"Z", "600"}};
    RunFormWithFields(*FindForm(179), [&](CQtDialogWindow& window, const FieldWidgets&) {
        EXPECT_EQ(BuildItem(UseMenu(OpenMenu(window, 179), Named(kBuild))),
                  std::optional<bool>(false));
        // The menu was told to choose the entry, but a greyed one does nothing, so no window may
        // exist yet.
        EXPECT_EQ(BuildWindowOf(window.dialog()), nullptr);
        TypeAndCalculate(window, 179, first);
        EXPECT_EQ(BuildItem(UseMenu(OpenMenu(window, 179), Named(kBuild))),
                  std::optional<bool>(true));
        CBuildWindow* shown = BuildWindowOf(window.dialog());
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));

        // The default PartSeries must agree with the series the window starts with, as nothing has
        // been chosen in it yet.
        const BuiltCircuit expected =
            BuildWithStandardParts(179, CalculatedTexts(179, first), PartSeries{});
        ASSERT_TRUE(expected.valid);
        EXPECT_EQ(Column(shown->parts(), 0), (std::vector<std::string>{"L1", "L2", "C1", "C2"}));
        std::vector<std::string> built;
        for (const BuiltPart& part : expected.parts) built.push_back(part.builtText);
        EXPECT_EQ(Column(shown->parts(), 2), built);
        EXPECT_EQ(Column(shown->targets(), 0), (std::vector<std::string>{"fc", "fl"}));
        EXPECT_EQ(shown->text().toStdString(), BuiltCircuitCsv(expected));
        QTest::mouseClick(&shown->copyButton(), Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), shown->text());
        SavePicture(*shown, "build-179");

        // Another series for the capacitors: E6 members.
        shown->seriesBox(ElementKind::Capacitor).setCurrentText(QStringLiteral("E6"));
        // Only the capacitors' series changed, so the other two places must still match what the
        // window started with.
        const BuiltCircuit e6 = BuildWithStandardParts(
            179, CalculatedTexts(179, first), PartSeries{ESeries::E12, ESeries::E6, ESeries::E24});
        EXPECT_EQ(shown->text().toStdString(), BuiltCircuitCsv(e6));

        // The next Calculate, with the series kept.
        TypeAndCalculate(window, 179, second);
        // The same pointer shows that the open window was updated rather than replaced by a new
        // one.
        EXPECT_EQ(BuildWindowOf(window.dialog()), shown);
        const BuiltCircuit next = BuildWithStandardParts(
            179, CalculatedTexts(179, second), PartSeries{ESeries::E12, ESeries::E6, ESeries::E24});
        EXPECT_EQ(shown->text().toStdString(), BuiltCircuitCsv(next));

        // Escape closes it.
        shown->activateWindow();
        // Typing the second inputs gave the form the focus, so the build window is activated again
        // before the key is sent to it. The form itself must stay open, as it is ended separately
        // below.
        QTest::keyClick(shown, Qt::Key_Escape);
        EXPECT_EQ(BuildWindowOf(window.dialog()), nullptr);
        window.dialog().EndDialog(IDCANCEL);
    });
}

TEST_F(BuildWindowTest, FormsThatComputeNoPartHaveNoEntry) {
    RunFormWithFields(*FindForm(157), [&](CQtDialogWindow& window, const FieldWidgets&) {
        // Calculating first rules out that the entry is missing merely because there are no
        // results yet.
        TypeAndCalculate(window, 157, {{"L", "1e-4"}, {"C", "1e-6"}});
        EXPECT_EQ(BuildItem(UseMenu(OpenMenu(window, 157), Named(kBuild))), std::nullopt);
        window.dialog().EndDialog(IDCANCEL);
    });
}

}  // namespace
