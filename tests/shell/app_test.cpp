// The application's start-up, live and offscreen. The About box and the
// main window's system menu are in about_box_test.cpp.
#include "shell/calcapp.h"
#include "shell/maindlg.h"
#include "tests/shell/gui_support.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// ---------------------------------------------------------------------------
// Start-up

struct Ending {
    const char* name;
    std::function<void(CQtDialogWindow&)> end;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints the row's name
// instead of the raw bytes of the struct.
void PrintTo(const Ending& row, std::ostream* out) { *out << row.name; }

class StartUpTest : public testing::TestWithParam<Ending> {};

TEST_P(StartUpTest, RunsTheMainWindowModallyAndEndsWithIt) {
    CCalcApp app;
    bool mainWindowWasTheAppsOwn = false;
    bool threeDimensional = false;
    std::string style;
    // Armed before InitInstance, which does not return until the window has closed. The three
    // values are read inside the modal loop because the main window pointer is null again
    // afterwards.
    ModalWatcher main = WhenDialogOpens(IDD_KALVEX_DIALOG, [&](CQtDialogWindow& window) {
        mainWindowWasTheAppsOwn = dynamic_cast<CMainDlg*>(AfxGetMainWnd()) == &window.dialog();
        threeDimensional = app.Uses3dControls();
        style = QApplication::style()->name().toStdString();
        // The row must close the window here, otherwise the watcher reports it as left open.
        GetParam().end(window);
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    // Without this check, a run in which no window came would show only as wrong values in the
    // variables below.
    EXPECT_TRUE(main.fired());
    EXPECT_TRUE(mainWindowWasTheAppsOwn);
    EXPECT_TRUE(threeDimensional);
    EXPECT_EQ(style, "windows");
    EXPECT_EQ(AfxGetMainWnd(), nullptr);  // the main window object is gone
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The lambda at the end turns each row's name into the case name, so the names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , StartUpTest,
    testing::Values(
        Ending{"Escape", [](CQtDialogWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        Ending{"ExitProgram",
               [](CQtDialogWindow& window) {
                   QTest::mouseClick(qobject_cast<QPushButton*>(window.control(ID_APP_EXIT)),
                                     Qt::LeftButton);
               }},
        Ending{"CloseBox", [](CQtDialogWindow& window) { window.close(); }}),
    [](const testing::TestParamInfo<Ending>& entry) { return std::string(entry.param.name); });

TEST(Application, IsNamedAfterTheProgramFileAndHandlesTheHelpCommand) {
    CCalcApp app;
    // The same text that QtEnvironment passes to QApplication as argv[0].
    EXPECT_EQ(app.m_pszAppName.Str(), "shell_gui_test");
    EXPECT_TRUE(app.OnCmdMsg(ID_HELP, BN_CLICKED));        // there is no help to show
    EXPECT_FALSE(app.OnCmdMsg(ID_APP_ABOUT, BN_CLICKED));  // the main window's own
}

}  // namespace
