// The Qt half of the class layer: real windows for the windowless core.
//
// CQtWindowSystem creates a dialog's window from its template when DoModal
// runs it, and shows message boxes. AfxWinMain is the program's start: it
// creates the application, the window system and the look, then runs the
// application object's InitInstance.
//
// Qt classes the layer touches (its whole dependency surface):
//   QApplication, QCoreApplication, QWidget, QDialog, QPushButton, QLineEdit,
//   QLabel, QGroupBox, QMessageBox, QAbstractButton, QStyle, QStyleFactory,
//   QStyleOptionFocusRect, QScreen, QFont, QFontMetrics, QTextLayout,
//   QTextLine, QPainter, QSvgRenderer, QFile, QXmlStreamReader, QString,
//   QRect, QRectF, QPoint, QSize, QSizeF, QMargins, QPointer,
//   QEvent, QKeyEvent, QFocusEvent, QCloseEvent, QResizeEvent, QPaintEvent,
//   QMouseEvent, QContextMenuEvent, QMenu, QAction, QShortcut, QClipboard,
//   QMimeData, QPainterPath, QColor, QStyleOptionFrame,
//   QGuiApplication, QKeySequence, QAccessible, QAccessibleInterface,
//   QAccessibleWidget, QAccessibleValueChangeEvent, QTreeWidget,
//   QTreeWidgetItem, QHeaderView, QIcon, QPixmap, QPalette, QVariant, QObject,
//   QNativeInterface::QX11Application (and, on X11, xcb's property and
//   client-message calls).
#pragma once

#include "platform/afxwin.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

class QApplication;
class QWidget;

class CQtWindowSystem final : public CWindowSystem {
public:
    // Needs a QApplication. Installs itself as the window system, sets the
    // dialog font ("MS Sans Serif" 8 pt, drawn with Liberation Sans) as the
    // application's font, and keeps every control inside its dialog's own
    // window (Qt::AA_DontCreateNativeWidgetSiblings).
    CQtWindowSystem();
    ~CQtWindowSystem() override;
    CQtWindowSystem(const CQtWindowSystem&) = delete;
    CQtWindowSystem& operator=(const CQtWindowSystem&) = delete;

    INT_PTR RunModalDialog(CDialog& dialog, CWnd* owner) override;
    // Supports MB_OK with or without MB_ICONINFORMATION; returns IDOK.
    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    UINT TrackPopupMenu(const CMenu& menu, CPoint screenPoint, CWnd* owner) override;
    void SetClipboardText(const CString& text) override;
    bool HasClipboardText() const override;

private:
    void ApplyProgramStyle();

    bool m_windowsStyle = false;
};

// The Qt window of a dialog while it runs (from DoModal until it returns),
// nullptr for a dialog without one or for any other window object. A window
// of the program's own above the layer takes it as its Qt parent: it then
// works while the dialog is modal, stays above it and goes away with it.
QWidget* AfxQtWidgetOf(const CWnd* pWnd);

// The Qt widget of control `nID` of a running dialog, or nullptr when the
// dialog has no window or no such control.
QWidget* AfxQtControlOf(const CWnd* pDialog, int nID);

// The dialog whose window `widget` is, or nullptr for any other widget.
CDialog* AfxDialogOfQtWidget(const QWidget* widget);

// The frame a window manager will draw around `window`, a top-level widget
// not shown yet (its native window is created if need be, without making
// it or its owner's controls native widgets): title bar and
// borders, or nothing when the window manager does not say. On X11 the
// window manager is asked (_NET_REQUEST_FRAME_EXTENTS of the freedesktop.org
// hints) and the answer awaited briefly.
std::optional<QMargins> AfxExpectedFrameMargins(QWidget& window);

// Maps the fonts the templates name to fonts this system has.
void AfxInstallFontSubstitutes();

// Where a window of the given frame size goes: centred over the owner's
// frame, or on the screen's work area without an owner, and kept on that
// work area.
QRect AfxCenteredFrame(const QSize& frameSize, const QWidget* owner);

// The QApplication of a program with windows. When no display can be
// opened (no platform named by -platform or QT_QPA_PLATFORM, and neither
// DISPLAY nor WAYLAND_DISPLAY set, or the platform failing to start), it
// says so in one line on standard error, "PROGRAM: cannot open a display
// (DISPLAY is ..., WAYLAND_DISPLAY is ...)", and ends the program with
// status 2, where Qt would abort. argc must outlive the application.
std::unique_ptr<QApplication> AfxCreateApplication(int& argc, char** argv);

// The program's start: creates the QApplication, the window system and the
// look, runs AfxGetApp()->InitInstance() (and Run() when it returns TRUE),
// and returns the value of ExitInstance().
int AfxWinMain(int argc, char** argv);
