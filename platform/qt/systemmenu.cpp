#include "systemmenu.h"

#include "dialogwindow.h"
#include "qtstring.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

CQtSystemMenu::CQtSystemMenu(CQtDialogWindow& window) : m_window(window) {
    if (!(window.dialogTemplate().style & WS_SYSMENU)) {
        return;
    }
    m_window.installEventFilter(this);
    m_shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &m_window);
    connect(m_shortcut, &QShortcut::activated, this,
            [this] { popup(m_window.mapToGlobal(QPoint(0, 0))); });
}

CQtSystemMenu::~CQtSystemMenu() {
    delete m_shortcut;
    m_window.removeEventFilter(this);
}

void CQtSystemMenu::popup(const QPoint& globalPosition) {
    CMenu* systemMenu = m_window.dialog().GetSystemMenu(FALSE);
    if (systemMenu == nullptr) {
        return;
    }
    QMenu menu(&m_window);
    for (const CMenu::Item& item : systemMenu->GetItems()) {
        if (item.flags == MF_SEPARATOR) {
            menu.addSeparator();
        } else {
            QAction* action = menu.addAction(AfxQtString(item.text));
            action->setData(QVariant::fromValue(static_cast<qulonglong>(item.id)));
        }
    }
    if (const QAction* chosen = menu.exec(globalPosition)) {
        m_window.dialog().SendMessage(WM_SYSCOMMAND, static_cast<WPARAM>(chosen->data().toULongLong()));
    }
}

bool CQtSystemMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::ContextMenu) {
        auto* contextMenu = static_cast<QContextMenuEvent*>(event);
        // Controls that take the focus (the tree, the buttons) keep their
        // own right click; everything else belongs to the window.
        for (const QWidget* under = m_window.childAt(contextMenu->pos());
             under != nullptr && under != &m_window; under = under->parentWidget()) {
            if (under->focusPolicy() != Qt::NoFocus) {
                return QObject::eventFilter(watched, event);
            }
        }
        popup(contextMenu->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
