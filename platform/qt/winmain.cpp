#include "platform/qt/afxqt.h"

#include <QApplication>
#include <QString>

#ifdef KALVEX_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The platform Qt is told to use: "-platform NAME" among the arguments,
// else QT_QPA_PLATFORM; empty when neither names one.
std::string NamedPlatform(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform") return argv[i + 1];
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform ? platform : "";
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string Described(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::string(name) + " is not set";
    return std::string(name) + " is '" + value + "'";
}

// Says in one line that no display could be opened, and ends the program.
[[noreturn]] void FailToOpenDisplay(const std::string& program, const std::string& platform) {
    std::string line = program + ": cannot open a display (";
    if (!platform.empty()) line += "Qt platform '" + platform + "', ";
    line += Described("DISPLAY") + ", " + Described("WAYLAND_DISPLAY") + ")\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(2);
}

// While the application starts: Qt's messages are held back, and its fatal
// one (no platform plugin could be initialised, after which it aborts) ends
// the program with the one line instead.
struct StartMessages {
    std::string program;
    std::string platform;
    struct Held {
        QtMsgType type;
        std::string category;
        QString text;
    };
    std::vector<Held> held;
};
StartMessages* g_start = nullptr;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) FailToOpenDisplay(g_start->program, g_start->platform);
    g_start->held.push_back({type, context.category ? context.category : "", text});
}

// While the program runs: once the connection to the X server has broken,
// Qt writes a warning and ends the program with status 1, and Xlib adds a
// report of its own as the program ends. The program says it in one line
// instead, before either, and ends with status 2 as without a display.
struct RunMessages {
    std::string program;
    QtMessageHandler previous = nullptr;
#ifdef KALVEX_HAVE_XCB
    xcb_connection_t* connection = nullptr;
#endif
};
RunMessages* g_run = nullptr;

bool DisplayConnectionBroke() {
#ifdef KALVEX_HAVE_XCB
    return g_run->connection != nullptr && xcb_connection_has_error(g_run->connection) != 0;
#else
    return false;
#endif
}

void PassRunMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (DisplayConnectionBroke()) {
        const std::string line = g_run->program + ": lost the connection to the display (" +
                                 Described("DISPLAY") + ")\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(2);
    }
    if (g_run->previous != nullptr) g_run->previous(type, context, text);
}

// Watches for the display going away for as long as it lives.
class CDisplayWatch {
public:
    explicit CDisplayWatch(std::string program) {
        m_messages.program = std::move(program);
#ifdef KALVEX_HAVE_XCB
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            m_messages.connection = x11->connection();
        }
#endif
        g_run = &m_messages;
        m_messages.previous = qInstallMessageHandler(PassRunMessage);
    }
    ~CDisplayWatch() {
        qInstallMessageHandler(m_messages.previous);
        g_run = nullptr;
    }
    CDisplayWatch(const CDisplayWatch&) = delete;
    CDisplayWatch& operator=(const CDisplayWatch&) = delete;

private:
    RunMessages m_messages;
};

std::string ProgramName(int argc, char** argv) {
    const std::string_view path = argc > 0 ? argv[0] : "kalvex";
    return std::string(path.substr(path.find_last_of('/') + 1));
}

}  // namespace

std::unique_ptr<QApplication> AfxCreateApplication(int& argc, char** argv) {
    StartMessages start;
    start.program = ProgramName(argc, argv);
    start.platform = NamedPlatform(argc, argv);
    // Qt's default platforms on this system need a display server; without
    // one they would abort. A platform named on purpose (offscreen, say)
    // goes ahead.
    if (start.platform.empty() && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") &&
        !IsSet("WAYLAND_SOCKET")) {
        FailToOpenDisplay(start.program, start.platform);
    }
    g_start = &start;
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    g_start = nullptr;
    for (const StartMessages::Held& message : start.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}

int AfxWinMain(int argc, char** argv) {
    const std::unique_ptr<QApplication> application = AfxCreateApplication(argc, argv);
    const CDisplayWatch displayWatch(ProgramName(argc, argv));
    CQtWindowSystem windowSystem;
    CWinApp* app = AfxGetApp();
    ASSERT(app != nullptr);  // the program defines one application object
    // As the class library's start: a failed InitInstance ends the program
    // through ExitInstance; otherwise Run ends in ExitInstance.
    if (!app->InitInstance()) {
        return app->ExitInstance();
    }
    return app->Run();
}
