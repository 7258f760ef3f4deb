// The tree control of the class layer on its own: sorted insertion, the
// other insertion places, the item relations, expanding, selecting and the
// double-click notification. A small dialog on the main window's template
// fills the tree with its own items.
#include "platform/afxcmn.h"
#include "res/resource.h"
#include "shell/calcapp.h"
#include "tests/shell/gui_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Stands between a test and the tree: the test stores m_fill, DoModal starts the dialog, the data
// exchange binds m_tree, and OnInitDialog then lets m_fill insert the items. Double-clicks come
// back through the message map, where they are counted and answered with a value the test has
// chosen. Borrowing the main window's template supplies the IDC_TOPICS control that all of this
// refers to.
class CTreeTestDlg : public CDialog {
public:
    CTreeTestDlg() : CDialog(IDD_KALVEX_DIALOG) {}

    // Bound to the control by DoDataExchange, so it can be used only from m_fill onwards and while
    // the dialog is open.
    CTreeCtrl m_tree;
    // May be left empty, in which case the tree starts without items.
    std::function<void(CTreeTestDlg&)> m_fill;
    int m_doubleClicks = 0;
    // Goes into *pResult of the notification; zero lets the tree carry on with its own toggling,
    // non-zero holds it back. Set it before the double-click is sent.
    LRESULT m_doubleClickAnswer = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        // From here on, calls on m_tree reach the same widget that the tests fetch as a
        // CQtTreeCtrl through window.control(IDC_TOPICS), so both views can be compared.
        DDX_Control(pDX, IDC_TOPICS, m_tree);
    }
    BOOL OnInitDialog() override {
        // Must come before m_fill: the base call runs the data exchange that binds m_tree, and
        // inserting needs a bound control.
        CDialog::OnInitDialog();
        if (m_fill) m_fill(*this);
        return TRUE;
    }
    afx_msg void OnDblclkTree(NMHDR* pNMHDR, LRESULT* pResult) {
        // Checks the header as well as the arrival, so a notification with a wrong sender or code
        // fails even if it is routed here.
        EXPECT_EQ(pNMHDR->idFrom, static_cast<UINT_PTR>(IDC_TOPICS));
        EXPECT_EQ(pNMHDR->code, NM_DBLCLK);
        ++m_doubleClicks;
        *pResult = m_doubleClickAnswer;
    }

    DECLARE_MESSAGE_MAP()
};

// Without this entry the handler is not reached, m_doubleClicks stays 0 and the answer has no
// effect.
BEGIN_MESSAGE_MAP(CTreeTestDlg, CDialog)
    ON_NOTIFY(NM_DBLCLK, IDC_TOPICS, OnDblclkTree)
END_MESSAGE_MAP()

HTREEITEM Insert(CTreeCtrl& tree, const char* text, HTREEITEM parent = TVI_ROOT,
                 HTREEITEM after = TVI_SORT, UINT state = 0, int children = -1) {
    // Value initialisation zeroes the fields that are not set below. The default arguments make a
    // sorted top-level item with no state bits and no statement about children.
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    // TVIF_CHILDREN is given only for children >= 0. With -1 the tree decides on the expand button
    // from the children it really has; 0 and 1 force the button off or on.
    insert.item.mask = TVIF_TEXT | TVIF_STATE | (children >= 0 ? TVIF_CHILDREN : 0);
    insert.item.pszText = text;
    insert.item.state = state;
    // The mask equals the state, so just the bits passed in are touched; state 0 changes none.
    insert.item.stateMask = state;
    insert.item.cChildren = children;
    return tree.InsertItem(&insert);
}

// The labels under a parent (nullptr: the top level), through the class
// layer, joined by " | ".
std::string Children(const CTreeCtrl& tree, HTREEITEM parent) {
    std::string out;
    // Walks one level only, by first child and next sibling. The top level has no parent handle,
    // so it starts at GetRootItem instead.
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item != nullptr;
         item = tree.GetNextSiblingItem(item)) {
        // Checks the way back too: an item reached from a parent must name that parent, and a
        // top-level item must answer nullptr.
        EXPECT_EQ(tree.GetParentItem(item), parent);
        out += (out.empty() ? "" : " | ") + tree.GetItemText(item).Str();
    }
    return out;
}

// The labels as the tree shows them.
std::string Shown(const QTreeWidgetItem* parent) {
    // Reads the Qt items directly and bypasses the handles, so a mismatch between what the class
    // layer reports and what the widget holds shows up when compared with Children.
    std::string out;
    for (int i = 0; i < parent->childCount(); ++i) {
        out += (out.empty() ? "" : " | ") + parent->child(i)->text(0).toStdString();
    }
    return out;
}

// Owns the application object and the dialog, and wraps the modal loop: Run stores the filler,
// arms a watcher, opens the dialog, acts on it from inside the loop and checks afterwards that
// this happened.
class TreeControlTest : public testing::Test {
protected:
    TreeControlTest() { m_app.Enable3dControlsStatic(); }

    // Runs the dialog filled by `fill`; `inside` acts on the live tree and
    // must end the dialog.
    void Run(std::function<void(CTreeTestDlg&)> fill,
             std::function<void(CTreeTestDlg&, CQtTreeCtrl&)> inside) {
        m_dialog.m_fill = std::move(fill);
        // The watcher has to be armed before DoModal, which does not return until the dialog has
        // ended; the actions on the live tree therefore run from this callback.
        ModalWatcher watcher = WhenDialogOpens(IDD_KALVEX_DIALOG, [&](CQtDialogWindow& window) {
            // The cast yields nullptr if the control is missing or of another class, which the
            // assertion then reports.
            auto* tree = dynamic_cast<CQtTreeCtrl*>(window.control(IDC_TOPICS));
            ASSERT_NE(tree, nullptr);
            inside(m_dialog, *tree);
            // Escape ends the dialog and lets DoModal return. It is sent here after `inside` has
            // finished, so the actions passed in need not close anything.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        m_dialog.DoModal();
        // Without this check a dialog that did not open would skip the expectations in `inside`,
        // and the test would pass having tested nothing.
        EXPECT_TRUE(watcher.fired());
    }

    // Declared before m_dialog, so it is constructed first and destroyed last; the dialog lives
    // entirely within the application object's lifetime.
    CCalcApp m_app;
    CTreeTestDlg m_dialog;
};

TEST_F(TreeControlTest, SortedInsertionIgnoresCaseAndPutsABlankFirst) {
    // Inserted in this order; a case-sensitive order, or one with the blank
    // after the letters, would differ.
    const char* labels[] = {"Zeta", "alpha", "Alpha beta", "ALPHA2", "alpha 2",
                            "Beta", "b",     "a-b",        "a1"};
    Run(
        [&](CTreeTestDlg& dialog) {
            // Insert defaults to TVI_SORT, so each label has to find its place among those already
            // there, whatever the order of arrival.
            for (const char* label : labels) Insert(dialog.m_tree, label);
        },
        [](CTreeTestDlg& dialog, CQtTreeCtrl& tree) {
            // The close calls are "a-b" before "a1" (hyphen before digit), "alpha" before "alpha
            // 2" (a prefix first), and "Alpha beta" before "ALPHA2" (blank before digit).
            const std::string expected =
                "a-b | a1 | alpha | alpha 2 | Alpha beta | ALPHA2 | b | Beta | Zeta";
            EXPECT_EQ(Children(dialog.m_tree, nullptr), expected);
            EXPECT_EQ(Shown(tree.invisibleRootItem()), expected);
            EXPECT_EQ(dialog.m_tree.GetCount(), 9u);
        });
}

// The children grow step by step: "m", then "z m", "z m a", and "z m after m a". The sorted "B"
// then stops at the first sibling that sorts after it, which is "z", and lands in front.
TEST_F(TreeControlTest, InsertsFirstLastAfterASiblingAndUnderAParent) {
    Run(
        [](CTreeTestDlg& dialog) {
            CTreeCtrl& tree = dialog.m_tree;
            const HTREEITEM parent = Insert(tree, "parent", TVI_ROOT, TVI_LAST);
            const HTREEITEM middle = Insert(tree, "m", parent, TVI_LAST);
            Insert(tree, "z", parent, TVI_FIRST);
            Insert(tree, "a", parent, TVI_LAST);
            Insert(tree, "after m", parent, middle);
            // Among siblings out of order: before the first one that sorts after it.
            Insert(tree, "B", parent, TVI_SORT);
        },
        [](CTreeTestDlg& dialog, CQtTreeCtrl&) {
            const HTREEITEM parent = dialog.m_tree.GetRootItem();
            EXPECT_EQ(Children(dialog.m_tree, parent), "B | z | m | after m | a");
            // The first child has no previous sibling, which shows that "B" really became the head
            // of the list and not only the start of the forward walk.
            EXPECT_EQ(dialog.m_tree.GetNextItem(dialog.m_tree.GetChildItem(parent), TVGN_PREVIOUS),
                      nullptr);
            EXPECT_EQ(dialog.m_tree.GetNextSiblingItem(parent), nullptr);
            EXPECT_EQ(dialog.m_tree.GetParentItem(parent), nullptr);
        });
}

// Compares what was passed at insertion with both the class layer and the Qt items. The three
// values for children, -1, 0 and 1, lead to three different indicator policies.
TEST_F(TreeControlTest, KeepsBoldStateExpandButtonsAndImages) {
    Run(
        [](CTreeTestDlg& dialog) {
            CTreeCtrl& tree = dialog.m_tree;
            const HTREEITEM branch = Insert(tree, "branch", TVI_ROOT, TVI_SORT, TVIS_BOLD, 1);
            // Claims children without having one; its button must show all the same.
            Insert(tree, "empty", TVI_ROOT, TVI_SORT, 0, 1);
            Insert(tree, "plain", TVI_ROOT, TVI_SORT);
            Insert(tree, "leaf", branch, TVI_SORT, 0, 0);
            tree.SetItemImage(branch, 1, 2);
        },
        [](CTreeTestDlg& dialog, CQtTreeCtrl& tree) {
            CTreeCtrl& control = dialog.m_tree;
            // The handles are found again by position, which relies on the sorted order branch,
            // empty, plain.
            const HTREEITEM branch = control.GetRootItem();
            const HTREEITEM empty = control.GetNextSiblingItem(branch);
            const HTREEITEM plain = control.GetNextSiblingItem(empty);
            const HTREEITEM leaf = control.GetChildItem(branch);
            // Asks for two bits and expects one: a branch with a button and a child is still
            // collapsed until something expands it.
            EXPECT_EQ(control.GetItemState(branch, TVIS_BOLD | TVIS_EXPANDED), TVIS_BOLD);
            EXPECT_EQ(control.GetItemState(leaf, TVIS_BOLD), 0u);
            EXPECT_EQ(tree.itemOf(branch)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
            EXPECT_EQ(tree.itemOf(empty)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
            EXPECT_EQ(tree.itemOf(plain)->childIndicatorPolicy(),
                      QTreeWidgetItem::DontShowIndicatorWhenChildless);
            EXPECT_EQ(tree.itemOf(leaf)->childIndicatorPolicy(),
                      QTreeWidgetItem::DontShowIndicator);
            // Starting at -1 makes an untouched output visible. Before the second call the
            // variables hold 1 and 2, so the zeros expected there must have been written by that
            // call.
            int image = -1;
            int selected = -1;
            control.GetItemImage(branch, image, selected);
            EXPECT_EQ(image, 1);
            EXPECT_EQ(selected, 2);
            control.GetItemImage(leaf, image, selected);  // not given: image 0
            EXPECT_EQ(image, 0);
            EXPECT_EQ(selected, 0);
        });
}

// Filled before the dialog appears, the tree fits its column when shown;
// once shown, on every insertion and every expansion.
TEST_F(TreeControlTest, ShowsLabelsInFullWhetherInsertedBeforeOrAfterItIsShown) {
    // Wide enough to overflow the control; the scroll bar's maximum above 0 confirms below that
    // the label does not simply fit.
    const std::string longer(300, 'w');
    const std::string longest(400, 'W');
    Run([&](CTreeTestDlg& dialog) { Insert(dialog.m_tree, longer.c_str()); },
        [&](CTreeTestDlg& dialog, CQtTreeCtrl& tree) {
            // Compares the width of the item's rectangle with the width its text needs in the
            // tree's font; a column that is too narrow would cut the label off.
            const auto shownInFull = [&](HTREEITEM item) {
                QTreeWidgetItem* shown = tree.itemOf(item);
                const int needed = QFontMetrics(tree.font()).horizontalAdvance(shown->text(0));
                return tree.visualItemRect(shown).width() >= needed;
            };
            const HTREEITEM first = dialog.m_tree.GetRootItem();
            EXPECT_TRUE(shownInFull(first));
            EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);

            // 400 capital letters need more room than the 300 small ones the column was fitted to,
            // so it has to grow for this insertion.
            const HTREEITEM added = Insert(dialog.m_tree, longest.c_str());
            EXPECT_TRUE(shownInFull(added));
            // Twice as long again, but inserted under a collapsed parent. It is measured after
            // Expand, so the column must have been refitted by then.
            const HTREEITEM child = Insert(dialog.m_tree, (longest + longest).c_str(), added);
            dialog.m_tree.Expand(added, TVE_EXPAND);
            EXPECT_TRUE(shownInFull(child));
        });
}

TEST_F(TreeControlTest, ExpandsCollapsesTogglesAndSelects) {
    Run(
        [](CTreeTestDlg& dialog) {
            const HTREEITEM top = Insert(dialog.m_tree, "top", TVI_ROOT, TVI_SORT, TVIS_BOLD, 1);
            const HTREEITEM middle = Insert(dialog.m_tree, "middle", top, TVI_SORT, 0, 1);
            Insert(dialog.m_tree, "bottom", middle);
        },
        [](CTreeTestDlg& dialog, CQtTreeCtrl&) {
            CTreeCtrl& tree = dialog.m_tree;
            const HTREEITEM top = tree.GetRootItem();
            const HTREEITEM middle = tree.GetChildItem(top);
            const HTREEITEM bottom = tree.GetChildItem(middle);
            // The expanded state is read back through the item state bits, the same route a dialog
            // of the class layer would take.
            const auto expanded = [&](HTREEITEM item) {
                return tree.GetItemState(item, TVIS_EXPANDED) != 0;
            };

            EXPECT_FALSE(expanded(top));
            EXPECT_EQ(tree.GetSelectedItem(), nullptr);
            // The four calls separate toggling from setting: toggle opens, expand on an open item
            // leaves it open, toggle closes, collapse on a closed item leaves it closed.
            tree.Expand(top, TVE_TOGGLE);
            EXPECT_TRUE(expanded(top));
            tree.Expand(top, TVE_EXPAND);
            EXPECT_TRUE(expanded(top));
            tree.Expand(top, TVE_TOGGLE);
            EXPECT_FALSE(expanded(top));
            tree.Expand(top, TVE_COLLAPSE);
            EXPECT_FALSE(expanded(top));
            // A null handle is refused with FALSE, so callers may pass on an empty selection.
            EXPECT_FALSE(tree.Expand(nullptr, TVE_TOGGLE));

            // Selecting an item shows it: its parents open.
            tree.SelectItem(bottom);
            EXPECT_EQ(tree.GetSelectedItem(), bottom);
            EXPECT_EQ(tree.GetItemState(bottom, TVIS_SELECTED), TVIS_SELECTED);
            EXPECT_TRUE(expanded(top));
            EXPECT_TRUE(expanded(middle));
            // A null handle clears the selection; both the selected item and the state bit of the
            // former one must follow.
            tree.SelectItem(nullptr);
            EXPECT_EQ(tree.GetSelectedItem(), nullptr);
            EXPECT_EQ(tree.GetItemState(bottom, TVIS_SELECTED), 0u);
        });
}

struct DoubleClick {
    const char* name;
    LRESULT answer;      // what the dialog answers to NM_DBLCLK
    bool onItem;         // on the item, or below every item
    bool expandedAfter;  // the item, after the double-click
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name for a parameter
// instead of its raw bytes.
void PrintTo(const DoubleClick& row, std::ostream* out) { *out << row.name; }

class TreeDoubleClickTest : public TreeControlTest,
                            public testing::WithParamInterface<DoubleClick> {};

// The branch starts collapsed, so "expanded afterwards" means the tree toggled it. Answer 0 on the
// item ends expanded, answer 1 stays collapsed, and a hit below the items stays collapsed even
// with answer 0, as there is nothing to toggle.
TEST_P(TreeDoubleClickTest, NotifiesTheDialogFirstAndThenTogglesUnlessItAnswered) {
    const DoubleClick& row = GetParam();
    // Set before Run, because the notification arrives while DoModal is still running.
    m_dialog.m_doubleClickAnswer = row.answer;
    Run(
        [](CTreeTestDlg& dialog) {
            const HTREEITEM branch =
                Insert(dialog.m_tree, "branch", TVI_ROOT, TVI_SORT, TVIS_BOLD, 1);
            Insert(dialog.m_tree, "leaf", branch);
        },
        [&](CTreeTestDlg& dialog, CQtTreeCtrl& tree) {
            const HTREEITEM branch = dialog.m_tree.GetRootItem();
            QTreeWidgetItem* item = tree.itemOf(branch);
            const QRect rect = tree.visualItemRect(item);
            // Either 30 pixels in from the left edge of the item's rectangle, or 3 pixels above
            // the bottom of the viewport, which the single visible row does not reach.
            const QPoint point =
                row.onItem ? QPoint(rect.left() + 30, rect.center().y())
                           : QPoint(tree.viewport()->width() / 2, tree.viewport()->height() - 3);
            // A real double-click begins with a single one. This click chooses the item but must
            // not notify: the count after both calls is 1.
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, point);
            QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, point);
            // Holds for the blank area too: the dialog is told of the double-click even when no
            // item lies under it.
            EXPECT_EQ(dialog.m_doubleClicks, 1);
            EXPECT_EQ(dialog.m_tree.GetSelectedItem(), row.onItem ? branch : nullptr);
            EXPECT_EQ(item->isExpanded(), row.expandedAfter);
        });
}

INSTANTIATE_TEST_SUITE_P(, TreeDoubleClickTest,
                         testing::Values(DoubleClick{"AnsweredZero", 0, true, true},
                                         DoubleClick{"AnsweredNonZero", 1, true, false},
                                         DoubleClick{"BelowTheItems", 0, false, false}),
                         [](const testing::TestParamInfo<DoubleClick>& entry) {
                             // Becomes part of the test's name, so the row names must be unique
                             // and made of letters and digits, without blanks.
                             return std::string(entry.param.name);
                         });

// The caret item (the selection) survives whatever chooses no other item.
struct CaretCase {
    const char* name;
    bool selectMiddleFirst;  // else nothing is selected at first
    // Works on the Qt widget with mouse and keys, not on handles, so that the input takes the
    // user's path through the tree.
    std::function<void(CQtTreeCtrl&)> act;
    const char* caretAfter;  // label, or "" for none
};

void PrintTo(const CaretCase& row, std::ostream* out) { *out << row.name; }

// `row` counts top-level items from 0; with the items a, b, c, row 1 is "b".
QPoint CentreOf(CQtTreeCtrl& tree, int row) {
    return tree.visualItemRect(tree.topLevelItem(row)).center();
}
QPoint BelowTheItems(CQtTreeCtrl& tree) {
    // Blank only while the rows end above the last 3 pixels of the viewport, which the few items
    // of these tests ensure.
    return QPoint(tree.viewport()->width() / 2, tree.viewport()->height() - 3);
}

void SendMouse(CQtTreeCtrl& tree, QEvent::Type type, QPoint point, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A move is caused by no button; the one that is down during the drag is passed in `held`
    // instead. A release passes no held button, since `held` describes the state after the event.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, tree.viewport()->mapToGlobal(point), button, held, modifiers);
    // sendEvent delivers at once and returns after handling, so the event can live on the stack
    // and the next step sees its effect.
    QApplication::sendEvent(tree.viewport(), &event);
}

// Goes by way of the midpoint, so the pointer crosses what lies between. From row 0 to row 2 of
// equal height, that point is the centre of row 1.
void Drag(CQtTreeCtrl& tree, QPoint from, QPoint to) {
    SendMouse(tree, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(tree, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    SendMouse(tree, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(tree, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

class TreeCaretTest : public TreeControlTest, public testing::WithParamInterface<CaretCase> {};

TEST_P(TreeCaretTest, StaysUnlessAnItemIsChosen) {
    const CaretCase& row = GetParam();
    Run(
        [](CTreeTestDlg& dialog) {
            for (const char* label : {"a", "b", "c"}) Insert(dialog.m_tree, label);
        },
        [&](CTreeTestDlg& dialog, CQtTreeCtrl& tree) {
            // Focus is given before anything is selected; the case that expects no caret also
            // requires that gaining focus selects nothing by itself.
            tree.setFocus(Qt::OtherFocusReason);
            // The root item is "a", so its next sibling is the middle item "b".
            if (row.selectMiddleFirst)
                dialog.m_tree.SelectItem(
                    dialog.m_tree.GetNextSiblingItem(dialog.m_tree.GetRootItem()));
            row.act(tree);
            const HTREEITEM caret = dialog.m_tree.GetSelectedItem();
            // No caret is turned into an empty string, which matches the "" rows without reading
            // the text of a null handle.
            EXPECT_EQ(caret ? dialog.m_tree.GetItemText(caret).Str() : std::string(),
                      row.caretAfter);
            if (caret != nullptr) {
                EXPECT_EQ(dialog.m_tree.GetItemState(caret, TVIS_SELECTED), TVIS_SELECTED);
                // Exactly one row may be selected in the widget, so a drag that extended the
                // selection would fail even with the right caret.
                EXPECT_EQ(tree.selectedItems().size(), 1);
            }
        });
}

// The drag from "a" to "c" expects "a": the press chooses, the movement does not. With nothing
// selected, Home and End must still choose the first and last item, "a" and "c".
INSTANTIATE_TEST_SUITE_P(
    , TreeCaretTest,
    testing::Values(
        CaretCase{"ClickOnBlankSpace", true,
                  [](CQtTreeCtrl& tree) {
                      QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, BelowTheItems(tree));
                  },
                  "b"},
        CaretCase{"DragFromTheCaretOntoBlankSpace", true,
                  [](CQtTreeCtrl& tree) { Drag(tree, CentreOf(tree, 1), BelowTheItems(tree)); },
                  "b"},
        CaretCase{"DragFromAnItemAcrossAnother", true,
                  [](CQtTreeCtrl& tree) { Drag(tree, CentreOf(tree, 0), CentreOf(tree, 2)); }, "a"},
        CaretCase{"ControlClickOnTheCaret", true,
                  [](CQtTreeCtrl& tree) {
                      // In a stock Qt view, Control with a click can take the selected item out of
                      // the selection; here "b" has to stay selected.
                      QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier,
                                        CentreOf(tree, 1));
                  },
                  "b"},
        CaretCase{
            "ControlSpace", true,
            [](CQtTreeCtrl& tree) { QTest::keyClick(&tree, Qt::Key_Space, Qt::ControlModifier); },
            "b"},
        CaretCase{"ArrowFromTheCaretAfterABlankClick", true,
                  [](CQtTreeCtrl& tree) {
                      QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, BelowTheItems(tree));
                      // Up from "b" gives "a", which shows that the blank click kept the caret as
                      // the starting point for the keys, not just as a highlighted row.
                      QTest::keyClick(&tree, Qt::Key_Up);
                  },
                  "a"},
        CaretCase{"ClickOnBlankSpaceWithNothingSelected", false,
                  [](CQtTreeCtrl& tree) {
                      // The counterpart of the first case: a blank click keeps a caret but does
                      // not create one.
                      QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, BelowTheItems(tree));
                  },
                  ""},
        CaretCase{"EndWithNothingSelected", false,
                  [](CQtTreeCtrl& tree) { QTest::keyClick(&tree, Qt::Key_End); }, "c"},
        CaretCase{"HomeWithNothingSelected", false,
                  [](CQtTreeCtrl& tree) { QTest::keyClick(&tree, Qt::Key_Home); }, "a"}),
    [](const testing::TestParamInfo<CaretCase>& entry) { return std::string(entry.param.name); });

}  // namespace
