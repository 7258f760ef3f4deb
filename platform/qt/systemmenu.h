// The system menu of a dialog whose template gives it one (WS_SYSMENU), by
// Alt+Space.
//
// Qt gives a program no access to the window manager's window menu, so the
// dialog shows a menu of its own: the items are the dialog's
// (CDialog::GetSystemMenu), read each time the menu opens, and choosing one
// sends WM_SYSCOMMAND with the item's id to the CDialog, as the window menu
// does. A right click on the dialog, Shift+F10 and the Menu key reach the
// same menu through the dialog's context menu (CDialog::OnContextMenu);
// Alt+Space works where the window manager leaves that key to the program.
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

private:
    CQtDialogWindow& m_window;
    QShortcut* m_shortcut = nullptr;
};
