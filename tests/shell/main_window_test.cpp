// The main window, live and offscreen: the tree it builds. What activating
// the selection does, the main window while a form runs and how it ends are
// in main_window_activation_test.cpp.
#include "forms/registry.h"
#include "forms/runner.h"
#include "shell/catalogue.h"
#include "shell/maindlg.h"
#include "tests/shell/gui_support.h"
#include "tests/shell/topic_display_order.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Runs the main window and checks its tree, buttons, focus and drawn pixels, largely against the
// topic catalogue. A test hands RunMainWindow a callback, which reaches the live widgets through
// MainWindow, makes its checks there and closes the window with EndWithEscape as its last step.
// What must outlive the window, such as the text of the tree or the tab order, is gathered in a
// local variable outside the callback and compared after RunMainWindow returns.
const Topic* TopicOf(const MainWindow& main, QTreeWidgetItem* item) {
    return main.dialog.FindTopic(CQtTreeCtrl::handleOf(item));
}

// Appends one line per item below parent, an item before its children, so the text reads like the
// fully expanded tree. The parent itself gets no line, which is why the invisible root can be
// passed with level 0. A leaf at level 2 with form 179 gives four blanks, its label and " -> 179".
void WalkTree(const MainWindow& main, QTreeWidgetItem* parent, int level, std::string& out) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* item = parent->child(i);
        out += std::string(2 * static_cast<std::size_t>(level), ' ') + item->text(0).toStdString();
        const Topic* topic = TopicOf(main, item);
        // An item that leads to no topic is written out rather than skipped, so it shows as a
        // difference in the compared text. Categories and groups get their label alone.
        if (topic == nullptr) {
            out += " -> no entry";
        } else if (topic->kind == TopicKind::Leaf) {
            out += " -> " + std::to_string(topic->form);
        }
        out += '\n';
        WalkTree(main, item, level + 1, out);
    }
}

// The ratio 1.0 keeps the pixmap at 16 by 16 pixels whatever the screen's scale. QImage compares
// the format as well as the pixels, so both sides are brought to ARGB32.
QImage PixelsOf(const QIcon& icon, QIcon::Mode mode) {
    return icon.pixmap(QSize(16, 16), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage IconDrawing(unsigned icon, int size) {
    return QImage(QStringLiteral(":/kalvex/icons/%1-%2.png").arg(icon).arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------
// The tree

TEST_F(MainWindowTest, ShowsTheWholeCatalogueInDisplayOrder) {
    CMainDlg dialog;
    std::string shown;
    RunMainWindow(dialog, [&](MainWindow& main) {
        WalkTree(main, main.tree.invisibleRootItem(), 0, shown);
        EXPECT_EQ(main.tree.GetCount(), TopicCatalogue().size());
        EndWithEscape(main);
    });
    EXPECT_EQ(shown, kTopicDisplayOrder);
}

TEST_F(MainWindowTest, GivesEachKindItsLabelStyleButtonAndImage) {
    struct Look {
        bool bold;
        QTreeWidgetItem::ChildIndicatorPolicy button;
        int image;
        unsigned icon;
    };
    const auto lookOf = [](TopicKind kind) {
        switch (kind) {
        case TopicKind::Category: return Look{true, QTreeWidgetItem::ShowIndicator, 0, 139};
        case TopicKind::Group: return Look{true, QTreeWidgetItem::ShowIndicator, 1, 140};
        case TopicKind::Leaf: break;
        }
        return Look{false, QTreeWidgetItem::DontShowIndicator, 2, 141};
    };
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        for (const Topic& topic : TopicCatalogue()) {
            SCOPED_TRACE(topic.label);
            QTreeWidgetItem* item = main.item(topic);
            ASSERT_NE(item, nullptr);
            const Look look = lookOf(topic.kind);
            EXPECT_EQ(CQtTreeCtrl::isBold(item), look.bold);
            EXPECT_EQ(item->childIndicatorPolicy(), look.button);
            // -1 is none of the expected indices, so a call that leaves its arguments untouched
            // fails the checks below.
            int image = -1;
            int selectedImage = -1;
            main.tree.GetItemImage(CQtTreeCtrl::handleOf(item), image, selectedImage);
            EXPECT_EQ(image, look.image);
            EXPECT_EQ(selectedImage, look.image);
            // What is drawn: the icon's 16 pixel drawing, selected or not.
            EXPECT_EQ(PixelsOf(item->icon(0), QIcon::Normal), IconDrawing(look.icon, 16));
            // Qt's common style tints an icon for the selected state unless the icon has a pixmap
            // of its own for it, so this needs the plain drawing set for both states.
            EXPECT_EQ(PixelsOf(item->icon(0), QIcon::Selected), IconDrawing(look.icon, 16));
        }
        EXPECT_EQ(main.tree.iconSize(), QSize(16, 16));
        EndWithEscape(main);
    });
}

TEST_F(MainWindowTest, OpensCollapsedWithNothingSelectedAndTheFocusInTheTree) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        EXPECT_EQ(main.window.windowTitle().toStdString(), "Kalvex - Electronic calculations");
        EXPECT_EQ(main.expansion().find('+'), std::string::npos) << main.expansion();
        EXPECT_TRUE(main.tree.selectedItems().isEmpty());
        // A QTreeWidget keeps its selected items and its current item apart, and one can be empty
        // while the other is set. Both are checked, as is the caret asked for through GetNextItem.
        EXPECT_EQ(main.tree.GetNextItem(nullptr, TVGN_CARET), nullptr);
        EXPECT_EQ(main.tree.currentItem(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), &main.tree);
        EXPECT_TRUE(main.button(IDC_GOTO_SELECTION).isDefault());
        // The group box lies over the tree (it comes later in the template);
        // a click on the tree still reaches the tree.
        const QWidget* hit = main.window.childAt(main.tree.geometry().center());
        // childAt returns the innermost child at the point, for a tree normally its viewport.
        // isAncestorOf accepts such a descendant, where comparing with the tree itself would fail.
        EXPECT_TRUE(hit != nullptr && main.tree.isAncestorOf(hit));
        EndWithEscape(main);
    });
}

TEST_F(MainWindowTest, TabsFromTheTreeThroughTheThreeButtons) {
    CMainDlg dialog;
    std::vector<std::string> order;
    RunMainWindow(dialog, [&](MainWindow& main) {
        // Reads the focus first and presses Tab afterwards, so round 0 records the widget the
        // window opens on and rounds 1 to 3 what each Tab led to. Nothing reads where the fourth
        // Tab goes.
        for (int i = 0; i < 4; ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            if (auto* button = qobject_cast<QPushButton*>(focused)) {
                order.push_back(button->text().toStdString());
            } else {
                order.push_back(focused == &main.tree ? "tree" : "something else");
            }
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        EndWithEscape(main);
    });
    EXPECT_EQ(order,
              (std::vector<std::string>{"tree", "GO TO SELECTION", "About", "EXIT PROGRAM"}));
}

TEST_F(MainWindowTest, SortsSiblingsWithoutCaseAndWithABlankFirst) {
    // A row names two siblings by their full labels, the one that must stand higher first. Other
    // items may lie between them.
    struct Case {
        const char* why;
        const char* parent;  // nullptr: the categories
        const char* earlier;
        const char* later;
    };
    // clang-format off
    const Case cases[] = {
        {"categories in alphabetical order", nullptr, "C A P A C I T O R S", "C O I L S"},
        {"case is ignored: \"Ind\" before \"INP\"", "C O I L S", "Inductance of AF-Chokes",
         "INPUT: Diameter,lenght,number of windings - OUTPUT: Inductance"},
        {"a blank before a letter", "C O I L S", "Inductance of a straight wire", "Inductance of AF-Chokes"},
        {"a blank before a letter, in a group name", "H I G H P A S S E S", "L - C Highpass doublefilter",
         "L - C Highpasses"},
        {"case is ignored: \"Centerf\" before \"Lower\"", "L - C Bandfilters",
         "INPUT: Centerfrequency,Lower borderfrequency,Z - OUTPUT: Upper borderfrequency,bandwidth,L1,L2,C1,C2",
         "INPUT: Lower borderfrequency,Upper borderfrequency,C1 - OUTPUT: Z,bandwidth,centerfrequency,L1,L2,C2"},
    };
    // clang-format on
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        for (const Case& row : cases) {
            SCOPED_TRACE(row.why);
            const QTreeWidgetItem* parent =
                row.parent ? main.item(TopicLabelled(row.parent)) : main.tree.invisibleRootItem();
            ASSERT_NE(parent, nullptr);
            // -1 stands for not found. The two ASSERT_GE lines stop on it, as a missing earlier
            // label would otherwise pass for one standing before index 0.
            int earlier = -1;
            int later = -1;
            for (int i = 0; i < parent->childCount(); ++i) {
                const std::string label = parent->child(i)->text(0).toStdString();
                if (label == row.earlier) earlier = i;
                if (label == row.later) later = i;
            }
            ASSERT_GE(earlier, 0);
            ASSERT_GE(later, 0);
            EXPECT_LT(earlier, later);
        }
        // All four "Inductance of" leaves come before the four "INPUT:" ones.
        const QTreeWidgetItem* coils = main.item(TopicLabelled("C O I L S"));
        // With the count fixed first, child(i) cannot be null in the loop below.
        ASSERT_EQ(coils->childCount(), 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(coils->child(i)->text(0).startsWith(i < 4 ? "Inductance of" : "INPUT:"), true)
                << i;
        }
        EndWithEscape(main);
    });
}

TEST_F(MainWindowTest, ShowsLongLabelsInFull) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        QTreeWidgetItem* longest = main.item(TopicOfForm(179));
        ASSERT_NE(longest, nullptr);
        // An item under a collapsed parent has no rectangle to measure, so both of its ancestors
        // are opened first.
        longest->parent()->setExpanded(true);
        longest->parent()->parent()->setExpanded(true);
        // The tree may put off its layout after an expansion. Running the pending events brings
        // the rectangle and the scroll range up to date.
        QCoreApplication::processEvents();
        const QRect rect = main.tree.visualItemRect(longest);
        const int needed = main.tree.iconSize().width() +
                           QFontMetrics(main.tree.font()).horizontalAdvance(longest->text(0));
        EXPECT_GE(rect.width(), needed);
        EXPECT_GT(main.tree.horizontalScrollBar()->maximum(),
                  0);  // wider than the tree: it scrolls
        EXPECT_EQ(main.tree.textElideMode(), Qt::ElideNone);
        EndWithEscape(main);
    });
}

TEST_F(MainWindowTest, HighlightsTheSelectionOnlyWhileTheTreeHasTheFocus) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        QTreeWidgetItem* item = main.item(TopicLabelled("C O I L S"));
        main.tree.setCurrentItem(item);
        const QRect row = main.tree.visualItemRect(item);
        const QColor highlight = main.tree.palette().color(QPalette::Active, QPalette::Highlight);
        // Counts the pixels of the row that have exactly the highlight colour. The viewport is
        // painted anew at each call, so the same lambda serves before and after the focus moves.
        const auto highlighted = [&] {
            const QImage shown = main.tree.viewport()->grab(row).toImage();
            int count = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    count += shown.pixelColor(x, y) == highlight ? 1 : 0;
                }
            }
            return count;
        };

        EXPECT_TRUE(main.tree.hasFocus());
        const int focused = highlighted();
        // Behind the label only: more than its height, less than the row.
        EXPECT_GT(focused, 10 * row.height());
        EXPECT_LT(focused, row.width() * row.height() / 2);
        main.button(ID_APP_EXIT).setFocus();
        EXPECT_FALSE(main.tree.hasFocus());
        EXPECT_EQ(highlighted(), 0);
        // value(0) gives a null pointer for an empty list, so a lost selection fails the check
        // instead of reading past the end.
        EXPECT_EQ(main.tree.selectedItems().value(0), item);  // still selected, only not shown
        EndWithEscape(main);
    });
}

TEST_F(MainWindowTest, CarriesTheProgramIcon) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        const QIcon icon = main.window.windowIcon();
        // Each size is compared with the drawing made for it, so a pixmap scaled from another size
        // would differ.
        for (const int size : {16, 32, 48}) {
            EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0)
                          .toImage()
                          .convertToFormat(QImage::Format_ARGB32),
                      IconDrawing(128, size))
                << size;
        }
        EndWithEscape(main);
    });
}

}  // namespace
