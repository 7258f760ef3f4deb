#include "dialogwindow.h"

#include "iconcontrol.h"
#include "icons.h"
#include "picturecontrol.h"
#include "qtstring.h"
#include "statictext.h"
#include "treectrl.h"

#include <QCloseEvent>
#include <QGroupBox>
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

CQtDialogWindow::CQtDialogWindow(CDialog& dialog, QWidget* owner)
    : QDialog(owner), m_dialog(dialog), m_template(dialog.GetTemplate()) {
    ASSERT((m_template.style & WS_POPUP) && (m_template.style & WS_CAPTION));  // only popup dialogs with a title bar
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
    // The texts the program writes (results) come after every tab stop of the
    // template, so that the keyboard reaches them too without changing the
    // order of the template's own tab stops.
    for (const Control& entry : m_controls) {
        if (AfxIsProgramText(*entry.item)) {
            entry.widget->setFocusPolicy(Qt::StrongFocus);
            if (previousTabStop != nullptr) {
                setTabOrder(previousTabStop, entry.widget);
            }
            previousTabStop = entry.widget;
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
            // copied, by mouse and by keyboard, and has the standard
            // context menu (Copy, Select All). It stays read-only.
            text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            text->setFocusPolicy(Qt::ClickFocus);
        }
        text->setControlText(AfxQtString(item.text));
        return text;
    }
    case DlgItemKind::EditText: {
        // Edits scroll horizontally; one that may not is not supported.
        ASSERT((item.style & ES_AUTOHSCROLL) != 0);
        auto* edit = new QLineEdit(this);
        edit->setFrame((item.style & WS_BORDER) != 0);
        edit->setAlignment(((item.style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        edit->setMaxLength(std::numeric_limits<int>::max());  // no limit: any text, any length
        edit->setFocusPolicy(FocusPolicyOf(item));
        return edit;
    }
    case DlgItemKind::Bitmap:
        return new CQtPictureControl(item.image, this);
    case DlgItemKind::Icon:
        return new CQtIconControl(item.image, this);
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

void CQtDialogWindow::onButtonClicked(int id) {
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED));
}

void CQtDialogWindow::accept() {
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
}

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
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Enter: the focused push button, else the default button, else the
        // dialog's default command IDOK.
        auto* focused = dynamic_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused;
        for (auto entry = m_controls.begin(); target == nullptr && entry != m_controls.end(); ++entry) {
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
