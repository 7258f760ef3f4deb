#include "platform/qt/afxqt.h"

#include "platform/qt/accessible.h"
#include "platform/qt/dialogwindow.h"
#include "platform/qt/qtstring.h"
#include "platform/qt/systemmenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Disables a window for as long as a modal window it owns runs, and enables
// it again afterwards, but only if it was enabled before (as the class
// library does, so nested modal windows restore correctly).
//
// As the dialog manager does when a window it left becomes active again, the
// control that had the focus in the owner gets it back, with the caret and
// selection an edit had: Qt takes the focus away from a window it disables,
// and would otherwise give it to the first tab stop.
class COwnerDisabler {
public:
    explicit COwnerDisabler(QWidget* owner)
        : m_owner(owner), m_wasEnabled(owner != nullptr && owner->isEnabled()) {
        if (!m_wasEnabled) {
            return;
        }
        m_focus = m_owner->focusWidget();
        if (auto* edit = qobject_cast<QLineEdit*>(m_focus.data())) {
            m_cursor = edit->cursorPosition();
            m_selectionStart = edit->selectionStart();
            m_selectionLength = edit->selectionLength();
        }
        m_owner->setEnabled(false);
    }
    ~COwnerDisabler() { restore(); }
    void restore() {
        if (!m_wasEnabled || !m_owner) {
            m_wasEnabled = false;
            return;
        }
        m_wasEnabled = false;
        m_owner->setEnabled(true);
        if (!m_focus || m_focus->window() != m_owner || !m_focus->isEnabled() ||
            !m_focus->isVisible()) {
            return;
        }
        // On a window that is not active yet this only names the control
        // that gets the focus once it is.
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_focus.data())) {
            if (m_selectionStart >= 0 && m_selectionLength > 0) {
                // The caret stays at the end of the selection it was at.
                const bool caretAtStart = m_cursor == m_selectionStart;
                edit->setSelection(
                    caretAtStart ? m_selectionStart + m_selectionLength : m_selectionStart,
                    caretAtStart ? -m_selectionLength : m_selectionLength);
            } else {
                edit->setCursorPosition(m_cursor);
            }
        }
    }
    COwnerDisabler(const COwnerDisabler&) = delete;
    COwnerDisabler& operator=(const COwnerDisabler&) = delete;

private:
    QPointer<QWidget> m_owner;
    bool m_wasEnabled;
    QPointer<QWidget> m_focus;
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
};

// The window that owns a new modal window: the given owner, or when that is
// disabled by a modal window of its own, that modal window (the owner's last
// active popup).
QWidget* EffectiveOwner(QWidget* owner) {
    if (owner != nullptr && !owner->isEnabled()) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            return modal;
        }
    }
    return owner;
}

// A menu's items, and its submenus' as submenus of `shown` (owned by it).
void AddMenuItems(QMenu& shown, const CMenu& menu) {
    for (const CMenu::Item& item : menu.GetItems()) {
        if (item.flags == MF_SEPARATOR) {
            shown.addSeparator();
            continue;
        }
        if (item.popup != nullptr) {
            QMenu* submenu = shown.addMenu(AfxQtString(item.text));
            submenu->setEnabled((item.flags & MF_GRAYED) == 0);
            AddMenuItems(*submenu, *item.popup);
            continue;
        }
        QAction* action =
            shown.addAction(AfxQtString(item.text));  // a tab starts the shortcut column
        action->setEnabled((item.flags & MF_GRAYED) == 0);
        action->setData(QVariant::fromValue(static_cast<qulonglong>(item.id)));
    }
}

}  // namespace

void AfxInstallFontSubstitutes() {
    // The templates' font. Liberation Sans has the metrics of the fonts that
    // replaced it; without it Qt falls back to its default sans serif and the
    // dialog units grow with that font, so texts still fit.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

CQtWindowSystem::CQtWindowSystem() {
    ASSERT(qApp != nullptr);  // the window system needs a QApplication
    AfxInstallFontSubstitutes();
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPointSize(8);
    QApplication::setFont(dialogFont);  // message boxes use it too
    // A window that gets an X window of its own before it is shown (to ask
    // the window manager for its frame, AfxExpectedFrameMargins) would
    // otherwise give one to every control of the owner it is parented to:
    // Qt makes the siblings of a native widget native too. Stacked in the
    // order they were created, those X windows take the pointer from one
    // another: the group box drawn around the main window's tree, created
    // after it, would take every click and wheel turn meant for the tree,
    // since a widget's being transparent for the mouse only works inside
    // one X window. Each dialog stays one X window with its controls in it.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    AfxInstallAccessibility();
    AfxSetWindowSystem(this);
}

CQtWindowSystem::~CQtWindowSystem() {
    if (AfxGetWindowSystem() == this) {
        AfxSetWindowSystem(nullptr);
    }
}

void CQtWindowSystem::ApplyProgramStyle() {
    // Enable3dControlsStatic asks for the classic three-dimensional look:
    // Qt's built-in "Windows" style.
    const CWinApp* app = AfxGetApp();
    if (m_windowsStyle || app == nullptr || !app->Uses3dControls()) {
        return;
    }
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    ASSERT(style != nullptr);  // built into every Qt
    QApplication::setStyle(style);
    m_windowsStyle = true;
}

QRect AfxCenteredFrame(const QSize& frameSize, const QWidget* owner) {
    // CWnd::CenterWindow: the centre of the owner's window, or of the work
    // area without a visible owner; then moved back onto the work area.
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect workArea = screen->availableGeometry();
    const QRect around = (owner != nullptr && owner->isVisible() && !owner->isMinimized())
                             ? owner->frameGeometry()
                             : workArea;
    QRect frame(QPoint(0, 0), frameSize);
    frame.moveTo((around.left() + around.right() + 1) / 2 - frameSize.width() / 2,
                 (around.top() + around.bottom() + 1) / 2 - frameSize.height() / 2);
    if (frame.right() > workArea.right()) {
        frame.moveRight(workArea.right());
    }
    if (frame.bottom() > workArea.bottom()) {
        frame.moveBottom(workArea.bottom());
    }
    if (frame.left() < workArea.left()) {
        frame.moveLeft(workArea.left());
    }
    if (frame.top() < workArea.top()) {
        frame.moveTop(workArea.top());
    }
    return frame;
}

INT_PTR CQtWindowSystem::RunModalDialog(CDialog& dialog, CWnd* owner) {
    ApplyProgramStyle();
    QWidget* ownerWidget = EffectiveOwner(AfxQtWindowOf(owner));

    // As CDialog::DoModal: the owner is disabled before the dialog exists.
    COwnerDisabler disabler(ownerWidget);
    CQtDialogWindow window(dialog, ownerWidget);
    window.setEnabled(true);  // disabling the owner must not disable the dialog
    CQtSystemMenu systemMenu(window);
    dialog.AttachWindow(&window);

    if (dialog.SendMessage(WM_INITDIALOG) != FALSE) {
        if (QWidget* first = window.firstTabStop()) {
            first->setFocus(Qt::OtherFocusReason);
        }
    }
    if (!window.hasEnded()) {
        // A form sits at 0,0 and asks for no alignment: centred over its
        // owner. A DS_CENTER dialog is centred on the screen. A window the
        // dialog moved itself during initialisation stays where it is.
        const DLGTEMPLATEDATA& data = dialog.GetTemplate();
        if (window.testAttribute(Qt::WA_Moved)) {
            // moved by OnInitDialog: stays
        } else if (!(data.style & DS_CENTER) && (data.x != 0 || data.y != 0)) {
            // Placed by the template, relative to the owner's client area.
            const QPoint origin =
                ownerWidget ? ownerWidget->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
            window.move(origin + QPoint(AfxDialogUnitsToPixelsX(data.x, window.baseUnits()),
                                        AfxDialogUnitsToPixelsY(data.y, window.baseUnits())));
        } else {
            const QWidget* around = (data.style & DS_CENTER) ? nullptr : ownerWidget;
            // Centred with the frame the window manager will add: as it
            // says, or else judged by the owner's.
            if (const std::optional<QMargins> frame = AfxExpectedFrameMargins(window)) {
                // The client area inside that frame, placed as it is.
                const QRect placed = AfxCenteredFrame(window.size().grownBy(*frame), around);
                window.setGeometry(placed.marginsRemoved(*frame));
            } else {
                QSize frameSize = window.size();
                if (around != nullptr) {
                    const QRect ownerFrame = around->frameGeometry();
                    const QRect ownerClient = around->geometry();
                    frameSize += ownerFrame.size() - ownerClient.size();
                }
                window.move(AfxCenteredFrame(frameSize, around).topLeft());  // the frame's corner
            }
        }
        window.exec();
    }

    // The owner comes back before the dialog's window goes, so that it, and
    // not some other window, becomes active again.
    disabler.restore();
    if (ownerWidget != nullptr && ownerWidget->isVisible()) {
        ownerWidget->activateWindow();
    }
    dialog.DetachWindow();
    return window.endResult();
}

UINT CQtWindowSystem::TrackPopupMenu(const CMenu& menu, CPoint screenPoint, CWnd* owner) {
    QWidget* parent = AfxQtWindowOf(owner);
    if (parent == nullptr) {
        parent = QApplication::activeModalWidget();
    }
    QMenu popup(parent);
    AddMenuItems(popup, menu);
    const QAction* chosen = popup.exec(QPoint(screenPoint.x, screenPoint.y));
    return chosen ? static_cast<UINT>(chosen->data().toULongLong()) : 0;
}

void CQtWindowSystem::SetClipboardText(const CString& text) {
    QGuiApplication::clipboard()->setText(AfxQtString(text));
}

bool CQtWindowSystem::HasClipboardText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

int CQtWindowSystem::MessageBox(const CString& text, const CString& caption, UINT type) {
    // Only the information box of the program; other kinds fail loudly.
    ASSERT((type & ~MB_ICONINFORMATION) == MB_OK);
    ApplyProgramStyle();
    QWidget* owner = QApplication::activeModalWidget();
    COwnerDisabler disabler(owner);

    QString message = AfxQtString(text);
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box((type & MB_ICONINFORMATION) ? QMessageBox::Information : QMessageBox::NoIcon,
                    AfxQtString(caption), message, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setEnabled(true);
    box.exec();
    return IDOK;
}
