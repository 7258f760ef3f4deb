/*
 * Alt+Space runs popup at the client area's top left corner, and popup leaves tracking the menu to
 * the dialog's CMenu.
 */
#include "platform/qt/systemmenu.h"

#include "platform/qt/dialogwindow.h"

#include <QShortcut>

CQtSystemMenu::CQtSystemMenu(CQtDialogWindow& window) : m_window(window) {
    if (!(window.dialogTemplate().style & WS_SYSMENU)) {
        return;
    }
    m_shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &m_window);
    connect(m_shortcut, &QShortcut::activated, this,
            [this] { popup(m_window.mapToGlobal(QPoint(0, 0))); });
}

// The window is the shortcut's parent, so this must run before the window is destroyed, or the
// pointer dangles. Without WS_SYSMENU it is null and delete does nothing.
CQtSystemMenu::~CQtSystemMenu() { delete m_shortcut; }

void CQtSystemMenu::popup(const QPoint& globalPosition) {
    CDialog& dialog = m_window.dialog();
    if (CMenu* systemMenu = dialog.GetSystemMenu(FALSE)) {
        systemMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, globalPosition.x(),
                                   globalPosition.y(), &dialog);
    }
}
