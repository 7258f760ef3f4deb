// What the window tests share: a QApplication with the Qt window system for
// the whole test program, and a watcher that acts inside modal loops.
//
// Testing a modal window: arm a CModalWatcher before the call that runs the
// loop (DoModal, a click that shows a message box). The watcher waits for a
// visible modal widget it accepts and runs its action inside that widget's
// own loop; only then does the test go on after the call. The watcher never
// lets a test hang: an action that returns with its widget still open (an
// assertion left it early) has the widget closed with kForcedClose, and when
// nothing appears in time it records a failure and closes every modal widget,
// innermost first.
#pragma once

#include "platform/afxwin.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CQtDialogWindow;

// The result a watcher's guard ends a window with.
inline constexpr int kForcedClose = 0x7EAD;

class CModalWatcher {
public:
    using Match = std::function<bool(QWidget*)>;
    using Action = std::function<void(QWidget*)>;

    // Once: fires for one widget. Repeatedly: for every widget it accepts,
    // each once, until the watcher goes.
    enum class Mode { Once, Repeatedly };

    CModalWatcher(Match match, Action action, Mode mode = Mode::Once,
                  std::chrono::milliseconds timeout = std::chrono::seconds(20));
    ~CModalWatcher();
    CModalWatcher(const CModalWatcher&) = delete;
    CModalWatcher& operator=(const CModalWatcher&) = delete;

    int timesFired() const { return m_fired; }

private:
    void poll();

    Match m_match;
    Action m_action;
    Mode m_mode;
    std::chrono::milliseconds m_timeout;
    std::chrono::steady_clock::time_point m_armedAt;
    QTimer m_timer;
    QPointer<QWidget> m_handled;
    int m_fired = 0;
};

// Closes every modal and popup widget, innermost first.
void CloseAllModalWidgets();

// Accepts the live window of `dialog`, or of any dialog when nullptr.
CModalWatcher::Match IsWindowOf(const CDialog* dialog = nullptr);
// Accepts message boxes.
CModalWatcher::Match IsMessageBox();

// Runs dialog.DoModal() and, inside its loop, `action` on its window once
// that is active. Records a failure when the window never appeared.
INT_PTR RunModal(CDialog& dialog, const std::function<void(CQtDialogWindow&)>& action);

// The program file's name without its extension, found independently of
// the layer (from the name the program was started with).
std::string ProgramNameWithoutExtension();

// The items of a pop-up menu, each with whether it is enabled; separators
// left out.
using MenuItems = std::vector<std::pair<QString, bool>>;

// Runs `open`, which opens a pop-up menu and waits for it, and returns the
// menu's items. Chooses the first enabled item that `choose` accepts (by its
// text, with "&" and shortcut); closes the menu when there is none.
MenuItems UseMenu(
    const std::function<void()>& open,
    const std::function<bool(const QString&)>& choose = [](const QString&) { return false; });
// The same, pressing `key` in the menu (a mnemonic) instead of choosing.
MenuItems UseMenuWithKey(const std::function<void()>& open, Qt::Key key);

// Accepts exactly this item text (with "&" and shortcut).
std::function<bool(const QString&)> Named(const QString& text);

// A menu item's text without its "&" and its shortcut: "Select &All\tCtrl+A"
// -> "Select All".
QString Bare(QString text);
