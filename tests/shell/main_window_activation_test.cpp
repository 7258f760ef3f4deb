// The main window, live and offscreen: what activating the selection does,
// the main window while a form runs, and how it ends.
#include "forms/registry.h"
#include "forms/runner.h"
#include "shell/catalogue.h"
#include "shell/maindlg.h"
#include "tests/shell/gui_support.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Activating the selection

enum class Way { DoubleClick, Button, EnterInTree };

// One row: what is selected, how it is activated and what must follow. A nonzero leafForm takes
// precedence over branch; with neither, nothing is selected.
struct Activation {
    const char* name;
    unsigned leafForm;   // the selected leaf's form, or 0
    const char* branch;  // else the selected category or group, or nullptr for nothing
    Way way;
    unsigned opens;  // the form that must open, or 0 for none
    // Checked only when branch is set.
    bool branchExpandedAfter;
};

// GoogleTest finds this by argument lookup and shows the row's name in messages instead of its raw
// bytes.
void PrintTo(const Activation& row, std::ostream* out) { *out << row.name; }

// The fixture supplies the application object that RunMainWindow needs, a new one for each row.
class ActivationTest : public MainWindowTest, public testing::WithParamInterface<Activation> {};

// Selects the row's entry, activates it in the row's way and compares the outcome. All of it runs
// inside the main window's modal loop, so a form opened here runs a second loop within that one.
TEST_P(ActivationTest, ActsOnTheSelectedEntry) {
    const Activation& row = GetParam();
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        QTreeWidgetItem* target = nullptr;
        if (row.leafForm != 0) {
            target = main.item(TopicOfForm(row.leafForm));
        } else if (row.branch != nullptr) {
            target = main.item(TopicLabelled(row.branch));
        }

        std::vector<unsigned> opened;
        // Accepts any form rather than the expected one, so a wrong form is recorded and closed
        // instead of blocking until the timeout.
        ModalWatcher form("any form", IsAnyForm(), [&](QWidget* widget) {
            opened.push_back(AsDialog(widget).dialog().GetTemplateId());
            // Closing the form lets the click or key press that opened it return; by the checks
            // below, opened is therefore complete.
            QTest::keyClick(widget, Qt::Key_Escape);
        });

        switch (row.way) {
        case Way::DoubleClick:
            if (target != nullptr) {
                main.doubleClick(target);
            } else {
                main.doubleClickBelowItems();
            }
            break;
        case Way::Button:
        case Way::EnterInTree:
            if (target != nullptr) {
                // A leaf may lie two levels down, in a group within a category, so parent and
                // grandparent are both opened before the item is clicked.
                if (target->parent()) target->parent()->setExpanded(true);
                if (target->parent() && target->parent()->parent())
                    target->parent()->parent()->setExpanded(true);
                main.tree.scrollToItem(target);
                QTest::mouseClick(main.tree.viewport(), Qt::LeftButton, {},
                                  main.tree.visualItemRect(target).center());
                // Makes sure the click selected the entry; otherwise the activation that follows
                // would test something else.
                ASSERT_EQ(main.tree.selectedItems().value(0), target);
            }
            if (row.way == Way::Button) {
                QTest::mouseClick(&main.button(IDC_GOTO_SELECTION), Qt::LeftButton);
            } else {
                // Enter goes to the tree, which holds the selection, not to a button.
                QTest::keyClick(&main.tree, Qt::Key_Return);
            }
            break;
        }
        if (row.opens == 0) {
            // Nothing should come, so the watcher is stopped before its timeout could count as a
            // failure.
            form.cancel();
            EXPECT_TRUE(opened.empty()) << opened.front();
        } else {
            // Compares the whole list, so a form that opened twice fails as well.
            EXPECT_EQ(opened, std::vector<unsigned>{row.opens});
        }
        // With nothing selected, the activated item must be null.
        EXPECT_EQ(main.dialog.GetActivatedItem(), target ? CQtTreeCtrl::handleOf(target) : nullptr);
        if (row.branch != nullptr) {
            EXPECT_EQ(target->isExpanded(), row.branchExpandedAfter);
        }
        // Activating nothing must open no branch anywhere. The search is for a bare plus sign, so
        // no category or group label may contain one.
        if (target == nullptr) {
            EXPECT_EQ(main.expansion().find('+'), std::string::npos) << main.expansion();
        }
        EndWithEscape(main);
    });
}

// In GroupByButton, for instance, leafForm is 0, so the target is found by its label; opens is 0,
// so no form may appear, and the group must end up expanded. The row names become part of the test
// names, which allow only letters and digits here.
INSTANTIATE_TEST_SUITE_P(
    , ActivationTest,
    testing::Values(
        Activation{"LeafByDoubleClick", 157, nullptr, Way::DoubleClick, 157, false},
        Activation{"LeafByButton", 157, nullptr, Way::Button, 157, false},
        Activation{"LeafByEnter", 157, nullptr, Way::EnterInTree, 157, false},
        Activation{"LeafOfACategoryByDoubleClick", 145, nullptr, Way::DoubleClick, 145, false},
        Activation{"LeafOfACategoryByButton", 156, nullptr, Way::Button, 156, false},
        Activation{"GroupByDoubleClick", 0, "L - C Highpasses", Way::DoubleClick, 0, true},
        Activation{"GroupByButton", 0, "L - C Highpasses", Way::Button, 0, true},
        Activation{"CategoryByDoubleClick", 0, "C O I L S", Way::DoubleClick, 0, true},
        Activation{"CategoryByButton", 0, "C O I L S", Way::Button, 0, true},
        Activation{"CategoryByEnter", 0, "C O I L S", Way::EnterInTree, 0, true},
        Activation{"NothingByDoubleClick", 0, nullptr, Way::DoubleClick, 0, false},
        Activation{"NothingByButton", 0, nullptr, Way::Button, 0, false}),
    [](const testing::TestParamInfo<Activation>& entry) { return std::string(entry.param.name); });

// The button works as a toggle on a branch: two presses must bring it back to where it was, and
// neither may open a form.
TEST_F(MainWindowTest, GoToSelectionExpandsAndThenCollapsesACategoryOrGroup) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        for (const char* label : {"L O W P A S S E S", "R - C Lowpasses"}) {
            SCOPED_TRACE(label);
            const Topic& topic = TopicLabelled(label);
            main.tree.SelectItem(main.dialog.GetTopicItem(topic));
            QTreeWidgetItem* item = main.item(topic);
            // Read, not assumed, so the test holds whichever state the branch starts in.
            const bool before = item->isExpanded();
            // Should a form open after all, this closes it, and the test goes on to report it
            // through fired().
            ModalWatcher form("any form", IsAnyForm(),
                              [](QWidget* widget) { QTest::keyClick(widget, Qt::Key_Escape); });
            QTest::mouseClick(&main.button(IDC_GOTO_SELECTION), Qt::LeftButton);
            EXPECT_EQ(item->isExpanded(), !before);
            QTest::mouseClick(&main.button(IDC_GOTO_SELECTION), Qt::LeftButton);
            EXPECT_EQ(item->isExpanded(), before);
            // Lets events still waiting in the queue run before concluding that no form came.
            QCoreApplication::processEvents();
            EXPECT_FALSE(form.fired());
            form.cancel();
        }
        EndWithEscape(main);
    });
}

// Fills form 157, calculates and closes it, then opens it again and expects every field to be
// empty: nothing may be carried over from one opening to the next.
TEST_F(MainWindowTest, OpensAFreshFormEveryTime) {
    const FormInfo* info = FindForm(157);
    ASSERT_NE(info, nullptr);
    const FormFields fields = SplitFields(*info);
    // Without inputs and outputs the loops below would pass having checked nothing.
    ASSERT_FALSE(fields.inputs.empty());
    ASSERT_FALSE(fields.outputs.empty());

    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        QTreeWidgetItem* leaf = main.item(TopicOfForm(157));
        bool filled = false;
        {
            // The inner block ends this watcher before the second is armed, as both wait for the
            // same form.
            ModalWatcher first = WhenDialogOpens(157, [&](CQtDialogWindow& form) {
                for (const FormField& field : fields.inputs) {
                    QTest::keyClicks(form.control(field.controlId), "2");
                }
                QTest::mouseClick(qobject_cast<QPushButton*>(form.control(IDC_CALCULATE)),
                                  Qt::LeftButton);
                // Starts true and stays so only if every output holds a text after the
                // calculation. It proves that there was something to carry over.
                filled = true;
                for (const FormField& field : fields.outputs) {
                    filled = filled && !TextOf(form, field.controlId).empty();
                }
                QTest::mouseClick(qobject_cast<QPushButton*>(form.control(IDCANCEL)),
                                  Qt::LeftButton);
            });
            // Returns only when the form has closed, so the results can be read straight
            // afterwards.
            main.doubleClick(leaf);
            EXPECT_TRUE(first.fired());
        }
        EXPECT_TRUE(filled);  // the first opening did hold texts

        std::vector<std::string> texts;
        ModalWatcher second = WhenDialogOpens(157, [&](CQtDialogWindow& form) {
            for (const auto* list : {&fields.inputs, &fields.outputs}) {
                for (const FormField& field : *list) {
                    // Written as name=value, so that a failure names its field.
                    texts.push_back(std::string(field.name) + "=" + TextOf(form, field.controlId));
                }
            }
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        main.doubleClick(leaf);
        EXPECT_TRUE(second.fired());
        for (const std::string& text : texts) {
            // An empty field leaves the equals sign as the last character, while one still holding
            // "2" would end in 2. The string itself is never empty.
            EXPECT_EQ(text.back(), '=') << text;
        }
        // Guards the loop above, which would also pass on an empty list.
        EXPECT_EQ(texts.size(), fields.inputs.size() + fields.outputs.size());
        EndWithEscape(main);
    });
}

// Records the main window's state, runs form 168 over it and compares afterwards: enabled again,
// with the same selection and the same branches open.
TEST_F(MainWindowTest, IsDisabledWhileAFormRunsAndUnchangedAfterwards) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        main.item(TopicLabelled("B A N D F I L T E R S"))->setExpanded(true);
        main.item(TopicLabelled("R - C Bandfilters"))->setExpanded(true);
        QTreeWidgetItem* leaf = main.item(TopicOfForm(168));
        // Opened before the state is recorded, because doubleClick opens the ancestors too and
        // would otherwise change the expansion being compared.
        for (QTreeWidgetItem* parent = leaf->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        main.tree.scrollToItem(leaf);
        QTest::mouseClick(main.tree.viewport(), Qt::LeftButton, {},
                          main.tree.visualItemRect(leaf).center());
        const std::string expansionBefore = main.expansion();
        ASSERT_EQ(main.tree.selectedItems().value(0), leaf);

        // Starts as true, the failing value, so the check also fails if the action never runs.
        bool enabledDuring = true;
        QPoint formCentre;
        ModalWatcher form = WhenDialogOpens(168, [&](CQtDialogWindow& window) {
            // Qt's modality blocks input but leaves isEnabled() true, so this expects the main
            // window to be disabled explicitly.
            enabledDuring = main.window.isEnabled();
            formCentre = window.frameGeometry().center();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        main.doubleClick(leaf);
        EXPECT_TRUE(form.fired());
        EXPECT_FALSE(enabledDuring);
        // The form opens centred on the main window. Two pixels allow one for rounding in each
        // direction.
        EXPECT_LE((formCentre - main.window.frameGeometry().center()).manhattanLength(), 2);

        EXPECT_TRUE(main.window.isEnabled());
        EXPECT_EQ(main.tree.selectedItems().value(0), leaf);
        // The tree has two views of the selection, Qt's and that of the control interface; they
        // must agree.
        EXPECT_EQ(main.tree.GetNextItem(nullptr, TVGN_CARET), CQtTreeCtrl::handleOf(leaf));
        EXPECT_EQ(main.expansion(), expansionBefore);
        EndWithEscape(main);
    });
}

// The catalogue names forms by number and the registry holds them. Each leaf must find its form,
// and the form found must carry the number asked for.
TEST(FormRegistry, HasTheFormOfEveryLeaf) {
    for (const Topic& topic : TopicCatalogue()) {
        if (topic.kind == TopicKind::Leaf) {
            const FormInfo* info = FindForm(topic.form);
            ASSERT_NE(info, nullptr) << topic.label;
            EXPECT_EQ(info->number, topic.form);
        }
    }
}

// EXPECT_DEATH runs the call in a child process and matches its error output, so the test program
// itself goes on. The chosen number is absent only while the registry's last form has the highest
// number.
TEST(RunCalculationFormDeathTest, StopsAtAFormTheProgramDoesNotHave) {
    // No leaf names such a form (above), so this is a fault of the program.
    const unsigned absent = AllForms().back().number + 1;  // one past the last form
    EXPECT_DEATH(RunCalculationForm(absent), "assertion failed: info != nullptr");
}

// ---------------------------------------------------------------------------
// Ending

struct Ending {
    const char* name;
    // Must close the window before it returns, or the watcher reports it as left open.
    std::function<void(MainWindow&)> end;
};

void PrintTo(const Ending& row, std::ostream* out) { *out << row.name; }

class EndingTest : public MainWindowTest, public testing::WithParamInterface<Ending> {};

// Each way out, whether key, button, close box or system command, must make DoModal return
// IDCANCEL, so a caller cannot tell them apart by the result.
TEST_P(EndingTest, EndsTheMainWindowWithTheCancelResult) {
    CMainDlg dialog;
    const INT_PTR result = RunMainWindow(dialog, GetParam().end);
    EXPECT_EQ(result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    , EndingTest,
    testing::Values(Ending{"EscapeInTheTree",
                           [](MainWindow& main) { QTest::keyClick(&main.tree, Qt::Key_Escape); }},
                    Ending{"EscapeOnAButton",
                           [](MainWindow& main) {
                               // The key goes to a button here, so Escape must work wherever the
                               // focus is, not only in the tree.
                               QTest::keyClick(&main.button(ID_APP_ABOUT), Qt::Key_Escape);
                           }},
                    Ending{"ExitProgram",
                           [](MainWindow& main) {
                               QTest::mouseClick(&main.button(ID_APP_EXIT), Qt::LeftButton);
                           }},
                    Ending{"CloseBox", [](MainWindow& main) { main.window.close(); }},
                    Ending{"CloseFromTheSystemMenu",
                           [](MainWindow& main) {
                               // SendMessage returns once the command has been handled, so the
                               // window is already closed when the watcher looks. A posted message
                               // would still be waiting then.
                               main.dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
                           }}),
    [](const testing::TestParamInfo<Ending>& entry) { return std::string(entry.param.name); });

}  // namespace
