#include "platform/qt/dialogwindow.h"

#include "platform/qt/afxqt.h"
#include "platform/qt/editcontrol.h"
#include "platform/qt/iconcontrol.h"
#include "platform/qt/icons.h"
#include "platform/qt/picturecontrol.h"
#include "platform/qt/qtstring.h"
#include "platform/qt/statictext.h"
#include "platform/qt/treectrl.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

Qt::WindowFlags WindowFlagsOf(DWORD style) {
    // A window manager adds every button it is not told to leave out, so the
    // flags name exactly what the template asks for; never a maximise button.
    Qt::WindowFlags flags = (style & WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
    }
    return flags;
}

Qt::FocusPolicy FocusPolicyOf(const DLGITEM& item) {
    // A tab stop is reached by Tab and by a click; a button or an edit that
    // is no tab stop only by a click.
    return (item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

}  // namespace

CQtDialogWindow* AfxQtWindowOf(const CWnd* wnd) {
    return wnd ? dynamic_cast<CQtDialogWindow*>(wnd->GetSafeHwnd()) : nullptr;
}

QWidget* AfxQtWidgetOf(const CWnd* pWnd) { return AfxQtWindowOf(pWnd); }

QWidget* AfxQtControlOf(const CWnd* pDialog, int nID) {
    const CQtDialogWindow* window = AfxQtWindowOf(pDialog);
    return window ? window->control(nID) : nullptr;
}

CDialog* AfxDialogOfQtWidget(const QWidget* widget) {
    const auto* window = dynamic_cast<const CQtDialogWindow*>(widget);
    return window ? &window->dialog() : nullptr;
}

CQtDialogWindow::CQtDialogWindow(CDialog& dialog, QWidget* owner)
    : QDialog(owner), m_dialog(dialog), m_template(dialog.GetTemplate()) {
    ASSERT((m_template.style & WS_POPUP) &&
           (m_template.style & WS_CAPTION));  // only popup dialogs with a title bar
    setWindowFlags(WindowFlagsOf(m_template.style));
    setWindowTitle(AfxQtString(m_template.caption));

    QFont dialogFont(AfxQtString(m_template.fontFace));
    dialogFont.setPointSize(m_template.pointSize);
    setFont(dialogFont);
    m_baseUnits = AfxDialogBaseUnits(dialogFont);
    setFixedSize(AfxDialogUnitsToPixelsX(m_template.cx, m_baseUnits),
                 AfxDialogUnitsToPixelsY(m_template.cy, m_baseUnits));

    QWidget* previousTabStop = nullptr;
    for (const DLGITEM& item : m_template.items) {
        QWidget* widget = createControl(item);
        widget->setGeometry(AfxMapDialogRect(item.x, item.y, item.cx, item.cy, m_baseUnits));
        m_controls.push_back({&item, widget});
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previousTabStop != nullptr) {
                setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
    }
    labelFields();
}

void CQtDialogWindow::labelFields() {
    // Each edit and each result is named after its label (the text on its
    // row). Assistive tools read the name; the label also names the field as
    // its buddy.
    for (const Control& field : m_controls) {
        if (field.item->kind != DlgItemKind::EditText && !AfxIsProgramText(*field.item)) {
            continue;
        }
        const DLGITEM* label = AfxFindFieldLabel(m_template, *field.item);
        if (label == nullptr) {
            continue;
        }
        for (const Control& candidate : m_controls) {
            if (candidate.item == label) {
                auto* labelText = static_cast<CQtStaticText*>(candidate.widget);
                labelText->setBuddy(field.widget);
                field.widget->setAccessibleName(labelText->text());
            }
        }
    }
}

CQtDialogWindow::~CQtDialogWindow() = default;

QWidget* CQtDialogWindow::createControl(const DLGITEM& item) {
    switch (item.kind) {
    case DlgItemKind::PushButton:
    case DlgItemKind::DefPushButton: {
        auto* button = new QPushButton(AfxQtString(item.text), this);
        button->setAutoDefault(true);  // a focused button answers Enter
        button->setDefault(item.kind == DlgItemKind::DefPushButton);
        button->setFocusPolicy(FocusPolicyOf(item));
        const int id = item.id;
        connect(button, &QPushButton::clicked, this, [this, id] { onButtonClicked(id); });
        return button;
    }
    case DlgItemKind::GroupBox: {
        auto* group = new QGroupBox(AfxQtString(item.text), this);
        group->setAlignment((item.style & BS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
        group->setFocusPolicy(Qt::NoFocus);
        // As the class library's group box: clicks go through to whatever
        // lies beneath, even to controls created before it.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    case DlgItemKind::LeftText:
    case DlgItemKind::RightText:
    case DlgItemKind::CenterText: {
        const Qt::Alignment horizontal = item.kind == DlgItemKind::LeftText    ? Qt::AlignLeft
                                         : item.kind == DlgItemKind::RightText ? Qt::AlignRight
                                                                               : Qt::AlignHCenter;
        auto* text = new CQtStaticText(horizontal, (item.style & SS_CENTERIMAGE) != 0, this);
        if (AfxIsProgramText(item)) {
            // A text the program writes (a result) can be selected and
            // copied: a click gives it the focus, and then the keyboard
            // selects too. It stays read-only and outside the Tab chain.
            text->setSelectable();
        }
        text->setControlText(AfxQtString(item.text));
        return text;
    }
    case DlgItemKind::EditText: {
        // Edits scroll horizontally; one that may not is not supported.
        ASSERT((item.style & ES_AUTOHSCROLL) != 0);
        auto* edit = new CQtEdit(this);
        edit->setFrame((item.style & WS_BORDER) != 0);
        edit->setAlignment(((item.style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft) |
                           Qt::AlignVCenter);
        edit->setMaxLength(std::numeric_limits<int>::max());  // no limit: any text, any length
        edit->setFocusPolicy(FocusPolicyOf(item));
        edit->installEventFilter(this);  // its context menu is the dialog's
        // EN_CHANGE, for every change of the text, as the class library's
        // edit sends it, also when the program sets a new text.
        const int id = item.id;
        connect(edit, &QLineEdit::textChanged, this, [this, id] {
            m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), EN_CHANGE));
        });
        return edit;
    }
    case DlgItemKind::Bitmap: return new CQtPictureControl(item.image, this);
    case DlgItemKind::Icon: return new CQtIconControl(item.image, this);
    case DlgItemKind::TreeView: {
        auto* tree = new CQtTreeCtrl(item, m_dialog, this);
        tree->setFocusPolicy(FocusPolicyOf(item));
        return tree;
    }
    }
    AfxAssertFailed("a control kind the window layer supports", __FILE__, __LINE__);
}

bool CQtDialogWindow::HasItem(int id) const { return control(id) != nullptr; }

QWidget* CQtDialogWindow::control(int id) const {
    if (id == IDC_STATIC) {
        return nullptr;
    }
    for (const Control& entry : m_controls) {
        if (entry.item->id == id) {
            return entry.widget;
        }
    }
    return nullptr;
}

QWidget* CQtDialogWindow::firstTabStop() const {
    for (const Control& entry : m_controls) {
        if (entry.item->style & WS_TABSTOP) {
            return entry.widget;
        }
    }
    return nullptr;
}

CString CQtDialogWindow::GetItemText(int id) const {
    QWidget* widget = control(id);
    ASSERT(widget != nullptr);
    if (auto* edit = dynamic_cast<QLineEdit*>(widget)) {
        return AfxCString(edit->text());
    }
    if (auto* text = dynamic_cast<CQtStaticText*>(widget)) {
        return AfxCString(text->controlText());
    }
    if (auto* button = dynamic_cast<QPushButton*>(widget)) {
        return AfxCString(button->text());
    }
    if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
        return AfxCString(group->title());
    }
    return CString();  // a picture has no text
}

void CQtDialogWindow::SetItemText(int id, const CString& text) {
    QWidget* widget = control(id);
    ASSERT(widget != nullptr);
    if (auto* edit = dynamic_cast<QLineEdit*>(widget)) {
        edit->setText(AfxQtString(text));
        edit->setCursorPosition(0);  // a new text shows from its start
    } else if (auto* staticText = dynamic_cast<CQtStaticText*>(widget)) {
        staticText->setControlText(AfxQtString(text));
    } else if (auto* button = dynamic_cast<QPushButton*>(widget)) {
        button->setText(AfxQtString(text));
    } else if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
        group->setTitle(AfxQtString(text));
    } else {
        AfxAssertFailed("a control that takes a text", __FILE__, __LINE__);
    }
}

void CQtDialogWindow::EndModalLoop(int result) {
    m_ended = true;
    m_endResult = result;
    QDialog::done(result);
}

LRESULT CQtDialogWindow::DefWindowProc(UINT, WPARAM, LPARAM) {
    // Qt paints, focuses and moves the window itself; nothing is left to do.
    return 0;
}

CControlImpl* CQtDialogWindow::GetItemImpl(int id) const {
    return dynamic_cast<CControlImpl*>(control(id));
}

void CQtDialogWindow::SetIcon(HICON icon, BOOL) {
    // Qt keeps one icon per window, in every size: the big and the small one
    // are the same here, and the second of them is usually the first again.
    const long long id = icon ? static_cast<long long>(icon->resourceId) : -1;
    if (id == m_iconId) {
        return;
    }
    m_iconId = id;
    setWindowIcon(AfxQtIcon(icon));
}

void CQtDialogWindow::SetItemNote(int id, const CString& note) {
    QWidget* widget = control(id);
    ASSERT(widget != nullptr);
    if (auto* edit = dynamic_cast<CQtEdit*>(widget)) {
        edit->setNote(AfxQtString(note));
    } else if (auto* text = dynamic_cast<CQtStaticText*>(widget)) {
        text->setToolTip(AfxQtString(note));
        text->setAccessibleDescription(AfxQtString(note));
    } else {
        AfxAssertFailed("a control that takes a note: an edit or a static text", __FILE__,
                        __LINE__);
    }
}

LRESULT CQtDialogWindow::SendItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    // The selection of a result or an edit, in characters of its text.
    QWidget* widget = control(id);
    auto* text = dynamic_cast<CQtStaticText*>(widget);
    auto* edit = dynamic_cast<QLineEdit*>(widget);
    if ((text == nullptr || !text->isSelectable()) && edit == nullptr) {
        return 0;
    }
    if (edit != nullptr) {
        switch (message) {
        case WM_CUT: edit->cut(); return 0;
        case WM_PASTE: edit->paste(); return 0;
        case WM_CLEAR:
            // The selection only; with none, nothing (not the next character).
            if (edit->hasSelectedText()) edit->del();
            return 0;
        case WM_UNDO:
        case EM_UNDO: edit->undo(); return TRUE;
        case EM_CANUNDO: return edit->isUndoAvailable() ? TRUE : FALSE;
        case EM_REPLACESEL: {
            const QString replacement = AfxQtString(CString(reinterpret_cast<const char*>(lParam)));
            if (wParam) {
                edit->insert(replacement);  // an edit the user can undo
            } else {
                const int start =
                    edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                const int length = static_cast<int>(edit->selectedText().size());
                edit->setText(edit->text().replace(start, length, replacement));
                edit->setCursorPosition(start + static_cast<int>(replacement.size()));
            }
            return 0;
        }
        default: break;
        }
    }
    const int length = static_cast<int>(text ? text->text().size() : edit->text().size());
    const QString selected = text ? text->selectedText() : edit->selectedText();
    const int start =
        selected.isEmpty() ? 0 : (text ? text->selectionStart() : edit->selectionStart());
    switch (message) {
    case WM_COPY:
        if (!selected.isEmpty()) {
            QGuiApplication::clipboard()->setText(selected);
        }
        return 0;
    case EM_GETSEL: return MAKELRESULT(start, start + static_cast<int>(selected.size()));
    case EM_SETSEL: {
        // 0, -1 selects all; a start of -1 selects nothing; an empty
        // selection puts an edit's caret there.
        const int from = static_cast<int>(static_cast<LPARAM>(wParam));
        const int to = lParam < 0 ? length : std::min(static_cast<int>(lParam), length);
        const int first = std::clamp(from, 0, length);
        if (edit != nullptr && from >= 0 && to <= first) {
            edit->setCursorPosition(first);
        } else if (from < 0 || to <= first) {
            text ? text->selectText(0, 0) : edit->deselect();
        } else {
            text ? text->selectText(first, to - first) : edit->setSelection(first, to - first);
        }
        return 0;
    }
    default: return 0;
    }
}

int CQtDialogWindow::GetFocusItemId() const {
    const Control* focused = controlOf(focusWidget());
    return focused != nullptr && focused->item->id != IDC_STATIC ? focused->item->id : 0;
}

const CQtDialogWindow::Control* CQtDialogWindow::controlOf(const QWidget* widget) const {
    for (; widget != nullptr && widget != this; widget = widget->parentWidget()) {
        for (const Control& entry : m_controls) {
            if (entry.widget == widget) {
                return &entry;
            }
        }
    }
    return nullptr;
}

void CQtDialogWindow::requestContextMenu(CWnd* target, const QPoint& globalPosition) {
    m_dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target),
                         MAKELPARAM(globalPosition.x(), globalPosition.y()));
}

void CQtDialogWindow::requestKeyboardContextMenu() {
    QWidget* focused = focusWidget();
    const Control* entry = controlOf(focused);
    CWnd* target = &m_dialog;
    if (entry != nullptr &&
        (AfxIsProgramText(*entry->item) || entry->item->kind == DlgItemKind::EditText)) {
        target = m_dialog.GetDlgItem(entry->item->id);
    }
    // Below the caret of an edit or the caret item of the tree, else below
    // the focused control's left end.
    QPoint at = mapToGlobal(QPoint(0, 0));
    if (focused != nullptr) {
        const QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        at = focused->mapToGlobal(caret.isValid() && focused->rect().intersects(caret)
                                      ? caret.bottomLeft() + QPoint(0, 1)
                                      : QPoint(0, focused->height()));
    }
    requestContextMenu(target, at);
}

void CQtDialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse) {
        requestKeyboardContextMenu();
        return;
    }
    const Control* entry = controlOf(childAt(event->pos()));
    if (entry != nullptr && AfxIsProgramText(*entry->item)) {
        requestContextMenu(m_dialog.GetDlgItem(entry->item->id), event->globalPos());
        return;
    }
    // Controls that take the focus (the tree, the buttons) keep their right
    // click to themselves; everything else belongs to the dialog.
    if (entry != nullptr && entry->widget->focusPolicy() != Qt::NoFocus) {
        return;
    }
    requestContextMenu(&m_dialog, event->globalPos());
}

bool CQtDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    // An edit's context menu is the dialog's, for the edit: the class
    // library's editing commands and what the dialog adds.
    if (event->type() == QEvent::ContextMenu) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        const Control* entry = controlOf(qobject_cast<QWidget*>(watched));
        if (request->reason() == QContextMenuEvent::Keyboard || entry == nullptr) {
            requestKeyboardContextMenu();
        } else {
            requestContextMenu(m_dialog.GetDlgItem(entry->item->id), request->globalPos());
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CQtDialogWindow::onButtonClicked(int id) {
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED));
}

void CQtDialogWindow::accept() { m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)); }

void CQtDialogWindow::reject() {
    // Escape: the dialog's cancel command, which ends the dialog only if the
    // CDialog says so (EndDialog).
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

void CQtDialogWindow::closeEvent(QCloseEvent* event) {
    if (!m_ended) {
        m_dialog.SendMessage(WM_CLOSE);
    }
    event->setAccepted(m_ended);
}

void CQtDialogWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        requestKeyboardContextMenu();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        // Alt+F4 closes the window as its close box does. Window managers
        // usually take the key for themselves; where one does not (or none
        // runs), the window still keeps the promise of its "Close\tAlt+F4".
        close();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Enter: the focused push button, else the default button, else the
        // dialog's default command IDOK.
        auto* focused = dynamic_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused;
        for (auto entry = m_controls.begin(); target == nullptr && entry != m_controls.end();
             ++entry) {
            if (entry->item->kind == DlgItemKind::DefPushButton) {
                target = static_cast<QPushButton*>(entry->widget);
            }
        }
        if (target == nullptr) {
            accept();
        } else if (target->isEnabled()) {
            target->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
