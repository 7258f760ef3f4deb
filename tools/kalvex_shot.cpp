// kalvex-shot: pictures of the program's own windows, drawn offscreen, to
// look at them against their templates.
//   kalvex-shot main OUT.png     the main window as it opens
//   kalvex-shot browse OUT.png   the main window with "C O I L S",
//                                "L - C Bandfilters" and "L - C Highpasses"
//                                open and a leaf selected
//   kalvex-shot about OUT.png    the About box
//   kalvex-shot screen OUT.png   the whole screen with the About box open
//                                over the main window
// The windows are the real ones, run through the real start-up path of the
// main window; the tool presses the keys a user would.
#include "platform/qt/afxqt.h"
#include "shell/calcapp.h"
#include "shell/maindlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr const char* kUsage = "usage: kalvex-shot main|browse|about|screen OUT.png\n";

// Runs `action` once, inside the modal loop of the first visible dialog
// window built on template `templateId`, once it is the active window (or
// after a second).
void WhenOpen(unsigned templateId, std::function<void(CDialog&, QWidget&)> action) {
    auto* timer = new QTimer();
    timer->setInterval(10);
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, templateId, action, polls] {
        QWidget* window = QApplication::activeModalWidget();
        CDialog* dialog = AfxDialogOfQtWidget(window);
        if (dialog == nullptr || !window->isVisible() || dialog->GetTemplateId() != templateId) {
            return;
        }
        if (!window->isActiveWindow() && ++*polls < 100) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        action(*dialog, *window);
    });
    timer->start();
}

bool Save(const QPixmap& picture, const char* path) {
    if (!picture.save(QString::fromLocal8Bit(path), "PNG")) {
        std::fprintf(stderr, "kalvex-shot: cannot write %s\n", path);
        return false;
    }
    return true;
}

// Selects the tree's item of that label as a click on it does.
void Select(CMainDlg& dialog, const char* label) {
    auto* tree = qobject_cast<QTreeWidget*>(AfxQtControlOf(&dialog, IDC_TOPICS));
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QString::fromUtf8(label), Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty()) {
        tree->setCurrentItem(found.front());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string mode = argv[1];
    const char* output = argv[2];
    if (mode != "main" && mode != "browse" && mode != "about" && mode != "screen") {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    CQtWindowSystem windowSystem;
    CCalcApp calcApp;
    calcApp.Enable3dControlsStatic();

    bool saved = false;
    CMainDlg dialog;
    calcApp.m_pMainWnd = &dialog;
    WhenOpen(IDD_KALVEX_DIALOG, [&](CDialog&, QWidget& main) {
        if (mode == "main" || mode == "browse") {
            if (mode == "browse") {
                Select(dialog, "Inductance of AF-Chokes");
                Select(dialog,
                       "INPUT: Centerfrequency,Lower borderfrequency,Z - OUTPUT: Upper "
                       "borderfrequency,bandwidth,L1,L2,C1,C2");
                Select(dialog, "INPUT: Frequency,L - OUTPUT: C,Z");
                AfxQtControlOf(&dialog, IDC_TOPICS)->setFocus();
            }
            saved = Save(main.grab(), output);
        } else {
            WhenOpen(IDD_ABOUTBOX, [&](CDialog& aboutDialog, QWidget& about) {
                saved = Save(mode == "about" ? about.grab()
                                             : QGuiApplication::primaryScreen()->grabWindow(0),
                             output);
                aboutDialog.EndDialog(IDOK);
            });
            qobject_cast<QPushButton*>(AfxQtControlOf(&dialog, static_cast<int>(ID_APP_ABOUT)))
                ->click();
        }
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    calcApp.m_pMainWnd = nullptr;
    return saved ? 0 : 1;
}
