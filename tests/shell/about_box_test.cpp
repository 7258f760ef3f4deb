// The About box and the main window's system menu, live and offscreen.
#include "platform/qt/iconcontrol.h"
#include "platform/qt/statictext.h"
#include "shell/aboutdlg.h"
#include "shell/calcapp.h"
#include "shell/maindlg.h"
#include "tests/shell/gui_support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The About box

class AboutBoxTest : public testing::Test {
protected:
    // Runs before the test body, so the application object exists and is set up before a test
    // builds its CMainDlg.
    AboutBoxTest() { m_app.Enable3dControlsStatic(); }
    CCalcApp m_app;
};

// Keeps the order of the window's controls, which CheckAboutBox relies on when it picks texts by
// index.
std::vector<std::string> StaticTexts(const CQtDialogWindow& window) {
    std::vector<std::string> texts;
    for (const CQtDialogWindow::Control& control : window.controls()) {
        if (auto* text = dynamic_cast<CQtStaticText*>(control.widget)) {
            texts.push_back(text->controlText().toStdString());
        }
    }
    return texts;
}

// What the About box shows, checked inside its modal loop.
void CheckAboutBox(CQtDialogWindow& about, const MainWindow& main) {
    EXPECT_EQ(about.windowTitle().toStdString(), "About Kalvex");
    // The main window is disabled while the modal box is open; the closing test checks that it is
    // enabled again afterwards.
    EXPECT_FALSE(main.window.isEnabled());
    // The distance is |dx| + |dy|, so 2 leaves about a pixel each way for halving odd sizes.
    EXPECT_LE(
        (about.frameGeometry().center() - main.window.frameGeometry().center()).manhattanLength(),
        2);

    const std::vector<std::string> texts = StaticTexts(about);
    // A fatal check leaves this function but not its caller, which still presses the closing key,
    // so a failure here does not keep the modal loop open.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "Kalvex Version 1.0");
    std::string terms;
    // Joins the four texts from index 3 to 6, because the wording is spread over several controls
    // and the searches should not depend on which one holds a phrase.
    for (std::size_t i = 3; i < texts.size(); ++i) terms += texts[i] + " ";
    EXPECT_NE(terms.find("MIT License"), std::string::npos) << terms;
    EXPECT_NE(terms.find("The Kalvex developers"), std::string::npos) << terms;
    EXPECT_NE(terms.find("WITHOUT WARRANTY"), std::string::npos) << terms;

    // Every text fits its rectangle.
    for (const CQtDialogWindow::Control& control : about.controls()) {
        if (auto* text = dynamic_cast<CQtStaticText*>(control.widget)) {
            // Measures the text as it wraps within the control's own width, so the height shows
            // whether the last line would be cut off.
            const QRect needed =
                QFontMetrics(text->font())
                    .boundingRect(text->contentsRect(), Qt::TextWordWrap | Qt::AlignHCenter,
                                  text->text());
            EXPECT_LE(needed.width(), text->contentsRect().width()) << control.item->text;
            EXPECT_LE(needed.height(), text->contentsRect().height() + 1) << control.item->text;
        }
    }

    int groups = 0;
    for (const CQtDialogWindow::Control& control : about.controls()) {
        if (auto* group = qobject_cast<QGroupBox*>(control.widget)) {
            ++groups;
            EXPECT_EQ(group->title().toStdString(), "LEGAL INFORMATION");
        }
    }
    // Without this count the loop would pass just as well with no group box at all.
    EXPECT_EQ(groups, 1);

    // The icon has to be the first control of the dialog; in another place the cast gives null and
    // the check stops here.
    auto* icon = dynamic_cast<CQtIconControl*>(about.controls().front().widget);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->iconId(), 128);
    EXPECT_EQ(icon->size(), QSize(32, 32));
    // Both images are brought to the same pixel format first, since QImage counts images of
    // different formats as unequal. The ratio of 1.0 asks for 32 by 32 real pixels on a scaled
    // screen too.
    EXPECT_EQ(
        icon->icon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(":/kalvex/icons/128-32.png").convertToFormat(QImage::Format_ARGB32));

    auto* ok = qobject_cast<QPushButton*>(about.control(IDOK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text().toStdString(), "OK");
    EXPECT_TRUE(ok->isDefault());
    // Space presses the button that has the focus, so the closing test for that key depends on
    // this.
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

// One way to close the box: the key pressed and the dialog result it must give.
struct AboutClosing {
    const char* name;
    Qt::Key key;
    int result;
};

// Lets GoogleTest print the row's name instead of its raw bytes. It is found by argument lookup,
// so it must stay in the namespace of the struct.
void PrintTo(const AboutClosing& row, std::ostream* out) { *out << row.name; }

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class AboutClosingTest : public AboutBoxTest, public testing::WithParamInterface<AboutClosing> {};

TEST_P(AboutClosingTest, OpensFromTheButtonAndReturnsToAnUnchangedMainWindow) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        // Selects a topic first, so that there is a selection and an expansion to compare after
        // the box has closed.
        main.tree.SelectItem(main.dialog.GetTopicItem(TopicOfForm(150)));
        const std::string expansion = main.expansion();
        // Neither IDOK nor IDCANCEL, so a handler that never ran cannot pass for a result.
        int result = -1;
        // The watcher must be in place before the click, because the click returns only after the
        // modal box has closed.
        ModalWatcher about = WhenDialogOpens(IDD_ABOUTBOX, [&](CQtDialogWindow& window) {
            CheckAboutBox(window, main);
            // The key goes to whatever has the focus, as a real key press would.
            QTest::keyClick(QApplication::focusWidget(), GetParam().key);
            // Read inside the handler, while the dialog window is still there.
            result = window.endResult();
        });
        QTest::mouseClick(&main.button(ID_APP_ABOUT), Qt::LeftButton);
        EXPECT_TRUE(about.fired());
        EXPECT_EQ(result, GetParam().result);
        EXPECT_TRUE(main.window.isEnabled());
        EXPECT_EQ(main.expansion(), expansion);
        EXPECT_EQ(main.tree.GetNextItem(nullptr, TVGN_CARET),
                  main.dialog.GetTopicItem(TopicOfForm(150)));
        // Escape closes the main window, which lets RunMainWindow return; the other tests end in
        // the same way.
        QTest::keyClick(&main.tree, Qt::Key_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(, AboutClosingTest,
                         testing::Values(AboutClosing{"Enter", Qt::Key_Return, IDOK},
                                         AboutClosing{"Space", Qt::Key_Space, IDOK},
                                         AboutClosing{"Escape", Qt::Key_Escape, IDCANCEL}),
                         [](const testing::TestParamInfo<AboutClosing>& entry) {
                             // GoogleTest builds the test name from this, so names must be unique
                             // and hold letters, digits or underscores.
                             return std::string(entry.param.name);
                         });

// ---------------------------------------------------------------------------
// The system menu

TEST_F(AboutBoxTest, SystemMenuEndsInASeparatorAndTheAboutItem) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        // FALSE asks for the window's own copy of the menu with its changes; TRUE would reset it
        // to the standard one.
        CMenu* menu = main.dialog.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        const std::vector<CMenu::Item>& items = menu->GetItems();
        // Fatal, because size() − 2 would wrap around to a huge index on a shorter list.
        ASSERT_GE(items.size(), 2u);
        EXPECT_EQ(items[items.size() - 2].flags, MF_SEPARATOR);
        EXPECT_EQ(items.back().flags, MF_STRING);
        EXPECT_EQ(items.back().id, static_cast<UINT_PTR>(IDM_ABOUTBOX));
        EXPECT_EQ(items.back().text.Str(), "&About Kalvex...");
        QTest::keyClick(&main.tree, Qt::Key_Escape);
    });
}

TEST_F(AboutBoxTest, OpensFromTheSystemMenuShownByARightClickBesideTheTree) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        std::vector<std::string> shown;
        bool aboutOpened = false;
        // Two watchers are armed at once: the popup handler picks the menu item, and that opens
        // the About box for this one.
        ModalWatcher about = WhenDialogOpens(IDD_ABOUTBOX, [&](CQtDialogWindow& window) {
            CheckAboutBox(window, main);
            aboutOpened = true;
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        ModalWatcher popup(
            "the system menu",
            [](QWidget* widget) { return qobject_cast<QMenu*>(widget) != nullptr; },
            [&](QWidget* widget) {
                auto* menu = qobject_cast<QMenu*>(widget);
                QAction* aboutItem = nullptr;
                for (QAction* action : menu->actions()) {
                    // Separators are noted as "-", so the final comparison covers their place as
                    // well as the texts.
                    shown.push_back(action->isSeparator() ? "-" : action->text().toStdString());
                    if (action->text() == "&About Kalvex...") aboutItem = action;
                }
                ASSERT_NE(aboutItem, nullptr);
                // Return triggers the active item, so the About item is made active first.
                menu->setActiveAction(aboutItem);
                QTest::keyClick(menu, Qt::Key_Return);
            },
            true);
        // The group box's frame, left of the tree: the window's own area.
        const QPoint point = main.tree.geometry().topLeft() - QPoint(6, -10);
        // Subtracting (6, −10) moves 6 pixels left and 10 down from the tree's corner: a tree at
        // (20, 30) gives (14, 40). The event carries that point in window and in screen
        // coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, main.window.mapToGlobal(point));
        // Delivered directly, so the call returns after the menu and the About box have closed and
        // the results can be checked at once.
        QApplication::sendEvent(&main.window, &event);
        EXPECT_TRUE(popup.fired());
        EXPECT_TRUE(aboutOpened);
        // The tab in the first entry divides the item's text from the shortcut shown beside it.
        EXPECT_EQ(shown, (std::vector<std::string>{"&Close\tAlt+F4", "-", "&About Kalvex..."}));
        QTest::keyClick(&main.tree, Qt::Key_Escape);
    });
}

TEST_F(AboutBoxTest, SystemMenuOpensWithAltSpaceButNotByARightClickInTheTree) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        {
            ModalWatcher popup(
                "a menu", [](QWidget*) { return true; }, [](QWidget* widget) { widget->close(); },
                true);
            const QPoint point = main.tree.viewport()->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                    main.tree.viewport()->mapToGlobal(point));
            QApplication::sendEvent(main.tree.viewport(), &event);
            // Gives a menu opened through a queued event the chance to appear before the test
            // claims that none did.
            QCoreApplication::processEvents();
            EXPECT_FALSE(popup.fired());
            // This watcher accepts any widget, so it is withdrawn before the next one waits for
            // the real menu.
            popup.cancel();
        }
        ModalWatcher popup(
            "the system menu",
            [](QWidget* widget) { return qobject_cast<QMenu*>(widget) != nullptr; },
            [](QWidget* widget) { QTest::keyClick(widget, Qt::Key_Escape); }, true);
        // Sent to the tree, so the shortcut has to work from inside the control that ignores the
        // right click.
        QTest::keyClick(&main.tree, Qt::Key_Space, Qt::AltModifier);
        EXPECT_TRUE(popup.fired());
        EXPECT_TRUE(main.window.isVisible());  // Escape closed the menu only
        QTest::keyClick(&main.tree, Qt::Key_Escape);
    });
}

// A command sent to the main window and whether it must open the About box.
struct SystemCommand {
    const char* name;
    UINT command;
    bool opensAbout;
};

void PrintTo(const SystemCommand& row, std::ostream* out) { *out << row.name; }

class SystemCommandTest : public AboutBoxTest, public testing::WithParamInterface<SystemCommand> {};

TEST_P(SystemCommandTest, OpensTheAboutBoxForItsIdWhateverTheLowBits) {
    CMainDlg dialog;
    RunMainWindow(dialog, [&](MainWindow& main) {
        ModalWatcher about = WhenDialogOpens(IDD_ABOUTBOX, [&](CQtDialogWindow& window) {
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        // Windows keeps the low four bits of a WM_SYSCOMMAND id for itself, so they are masked off
        // before comparing. IDM_ABOUTBOX | 0x000F therefore still matches, while adding 0x0010
        // changes a bit that counts.
        main.dialog.SendMessage(WM_SYSCOMMAND, GetParam().command);
        QCoreApplication::processEvents();
        EXPECT_EQ(about.fired(), GetParam().opensAbout);
        // In the case that opens nothing the watcher is still waiting, so it is withdrawn before
        // the window closes.
        about.cancel();
        EXPECT_TRUE(main.window.isVisible());
        QTest::keyClick(&main.tree, Qt::Key_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(
    , SystemCommandTest,
    testing::Values(SystemCommand{"About", IDM_ABOUTBOX, true},
                    SystemCommand{"AboutWithLowBitsSet", IDM_ABOUTBOX | 0x000F, true},
                    SystemCommand{"AnotherCommand", IDM_ABOUTBOX + 0x0010, false}),
    [](const testing::TestParamInfo<SystemCommand>& entry) {
        return std::string(entry.param.name);
    });

}  // namespace
