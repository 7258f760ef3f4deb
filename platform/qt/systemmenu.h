// The system menu of a dialog whose template gives it one (WS_SYSMENU).
//
// Qt gives a program no access to the window manager's window menu, so the
// dialog shows the menu itself: a right click on the dialog where no control
// takes the click (its free area, a group box, a text) or Alt+Space opens
// it, and choosing an item sends WM_SYSCOMMAND with the item's id to the
// CDialog, as the window menu does. The items are the dialog's own
// (CDialog::GetSystemMenu), read each time the menu opens.
#pragma once

#include <QObject>
#include <QPoint>

class CQtDialogWindow;
class QShortcut;

class CQtSystemMenu final : public QObject {
public:
    // Does nothing for a dialog without a system menu.
    explicit CQtSystemMenu(CQtDialogWindow& window);
    ~CQtSystemMenu() override;

    // Shows the menu at a global position and waits for a choice.
    void popup(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CQtDialogWindow& m_window;
    QShortcut* m_shortcut = nullptr;
};
