/*
 * Drives real Qt windows from GoogleTest, with one QApplication and window system shared by the
 * whole run. A modal call blocks its caller, so a test's work is done by a ModalWatcher, whose
 * timer goes on firing inside the nested event loop. RunMainWindow arms such a watcher, enters
 * DoModal and hands the live window to the test as a MainWindow, whose methods turn catalogue
 * entries into tree items and mouse input. Watchers nest: one armed inside the main window's
 * action serves a form opened from there. Each action must close its window, since only then does
 * the blocked call return.
 */
#include "tests/shell/gui_support.h"

#include "forms/registry.h"
#include "platform/qt/afxqt.h"
#include "res/resource.h"
#include "shell/catalogue.h"
#include "shell/maindlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kTimeoutPolls = 1500;    // 15 s: a window that does not come is a failure
constexpr int kActivationPolls = 100;  // up to 1 s for the window to become active

class QtEnvironment final : public testing::Environment {
public:
    // The platform variable is read when QApplication is constructed, so it is set before that,
    // and only if the caller has not chosen one.
    void SetUp() override {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        m_windowSystem = std::make_unique<CQtWindowSystem>();
    }
    void TearDown() override {
        // Reverse order of creation: the window system goes while the QApplication still exists.
        m_windowSystem.reset();
        m_application.reset();
    }

private:
    // QApplication keeps references to argc and argv, so these are members that outlive it, not
    // locals of SetUp.
    int m_argc = 1;
    char m_name[16] = "shell_gui_test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<CQtWindowSystem> m_windowSystem;
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership and
// deletes the environment, so nothing here may do so.
[[maybe_unused]] testing::Environment* const g_qtEnvironment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

// Starts polling at once, but no tick arrives until an event loop runs. The timer's lambda holds
// this, so the object must stay where it was built.
ModalWatcher::ModalWatcher(std::string name, Predicate wanted, Action action, bool popup)
    : m_name(std::move(name)),
      m_wanted(std::move(wanted)),
      m_action(std::move(action)),
      m_popup(popup) {
    m_timer.setInterval(kPollMilliseconds);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

ModalWatcher::~ModalWatcher() { m_timer.stop(); }

void ModalWatcher::cancel() { m_timer.stop(); }

// One tick: look for the window, give it time to become active, then run the action once. The
// count runs from arming, so both limits are measured from there.
void ModalWatcher::poll() {
    ++m_polls;
    QWidget* widget =
        m_popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    const bool found = widget != nullptr && widget->isVisible() && m_wanted(widget);
    if (!found) {
        if (m_polls >= kTimeoutPolls) {
            m_timer.stop();
            ADD_FAILURE() << m_name << " did not open";
            // Ends the modal loops still running, so that the blocked test can return and report.
            CloseAllModalWindows();
        }
        return;
    }
    // After about a second the action runs even without activation. Popups are not made to wait.
    if (!m_popup && !widget->isActiveWindow() && m_polls < kActivationPolls) {
        return;  // let it take the focus first, as it does on a desktop
    }
    // Stopped before the action, which may run event loops of its own; a further tick there would
    // run it again on the same window.
    m_timer.stop();
    m_fired = true;
    // The action may delete the widget; the guard then turns null and the check below does not
    // touch it.
    const QPointer<QWidget> guard(widget);
    m_action(widget);
    if (guard && guard->isVisible()) {
        ADD_FAILURE() << m_name << " was left open";
        CloseAllModalWindows();
    }
}

// Closes one window a round, popups first. The limit of 50 rounds ends the loop even if a window
// refuses to close.
void CloseAllModalWindows() {
    for (int round = 0; round < 50; ++round) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            continue;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
    }
}

// The number is captured by value because the predicate outlives this call. Any active modal
// widget may be offered, so one of another class is simply declined.
ModalWatcher::Predicate IsDialog(unsigned templateId) {
    return [templateId](QWidget* widget) {
        auto* window = dynamic_cast<CQtDialogWindow*>(widget);
        return window != nullptr && window->dialog().GetTemplateId() == templateId;
    };
}

ModalWatcher::Predicate IsAnyForm() {
    return [](QWidget* widget) {
        auto* window = dynamic_cast<CQtDialogWindow*>(widget);
        return window != nullptr && FindForm(window->dialog().GetTemplateId()) != nullptr;
    };
}

ModalWatcher::Predicate IsMessageBox() {
    return [](QWidget* widget) { return qobject_cast<QMessageBox*>(widget) != nullptr; };
}

// Only for widgets that IsDialog or IsAnyForm has accepted: the cast is not checked.
CQtDialogWindow& AsDialog(QWidget* widget) { return *dynamic_cast<CQtDialogWindow*>(widget); }

QPushButton& MainWindow::button(int id) const {
    auto* button = qobject_cast<QPushButton*>(window.control(id));
    EXPECT_NE(button, nullptr) << id;
    return *button;
}

// An entry without a tree item records a failure and gives null.
QTreeWidgetItem* MainWindow::item(const Topic& topic) const {
    HTREEITEM handle = dialog.GetTopicItem(topic);
    EXPECT_NE(handle, nullptr) << topic.label;
    return handle ? tree.itemOf(handle) : nullptr;
}

void MainWindow::doubleClick(QTreeWidgetItem* target) const {
    // An item under a collapsed parent has no rectangle to click, so all its ancestors are opened
    // first.
    for (QTreeWidgetItem* parent = target->parent(); parent != nullptr; parent = parent->parent()) {
        parent->setExpanded(true);
    }
    tree.scrollToItem(target);
    // Read after expanding and scrolling, since both move the item.
    const QRect rect = tree.visualItemRect(target);
    // On the label, clear of the image and the expand button.
    const QPoint point(rect.left() + tree.iconSize().width() + 12, rect.center().y());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, point);
}

void MainWindow::doubleClickBelowItems() const {
    // Three pixels above the bottom edge; the tree must be short enough to leave that spot empty,
    // which the next line checks.
    const QPoint point(tree.viewport()->width() / 2, tree.viewport()->height() - 3);
    EXPECT_EQ(tree.itemAt(point), nullptr);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, point);
}

namespace {
// Goes depth first and lists only items with children, since leaves cannot expand. An open A
// holding a closed B gives "A +", then "B -", a line each.
void AppendExpansion(const QTreeWidgetItem* parent, std::string& out) {
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* child = parent->child(i);
        if (child->childCount() > 0) {
            out += child->text(0).toStdString() + (child->isExpanded() ? " +\n" : " -\n");
            AppendExpansion(child, out);
        }
    }
}
}  // namespace

std::string MainWindow::expansion() const {
    std::string out;
    AppendExpansion(tree.invisibleRootItem(), out);
    return out;
}

INT_PTR RunMainWindow(CMainDlg& dialog, const std::function<void(MainWindow&)>& inside) {
    CWinApp* app = AfxGetApp();
    EXPECT_NE(app, nullptr);
    if (app == nullptr) {
        return -1;
    }
    app->m_pMainWnd = &dialog;
    // Armed before DoModal, which does not return until the window closes. The captures by
    // reference hold because the watcher ends with this call.
    ModalWatcher watcher("the main window", IsDialog(IDD_KALVEX_DIALOG), [&](QWidget* widget) {
        CQtDialogWindow& window = AsDialog(widget);
        auto* tree = dynamic_cast<CQtTreeCtrl*>(window.control(IDC_TOPICS));
        // A failed ASSERT leaves only this lambda. The watcher then finds the window still open
        // and closes it, so DoModal returns.
        ASSERT_NE(tree, nullptr);
        MainWindow main{dialog, window, *tree};
        inside(main);
    });
    const INT_PTR result = dialog.DoModal();
    // The dialog belongs to the caller and may be gone before the application object is used
    // again.
    app->m_pMainWnd = nullptr;
    EXPECT_TRUE(watcher.fired());
    return result;
}

void EndWithEscape(const MainWindow& main) { QTest::keyClick(&main.tree, Qt::Key_Escape); }

// A missing form records a failure and yields the first entry, so that there is always something
// to refer to.
const Topic& TopicOfForm(unsigned form) {
    for (const Topic& topic : TopicCatalogue()) {
        if (topic.kind == TopicKind::Leaf && topic.form == form) {
            return topic;
        }
    }
    ADD_FAILURE() << "no leaf for form " << form;
    return TopicCatalogue().front();
}

const Topic& TopicLabelled(const char* label) {
    for (const Topic& topic : TopicCatalogue()) {
        // Leaves are passed over, so a leaf bearing the same label is never returned.
        if (topic.kind != TopicKind::Leaf && std::strcmp(topic.label, label) == 0) {
            return topic;
        }
    }
    ADD_FAILURE() << "no category or group " << label;
    return TopicCatalogue().front();
}

std::string TextOf(const CQtDialogWindow& window, int id) { return window.GetItemText(id).Str(); }
