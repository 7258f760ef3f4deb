// The end-to-end tests' eyes inside the program: a library that the tests
// preload into the real kalvex (LD_PRELOAD) and that writes what a person
// sees to the file KALVEX_E2E_STATE names, whenever it may have changed.
// The program itself carries nothing of this; without the variable the
// library does nothing.
//
// It reads only what Qt shows anyone: the visible windows with their titles
// and geometry, the focus, every edit (by its accessible name, the label on
// its row), every read-only text with an accessible name (a result where
// it can be selected, else a label: a status line), the buttons, the tree and the open menu. Lines,
// one per thing, with tab-separated key=value fields (backslash, tab and newline escaped):
//   input keys=N clicks=N          key presses (modifiers aside) and mouse
//                                  button releases that the X server has
//                                  delivered to the program and that it has
//                                  since handled
//   window title=T active=0|1 enabled=0|1 modal=0|1 x= y= w= h=
//   focus window=T kind=edit|result|button|tree|other name=N
//   edit window=T name=N text=S cursor=N selstart=N sellen=N x= y= w= h=
//   result window=T name=N text=S selected=S x= y= w= h=
//   label window=T name=N text=S selected= x= y= w= h=
//   button window=T name=N x= y= w= h=
//   tree window=T current=L selected=L scroll=N x= y= w= h=
//                                  scroll: the vertical scroll bar's value
//   treeitem window=T label=L expanded=0|1 x= y= w= h= [buttonx= buttony=]
//                                  button: the centre of the expand button
//                                  of an item that has children
//   menu x= y= w= h=
//   menuitem text=S enabled=0|1 x= y= w= h=
// Coordinates are global (screen) pixels.
#include <QtGui/qguiapplication_platform.h>
#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QSaveFile>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

QString Escaped(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text;
}

QString Field(const char* key, const QString& value) {
    return QLatin1Char('\t') + QLatin1String(key) + QLatin1Char('=') + Escaped(value);
}

QString Field(const char* key, long long value) { return Field(key, QString::number(value)); }

// A result: a text that can be selected, as it tells assistive technology.
bool IsSelectableText(QLabel* label) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    return accessible != nullptr && accessible->state().selectableText;
}

// Qt's global coordinates are the screen's pixels divided by the scale
// (QT_SCALE_FACTOR); X and the tests count the screen's pixels.
long long ScreenPixels(const QWidget* widget, int pixels) {
    return std::llround(pixels * widget->devicePixelRatioF());
}

QString Rect(const QWidget* widget, const QRect& local) {
    const QPoint origin = widget->mapToGlobal(local.topLeft());
    return Field("x", ScreenPixels(widget, origin.x())) +
           Field("y", ScreenPixels(widget, origin.y())) +
           Field("w", ScreenPixels(widget, local.width())) +
           Field("h", ScreenPixels(widget, local.height()));
}

QString Rect(const QWidget* widget) { return Rect(widget, widget->rect()); }

// The keycodes of the modifier keys (Shift, Control, Alt, ...).
std::set<xcb_keycode_t> ModifierKeycodes(xcb_connection_t* connection) {
    std::set<xcb_keycode_t> keycodes;
    xcb_get_modifier_mapping_reply_t* reply =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    if (reply != nullptr) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
        for (int i = 0; i < xcb_get_modifier_mapping_keycodes_length(reply); ++i) {
            if (codes[i] != 0) keycodes.insert(codes[i]);
        }
        free(reply);
    }
    return keycodes;
}

// The major opcode of the X input extension, 0 without it.
std::uint8_t InputExtensionOpcode(xcb_connection_t* connection) {
    static const char name[] = "XInputExtension";
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
    std::uint8_t opcode = 0;
    if (reply != nullptr) {
        opcode = reply->present ? reply->major_opcode : 0;
        free(reply);
    }
    return opcode;
}

class StateProbe final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit StateProbe(QString path) : m_path(std::move(path)) {
        m_timer.setInterval(40);  // also catches what no event announces (a late layout)
        connect(&m_timer, &QTimer::timeout, this, &StateProbe::write);
        m_timer.start();
    }

    // Input as the X server delivers it, before Qt drops what goes to a
    // window that a modal one blocks. It counts once Qt has handled it: two
    // rounds of the event loop later, when the window system events read
    // with it have been delivered.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & ~0x80;
        if (!m_connectionKnown) {
            if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
                m_modifiers = ModifierKeycodes(x11->connection());
                m_inputExtension = InputExtensionOpcode(x11->connection());
            }
            m_connectionKnown = true;
        }
        if (kind == XCB_KEY_PRESS) {
            if (m_modifiers.count(reinterpret_cast<const xcb_key_press_event_t*>(event)->detail) ==
                0) {
                countLater(m_keys);
            }
        } else if (kind == XCB_BUTTON_RELEASE) {
            const auto* release = reinterpret_cast<const xcb_button_release_event_t*>(event);
            if (release->detail >= 1 && release->detail <= 3) {
                countClick(release->time);
            }
        } else if (kind == XCB_GE_GENERIC && isInputExtension(event)) {
            // An XInput 2 device event, as Qt asks for the mouse: event type
            // at byte 8, time at 12, the button at 16.
            const auto* bytes = reinterpret_cast<const unsigned char*>(event);
            std::uint16_t type = 0;
            std::uint32_t time = 0;
            std::uint32_t button = 0;
            std::memcpy(&type, bytes + 8, sizeof type);
            std::memcpy(&time, bytes + 12, sizeof time);
            std::memcpy(&button, bytes + 16, sizeof button);
            constexpr std::uint16_t kButtonRelease = 5;
            if (type == kButtonRelease && button >= 1 && button <= 3) {
                countClick(time);
            }
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::EnabledChange:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: schedule(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool isInputExtension(const xcb_generic_event_t* event) const {
        return m_inputExtension != 0 &&
               reinterpret_cast<const xcb_ge_generic_event_t*>(event)->extension ==
                   m_inputExtension;
    }

    // A release can come twice, as a core and an XInput 2 event (while a
    // menu grabs the pointer): one time, one click.
    void countClick(std::uint32_t time) {
        if (time != m_lastClickTime) {
            m_lastClickTime = time;
            countLater(m_clicks);
        }
    }

    void countLater(long long& counter) {
        QMetaObject::invokeMethod(
            this,
            [this, &counter] {
                QMetaObject::invokeMethod(
                    this,
                    [this, &counter] {
                        ++counter;
                        schedule();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    void schedule() {
        if (!m_pending) {
            m_pending = true;
            QMetaObject::invokeMethod(this, &StateProbe::write, Qt::QueuedConnection);
        }
    }

    void write() {
        m_pending = false;
        const QString state = describe();
        if (state == m_last) {
            return;
        }
        QSaveFile file(m_path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(state.toUtf8());
            if (file.commit()) {
                m_last = state;
            }
        }
    }

    QString describe() const {
        QString out = QStringLiteral("input") + Field("keys", m_keys) + Field("clicks", m_clicks) +
                      QLatin1Char('\n');
        const QWidget* active = QApplication::activeWindow();
        const QWidget* modal = QApplication::activeModalWidget();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) {
                continue;
            }
            if (auto* menu = qobject_cast<QMenu*>(window)) {
                // A submenu has its entry's text as its title; a menu of its
                // own has none.
                out += QStringLiteral("menu") + Field("title", menu->title()) + Rect(menu) +
                       QLatin1Char('\n');
                for (QAction* action : menu->actions()) {
                    if (action->isSeparator() || !action->isVisible()) {
                        continue;
                    }
                    out += QStringLiteral("menuitem") + Field("menu", menu->title()) +
                           Field("text", action->text()) + Field("enabled", action->isEnabled()) +
                           Rect(menu, menu->actionGeometry(action)) + QLatin1Char('\n');
                }
                continue;
            }
            if (window->windowType() == Qt::ToolTip) {
                continue;
            }
            out += QStringLiteral("window") + Field("title", window->windowTitle()) +
                   Field("active", window == active) + Field("enabled", window->isEnabled()) +
                   Field("modal", window == modal) + Rect(window) + QLatin1Char('\n');
            describeControls(window, out);
        }
        if (QWidget* focus = QApplication::focusWidget()) {
            out += QStringLiteral("focus") + Field("window", focus->window()->windowTitle()) +
                   Field("kind", kindOf(focus)) + Field("name", nameOf(focus)) + QLatin1Char('\n');
        }
        return out;
    }

    static QString kindOf(const QWidget* widget) {
        if (qobject_cast<const QLineEdit*>(widget)) {
            return QStringLiteral("edit");
        }
        if (qobject_cast<const QLabel*>(widget)) {
            return QStringLiteral("result");
        }
        if (qobject_cast<const QAbstractButton*>(widget)) {
            return QStringLiteral("button");
        }
        if (qobject_cast<const QTreeWidget*>(widget)) {
            return QStringLiteral("tree");
        }
        return QStringLiteral("other");
    }

    static QString nameOf(const QWidget* widget) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            return button->text();
        }
        if (qobject_cast<const QTreeWidget*>(widget)) {
            return QStringLiteral("tree");
        }
        return widget->accessibleName();
    }

    static void describeControls(QWidget* window, QString& out) {
        const QString title = window->windowTitle();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (!child->isVisible()) {
                continue;
            }
            if (auto* edit = qobject_cast<QLineEdit*>(child)) {
                out += QStringLiteral("edit") + Field("window", title) +
                       Field("name", edit->accessibleName()) + Field("text", edit->text()) +
                       Field("cursor", edit->cursorPosition()) +
                       Field("selstart", edit->selectionStart()) +
                       Field("sellen", edit->selectionLength()) +
                       Field("note", edit->accessibleDescription()) + Rect(edit) +
                       QLatin1Char('\n');
            } else if (auto* label = qobject_cast<QLabel*>(child)) {
                if (label->accessibleName().isEmpty()) continue;
                // A named text that cannot be selected: a status line.
                out +=
                    (IsSelectableText(label) ? QStringLiteral("result") : QStringLiteral("label")) +
                    Field("window", title) + Field("name", label->accessibleName()) +
                    Field("text", label->text()) + Field("selected", label->selectedText()) +
                    Field("note", label->accessibleDescription()) + Rect(label) + QLatin1Char('\n');
            } else if (auto* group = qobject_cast<QGroupBox*>(child)) {
                out += QStringLiteral("group") + Field("window", title) +
                       Field("name", group->title()) + Rect(group) + QLatin1Char('\n');
            } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                out += QStringLiteral("button") + Field("window", title) +
                       Field("name", button->text()) + Rect(button) + QLatin1Char('\n');
            } else if (auto* tree = qobject_cast<QTreeWidget*>(child)) {
                const QTreeWidgetItem* current = tree->currentItem();
                const QList<QTreeWidgetItem*> selected = tree->selectedItems();
                out +=
                    QStringLiteral("tree") + Field("window", title) +
                    Field("current", current ? current->text(0) : QString()) +
                    Field("selected", selected.isEmpty() ? QString() : selected.first()->text(0)) +
                    Field("scroll", tree->verticalScrollBar()->value()) + Rect(tree->viewport()) +
                    QLatin1Char('\n');
                for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
                    const QRect rect = tree->visualItemRect(*it);
                    if (rect.isEmpty() || !tree->viewport()->rect().intersects(rect)) {
                        continue;
                    }
                    out += QStringLiteral("treeitem") + Field("window", title) +
                           Field("label", (*it)->text(0)) + Field("expanded", (*it)->isExpanded()) +
                           Rect(tree->viewport(), rect);
                    if ((*it)->childCount() > 0) {
                        // The button sits in the indentation left of the item.
                        const QPoint button = tree->viewport()->mapToGlobal(
                            QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
                        out += Field("buttonx", ScreenPixels(tree, button.x())) +
                               Field("buttony", ScreenPixels(tree, button.y()));
                    }
                    out += QLatin1Char('\n');
                }
            }
        }
    }

    QString m_path;
    QString m_last;
    QTimer m_timer;
    bool m_pending = false;
    bool m_connectionKnown = false;
    std::set<xcb_keycode_t> m_modifiers;
    std::uint8_t m_inputExtension = 0;
    std::uint32_t m_lastClickTime = 0;
    long long m_keys = 0;
    long long m_clicks = 0;
};

void InstallStateProbe() {
    const QByteArray path = qgetenv("KALVEX_E2E_STATE");
    if (path.isEmpty()) {
        return;
    }
    // The application is still being built: watch it from its first event.
    auto* probe = new StateProbe(QFile::decodeName(path));
    QCoreApplication::instance()->installEventFilter(probe);
    QCoreApplication::instance()->installNativeEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallStateProbe)
