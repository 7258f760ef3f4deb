// Centring a window with its frame, as the class library centres a dialog,
// needs the frame's size before the window appears; where there is no
// window manager that answers, or no X11, nothing is known.
#include "platform/qt/afxqt.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef KALVEX_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#endif

#ifdef KALVEX_HAVE_XCB
namespace {

// Time the window manager gets to answer; it usually needs well under a
// millisecond.
constexpr std::chrono::milliseconds kAnswerTime{250};
constexpr std::chrono::milliseconds kPoll{2};

struct FreeReply {
    // xcb hands out replies from malloc and the caller owns them, so they need free, not delete.
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// Waits for the server's answer. The 0 lets the server create a name it does not know yet, so
// XCB_ATOM_NONE means that the request itself failed.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property) {
    // The length counts 32-bit units, so at most 4096 values are read.
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 4096),
        nullptr));
    // A property that is not set replies with format 0 and gives an empty list, as a failed
    // request does.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 16 bytes make 4 values.
    return std::vector<std::uint32_t>(values,
                                      values + xcb_get_property_value_length(reply.get()) / 4);
}

}  // namespace
#endif

std::optional<QMargins> AfxExpectedFrameMargins(QWidget& window) {
#ifdef KALVEX_HAVE_XCB
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb") ||
        !window.isWindow()) {
        return std::nullopt;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_window_t id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        Values(connection, root, Atom(connection, "_NET_SUPPORTED"));
    if (request == XCB_ATOM_NONE ||
        std::find(supported.begin(), supported.end(), request) == supported.end()) {
        return std::nullopt;
    }

    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer is the window's _NET_FRAME_EXTENTS: left, right, top, bottom,
    // in the screen's pixels. Qt places a scaled window (QT_SCALE_FACTOR, or
    // a high font DPI) in pixels of its own, several screen pixels each:
    // rounded up to those, a frame placed by them never reaches past the
    // screen's edge, and lies at most a window pixel inside it.
    const qreal ratio = window.devicePixelRatioF();
    const auto inWindowPixels = [ratio](std::uint32_t pixels) {
        return static_cast<int>(std::ceil(static_cast<qreal>(pixels) / ratio));
    };
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    while (true) {
        const std::vector<std::uint32_t> frame = Values(connection, id, extents);
        if (frame.size() == 4) {
            return QMargins(inWindowPixels(frame[0]), inWindowPixels(frame[2]),
                            inWindowPixels(frame[1]), inWindowPixels(frame[3]));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPoll);
    }
#else
    (void)window;
    return std::nullopt;
#endif
}
