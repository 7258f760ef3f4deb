// Support for tests of live windows, offscreen.
//
// The test binary gets a QApplication and the Qt window system before the
// first test (a GoogleTest environment), on the offscreen platform unless
// another is asked for.
//
// Modal windows are tested from inside their own modal loops: arm a
// ModalWatcher first, then do what opens the window. The watcher polls for
// the window, runs its action inside the window's loop, and never lets a
// test hang: a window that does not appear in time, or that the action
// leaves open, is a failure, and every modal window is then closed.
#pragma once

#include "platform/qt/dialogwindow.h"
#include "platform/qt/treectrl.h"
#include "shell/calcapp.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class CMainDlg;
struct Topic;
class QPushButton;

class ModalWatcher {
public:
    using Predicate = std::function<bool(QWidget*)>;
    using Action = std::function<void(QWidget*)>;

    // Waits for a visible modal widget that `wanted` accepts (the active
    // popup when `popup` is true) and runs `action` on it, once.
    ModalWatcher(std::string name, Predicate wanted, Action action, bool popup = false);
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    bool fired() const { return m_fired; }
    // Stops waiting without a failure: for checks that nothing opened.
    void cancel();

private:
    void poll();

    std::string m_name;
    Predicate m_wanted;
    Action m_action;
    bool m_popup;
    QTimer m_timer;
    int m_polls = 0;
    bool m_fired = false;
};

// Closes every popup and modal window, innermost first.
void CloseAllModalWindows();

// A predicate: a dialog window built on the given template.
ModalWatcher::Predicate IsDialog(unsigned templateId);
// A predicate: any calculation form.
ModalWatcher::Predicate IsAnyForm();
// A predicate: a message box.
ModalWatcher::Predicate IsMessageBox();
CQtDialogWindow& AsDialog(QWidget* widget);

// Waits for the dialog window built on `templateId` and runs `action` in
// its modal loop.
inline ModalWatcher WhenDialogOpens(unsigned templateId,
                                    std::function<void(CQtDialogWindow&)> action) {
    return ModalWatcher("dialog " + std::to_string(templateId), IsDialog(templateId),
                        [action](QWidget* widget) { action(AsDialog(widget)); });
}

// The main window while it runs, with what tests reach for.
struct MainWindow {
    CMainDlg& dialog;
    CQtDialogWindow& window;
    CQtTreeCtrl& tree;

    QPushButton& button(int id) const;
    // The tree item of a catalogue entry.
    QTreeWidgetItem* item(const Topic& topic) const;
    // A user's double-click on an item: makes it visible, clicks it once and
    // then double-clicks it.
    void doubleClick(QTreeWidgetItem* item) const;
    // A double-click on the tree below its last item.
    void doubleClickBelowItems() const;
    // Every item with its expanded state, in tree order.
    std::string expansion() const;
};

// Runs `dialog` modally as the application's main window (the application
// object must exist); `inside` acts in its modal loop and must end it.
INT_PTR RunMainWindow(CMainDlg& dialog, const std::function<void(MainWindow&)>& inside);

// Escape in the tree: ends the main window.
void EndWithEscape(const MainWindow& main);

// Tests of the main window: the application object, with the program's look.
class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() { m_app.Enable3dControlsStatic(); }

    CCalcApp m_app;
};

// Catalogue entries by what identifies them.
const Topic& TopicOfForm(unsigned form);
const Topic& TopicLabelled(const char* label);  // a category or a group

// The texts of a dialog's controls, by id.
std::string TextOf(const CQtDialogWindow& window, int id);
