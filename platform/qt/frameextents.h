// The frame a window manager will draw around a top-level window that is
// not shown yet: title bar and borders.
//
// Centring a window with its frame, as the class library centres a dialog,
// needs the frame's size before the window appears. On X11 the program asks
// the window manager for an estimate (_NET_REQUEST_FRAME_EXTENTS, of the
// freedesktop.org window manager hints) and waits briefly for the answer;
// where there is no such window manager, or no X11, nothing is known.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame of `window` (a top-level widget; its native window is created
// if need be), or nothing when the window manager does not say.
std::optional<QMargins> AfxExpectedFrameMargins(QWidget& window);
