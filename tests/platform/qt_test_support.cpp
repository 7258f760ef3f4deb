/*
 * Starts Qt once for the test program and drives modal windows from inside their own loops. A
 * watcher's timer keeps firing while DoModal or a menu blocks the test, and its poll finds the
 * window on top, runs the test's action on it and ends the window if the action left it open.
 * RunModal and the menu helpers are built on that watcher: they arm it first, then make the
 * blocking call, then check that it fired.
 */
#include "tests/platform/qt_test_support.h"

#include "platform/qt/afxqt.h"
#include "platform/qt/dialogwindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// The application lives for the whole test program; the window system with
// it. Windows need it before any test runs, and the platform must be chosen
// before it exists.
class QtEnvironment final : public testing::Environment {
public:
    // A platform already named in the environment wins; otherwise the tests run without a display.
    // The variable must be set before QApplication is constructed, because Qt reads it there.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
        // are static and not locals of SetUp.
        static int argc = 1;
        static char name[] = "kalvex-test";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
        m_windowSystem = std::make_unique<CQtWindowSystem>();
    }
    // The window system goes first, while the application it was created under still exists.
    void TearDown() override {
        m_windowSystem.reset();
        m_application.reset();
    }

private:
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<CQtWindowSystem> m_windowSystem;
};

// Registered during static initialization, so it is in place before the tests are run. GoogleTest
// takes ownership of the environment and deletes it.
[[maybe_unused]] testing::Environment* const g_qtEnvironment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

// Ends a window by the route its kind offers. The first two leave kForcedClose as the result,
// which a test can tell from an ordinary button; a menu or other widget has no result and is just
// closed.
void ForceClose(QWidget* widget) {
    if (auto* window = dynamic_cast<CQtDialogWindow*>(widget)) {
        window->EndModalLoop(kForcedClose);
    } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        dialog->done(kForcedClose);
    } else {
        widget->close();
    }
}

bool IsOpen(const QPointer<QWidget>& widget) { return widget && widget->isVisible(); }

}  // namespace

CModalWatcher::CModalWatcher(Match match, Action action, Mode mode,
                             std::chrono::milliseconds timeout)
    : m_match(std::move(match)),
      m_action(std::move(action)),
      m_mode(mode),
      m_timeout(timeout),
      m_armedAt(std::chrono::steady_clock::now()) {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

CModalWatcher::~CModalWatcher() { m_timer.stop(); }

void CModalWatcher::poll() {
    // A menu opened over a dialog is the pop-up, and the dialog stays the modal widget. The pop-up
    // is tried first, and one that does not match must not hide a modal window that does.
    QWidget* modal = QApplication::activePopupWidget();
    if (modal == nullptr || !m_match(modal)) {
        modal = QApplication::activeModalWidget();
    }
    if (modal != nullptr && modal != m_handled && modal->isVisible() && m_match(modal)) {
        // Marked before the action runs, because the action may process events and so let the
        // timer call poll again; the same widget is then passed over. The QPointer becomes null
        // when the widget is destroyed, so a later widget at the same address still counts as new.
        m_handled = modal;
        ++m_fired;
        if (m_mode == Mode::Once) {
            m_timer.stop();
        }
        m_action(modal);
        // The action may have closed or even destroyed the widget, so it is looked at through the
        // QPointer and no longer through modal.
        if (IsOpen(m_handled) && (m_handled == QApplication::activeModalWidget() ||
                                  m_handled == QApplication::activePopupWidget())) {
            ForceClose(m_handled);  // the action left early
        }
        m_armedAt = std::chrono::steady_clock::now();
        return;
    }
    // The time limit applies to Once alone: a repeating watcher may rightly see nothing. Closing
    // everything lets the blocked call return, so the test goes on and reports the failure.
    if (m_mode == Mode::Once && std::chrono::steady_clock::now() - m_armedAt > m_timeout) {
        m_timer.stop();
        ADD_FAILURE() << "the awaited modal window did not appear";
        CloseAllModalWidgets();
    }
}

void CloseAllModalWidgets() {
    // Closing one widget uncovers the one beneath it. The limit of 32 rounds ends the loop even if
    // a widget refuses to close.
    for (int guard = 0; guard < 32; ++guard) {
        QWidget* widget = QApplication::activePopupWidget();
        if (widget == nullptr) widget = QApplication::activeModalWidget();
        if (widget == nullptr) return;
        ForceClose(widget);
    }
}

CModalWatcher::Match IsWindowOf(const CDialog* dialog) {
    return [dialog](QWidget* widget) {
        auto* window = dynamic_cast<CQtDialogWindow*>(widget);
        return window != nullptr && (dialog == nullptr || &window->dialog() == dialog);
    };
}

CModalWatcher::Match IsMessageBox() {
    return [](QWidget* widget) { return qobject_cast<QMessageBox*>(widget) != nullptr; };
}

INT_PTR RunModal(CDialog& dialog, const std::function<void(CQtDialogWindow&)>& action) {
    // The watcher is armed before DoModal, which does not return until the dialog has ended.
    // IsWindowOf has already made the same cast succeed, so the reference cast in the action
    // cannot throw.
    CModalWatcher watcher(IsWindowOf(&dialog), [&](QWidget* widget) {
        // A user acts on the active window: keys reach its focus widget.
        EXPECT_TRUE(QTest::qWaitForWindowActive(widget))
            << "the dialog's window did not become active";
        action(dynamic_cast<CQtDialogWindow&>(*widget));
    });
    const INT_PTR result = dialog.DoModal();
    EXPECT_EQ(watcher.timesFired(), 1) << "the dialog's window was not seen";
    return result;
}

std::string ProgramNameWithoutExtension() {
    // The stem drops the directory and the last extension alone: "bin/a.b.exe" gives "a.b".
    return std::filesystem::path(program_invocation_name).stem().string();
}

namespace {

// Runs `open` and, once its pop-up menu shows, `use` on it; the items shown.
MenuItems UseMenuWith(const std::function<void()>& open, const std::function<void(QMenu&)>& use) {
    MenuItems shown;
    CModalWatcher menu([](QWidget* widget) { return qobject_cast<QMenu*>(widget) != nullptr; },
                       [&](QWidget* widget) {
                           auto* popup = qobject_cast<QMenu*>(widget);
                           // The items are copied before `use` runs, since choosing one closes the
                           // menu and may change or destroy its actions.
                           for (QAction* action : popup->actions()) {
                               if (!action->isSeparator())
                                   shown.emplace_back(action->text(), action->isEnabled());
                           }
                           use(*popup);
                       });
    open();
    EXPECT_EQ(menu.timesFired(), 1) << "no menu";
    return shown;
}

}  // namespace

MenuItems UseMenu(const std::function<void()>& open,
                  const std::function<bool(const QString&)>& choose) {
    return UseMenuWith(open, [&choose](QMenu& popup) {
        QAction* chosen = nullptr;
        for (QAction* action : popup.actions()) {
            if (chosen == nullptr && !action->isSeparator() && action->isEnabled() &&
                choose(action->text()))
                chosen = action;
        }
        if (chosen == nullptr) {
            popup.close();
            return;
        }
        // Return triggers the active item, so the chosen one is made active first. The key goes
        // through the menu's own handling, as a user's would.
        popup.setActiveAction(chosen);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
}

MenuItems UseMenuWithKey(const std::function<void()>& open, Qt::Key key) {
    return UseMenuWith(open, [key](QMenu& popup) {
        QTest::keyClick(&popup, key);
        if (popup.isVisible()) popup.close();  // the key chose nothing
    });
}

std::function<bool(const QString&)> Named(const QString& text) {
    return [text](const QString& item) { return item == text; };
}

QString Bare(QString text) {
    text.remove(QLatin1Char('&'));
    return text.section(QLatin1Char('\t'), 0, 0);
}
