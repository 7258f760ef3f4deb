/*
 * Starts a private X desktop for end-to-end tests, runs the tested program on it, and lets a test
 * look at the windows and send input to them. XSession brings up a scratch folder, Xvfb, its own X
 * connection and openbox, in that order, since each step needs the one before. Program then starts
 * the tested program with the probe preloaded and passes it the path of a state file, which Read
 * parses into a State. State and log files lie in the session's scratch folder, so a session has
 * to outlive its programs. Failed X requests do not end the process: one error handler stores
 * their code in a variable that KeyIsTaken reads.
 */
#include "tests/e2e/desktop_session.h"

#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace {

// The pause between two tries in WaitUntil, so a wait can run past its timeout by about this much.
constexpr std::chrono::milliseconds kPoll{10};

// Turns backslash-t and backslash-n into a tab and a line break; a backslash before another
// character gives that character. Pairs are consumed together, so a doubled backslash followed by
// t becomes one backslash and a t, not a tab. A lone backslash at the end is kept.
std::string Unescaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 't' ? '\t' : text[i] == 'n' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

// The environment of this process with some variables replaced or removed
// (an empty value removes).
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        // A name in `changes` is dropped here even when it gets a new value below, so the old
        // value cannot stand in front of the new one.
        if (changes.count(name) == 0) {
            result.push_back(variable);
        }
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) {
            result.push_back(name + "=" + value);
        }
    }
    return result;
}

// Starts a program; its standard output and error go to `log` (or stay
// where they are when `log` is empty), and it ends when this process does,
// however that ends. Throws when it cannot start.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& log) {
    // Both pointer arrays are built before the fork, because allocating memory in the child is not
    // async-signal-safe. They point into the caller's strings, which stay in place until execve
    // has taken them over.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(errno));
    }
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between fork and prctl, its death signal would not come any more. The
        // child then has another parent, which this comparison with the pid taken before the fork
        // detects.
        if (getppid() != parent) _exit(127);
        const int input = open("/dev/null", O_RDONLY);
        if (input >= 0) dup2(input, 0);
        if (!log.empty()) {
            const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (output >= 0) {
                dup2(output, 1);
                dup2(output, 2);
            }
        }
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve failed. The caller of Spawn has its pid by then, so a program
        // that cannot be executed shows up as a child that ended with status 127, not as an
        // exception. _exit leaves the exit handlers and output buffers copied from the parent
        // alone.
        _exit(127);
    }
    return pid;
}

// The error code of the last X request that failed.
int g_lastErrorCode = Success;

// Whether another client holds a grab of the key on the root window.
bool KeyIsTaken(::Display* x, KeySym key, unsigned modifiers) {
    const int code = XKeysymToKeycode(x, key);
    // Waits for the errors of earlier requests, so that none of them can overwrite the code after
    // it is reset.
    XSync(x, False);
    g_lastErrorCode = Success;
    XGrabKey(x, code, modifiers, DefaultRootWindow(x), False, GrabModeAsync, GrabModeAsync);
    // X errors arrive later than the request. Only after this round trip does g_lastErrorCode tell
    // whether the grab was refused.
    XSync(x, False);
    if (g_lastErrorCode == BadAccess) {
        return true;
    }
    // The grab succeeded, so it is now ours and has to be given back, or the key would not reach
    // the programs on this display.
    XUngrabKey(x, code, modifiers, DefaultRootWindow(x));
    XSync(x, False);
    return false;
}

// Ends a child: SIGTERM, then SIGKILL if it does not go in time.
void Stop(pid_t& pid) {
    // Guards kill as well: a pid of 0 or -1 would address a whole group of processes. Since a
    // stopped pid is set to -1 at the end, a second call does nothing.
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    int status = 0;
    // The condition also reaps the child, so after a success there must be no further waitpid for
    // it.
    if (!WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; },
                   std::chrono::seconds(5))) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    pid = -1;
}

// Gives the exit status, or -1 when the program was ended by a signal or could not be waited for.
// With the empty log name its output appears among that of the test.
int RunAndWait(const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment) {
    pid_t pid = Spawn(arguments, environment, std::string());
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The condition is tried before the clock is looked at, so it runs at least once even with a
// timeout of 0. It is not called again after it returned true, which lets conditions have effects
// such as reaping a child or taking an event.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (true) {
        if (condition()) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

// A file that cannot be opened gives an empty text, just like an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// ---------------------------------------------------------------------------
// State

const std::string& StateLine::operator[](const std::string& key) const {
    // A missing key gives a reference to one shared empty string, so a caller cannot tell it from
    // a key with an empty value.
    static const std::string none;
    const auto found = fields.find(key);
    return found == fields.end() ? none : found->second;
}

int StateLine::Number(const std::string& key) const {
    const std::string& value = (*this)[key];
    // A missing or empty field counts as 0, while a text that does not start with a number makes
    // std::stoi throw.
    return value.empty() ? 0 : std::stoi(value);
}

std::pair<int, int> StateLine::Centre() const {
    return {Number("x") + Number("w") / 2, Number("y") + Number("h") / 2};
}

// Each line is a kind followed by key=value fields, all separated by tabs. Splitting comes before
// unescaping, so tabs and line breaks inside values must arrive escaped. Lines without a kind are
// skipped.
State State::Parse(const std::string& text) {
    State state;
    state.text = text;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        StateLine parsed;
        std::istringstream fields(line);
        std::string field;
        std::getline(fields, parsed.kind, '\t');
        while (std::getline(fields, field, '\t')) {
            // Splits at the first equals sign, so text=a=b gives the key "text" and the value
            // "a=b". A field without one is ignored, and of two fields with the same key the later
            // wins.
            const std::size_t equals = field.find('=');
            if (equals != std::string::npos) {
                parsed.fields[field.substr(0, equals)] = Unescaped(field.substr(equals + 1));
            }
        }
        if (!parsed.kind.empty()) {
            state.lines.push_back(std::move(parsed));
        }
    }
    return state;
}

// The pointers lead into this State's own lines. Keep the State in a variable while using them;
// those taken from a temporary dangle.
std::vector<const StateLine*> State::All(const std::string& kind) const {
    std::vector<const StateLine*> found;
    for (const StateLine& line : lines) {
        if (line.kind == kind) {
            found.push_back(&line);
        }
    }
    return found;
}

const StateLine* State::Find(const std::string& kind, const std::string& key,
                             const std::string& value) const {
    for (const StateLine& line : lines) {
        // An absent key reads as empty, so searching for an empty value also finds lines that lack
        // the key.
        if (line.kind == kind && line[key] == value) {
            return &line;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// XSession

XSession::XSession(std::string screen) : m_screen(std::move(screen)) {
    // A desktop that did not start leaves no server or window manager behind.
    try {
        Start();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so what Start had
        // already brought up is taken down here.
        Shut();
        throw;
    }
}

void XSession::Start() {
    char pattern[] = "/tmp/kalvex-e2e-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    // Set only after mkdtemp has replaced the pattern in place, so Shut does not try to remove a
    // folder that was not made.
    m_scratch = pattern;

    // The X server writes its display number to the pipe (its write end
    // inherited) once it takes clients.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    // Only the read end is closed on exec. The write end has to survive it, since Xvfb gets its
    // number as the -displayfd argument.
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    m_xvfb = Spawn({XVFB_PROGRAM, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                    m_screen + "x24", "-nolisten", "tcp", "-noreset"},
                   EnvironmentWith({}), m_scratch + "/xvfb.log");
    // With our copy of the write end open, the read below would wait forever if Xvfb died before
    // writing its number. Closed, the pipe reports its end and `number` stays empty.
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeFds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start: " + ReadFile(m_scratch + "/xvfb.log"));
    }
    m_display = ":" + number;
    m_x = XOpenDisplay(m_display.c_str());
    if (m_x == nullptr) {
        throw std::runtime_error("cannot open display " + m_display);
    }
    // Keeps openbox and the programs started later from inheriting the socket of this connection.
    fcntl(ConnectionNumber(m_x), F_SETFD, FD_CLOEXEC);
    // A window can go between being listed and being asked about: such a
    // request fails, and its caller sees no answer, instead of Xlib ending
    // this process.
    XSetErrorHandler([](::Display*, XErrorEvent* error) {
        g_lastErrorCode = error->error_code;
        return 0;
    });

    // openbox with its default configuration, whatever the user has.
    const std::string config = m_scratch + "/config";
    std::filesystem::create_directories(config);
    const std::string ready = m_scratch + "/openbox.ready";
    m_openbox = Spawn({OPENBOX_PROGRAM, "--sm-disable", "--startup", "touch " + ready},
                      EnvironmentWith({{"DISPLAY", m_display},
                                       {"XDG_CONFIG_HOME", config},
                                       {"XDG_CACHE_HOME", m_scratch + "/cache"},
                                       {"XDG_DATA_HOME", m_scratch + "/data"}}),
                      m_scratch + "/openbox.log");
    // openbox manages the screen once it names itself on the root window,
    // and has taken its key bindings once it runs its start-up command.
    // Only then is Alt+F4 asked about: a grab of ours while openbox takes
    // its own would make openbox's fail, and leave the key to the program.
    const Atom check = XInternAtom(m_x, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom workArea = XInternAtom(m_x, "_NET_WORKAREA", False);
    const bool managed = WaitUntil([&] {
        bool found = false;
        for (const Atom property : {check, workArea}) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            found = XGetWindowProperty(m_x, DefaultRootWindow(m_x), property, 0, 16, False,
                                       AnyPropertyType, &type, &format, &count, &after,
                                       &data) == Success &&
                    count > 0;
            if (data != nullptr) XFree(data);
            // `found` is overwritten in each round, so without leaving here a present second
            // property would hide a missing first one.
            if (!found) break;
        }
        return found && std::filesystem::exists(ready);
    });
    if (!managed) {
        throw std::runtime_error("openbox did not start: " + ReadFile(m_scratch + "/openbox.log"));
    }
    // Here a refused grab is the wanted result: it shows that openbox holds Alt+F4.
    if (!KeyIsTaken(m_x, XK_F4, Mod1Mask)) {
        throw std::runtime_error("openbox started without taking Alt+F4: " +
                                 ReadFile(m_scratch + "/openbox.log"));
    }
}

XSession::~XSession() { Shut(); }

// Ends the server abruptly, for seeing how programs take the loss of their display. The connection
// is gone afterwards, so the window queries must not be used any more; the scratch folder stays
// until Shut.
void XSession::KillServer() {
    if (m_x != nullptr) {
        // Xlib would end this process on the first request to a dead server,
        // XCloseDisplay among them: the connection is closed under it, and
        // the display kept where the leak checker sees it still held until
        // the process ends.
        static auto* const deadDisplays = new std::vector<struct _XDisplay*>;  // never freed
        close(ConnectionNumber(m_x));
        deadDisplays->push_back(m_x);
        m_x = nullptr;
    }
    if (m_xvfb > 0) {
        kill(m_xvfb, SIGKILL);
        waitpid(m_xvfb, nullptr, 0);
        m_xvfb = -1;
    }
    Stop(m_openbox);
}

// The order matters: the connection is closed while its server still runs, then the window manager
// goes before the server, and the folder with their logs goes last. Each step skips what is not
// there, so this works after a half-finished Start and after KillServer.
void XSession::Shut() {
    if (m_x != nullptr) {
        XCloseDisplay(m_x);
        m_x = nullptr;
    }
    Stop(m_openbox);
    Stop(m_xvfb);
    // Takes the error instead of an exception, which must not leave the destructor.
    std::error_code ignored;
    if (!m_scratch.empty()) std::filesystem::remove_all(m_scratch, ignored);
}

namespace {

std::vector<unsigned long> CardinalProperty(Display* x, Window window, const char* name) {
    std::vector<unsigned long> values;
    if (window == 0) {
        return values;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1024, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib hands out 32-bit items as an array of unsigned long, also where a long has 64 bits.
        // Reading them as 32-bit integers would give wrong values there.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data != nullptr) XFree(data);
    return values;
}

std::string TitleOf(Display* x, Window window) {
    if (window == 0) {
        return {};
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts units of four bytes, so a title is read up to 4096 bytes.
    if (XGetWindowProperty(x, window, XInternAtom(x, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(x, "UTF8_STRING", False), &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return title;
}

}  // namespace

// Returns the first window in the window manager's list whose title matches exactly, or 0, which
// the property readers above accept as "no window".
unsigned long XSession::FindClient(const std::string& title) const {
    for (const unsigned long window :
         CardinalProperty(m_x, DefaultRootWindow(m_x), "_NET_CLIENT_LIST")) {
        if (TitleOf(m_x, window) == title) {
            return window;
        }
    }
    return 0;
}

XSession::Rect XSession::WorkArea() const {
    const std::vector<unsigned long> area =
        CardinalProperty(m_x, DefaultRootWindow(m_x), "_NET_WORKAREA");
    // The property holds x, y, width and height for each desktop, and the first four belong to the
    // first one. Without them the whole screen counts as the work area.
    if (area.size() < 4) {
        return {0, 0, DisplayWidth(m_x, DefaultScreen(m_x)),
                DisplayHeight(m_x, DefaultScreen(m_x))};
    }
    return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
            static_cast<int>(area[3])};
}

std::optional<XSession::Rect> XSession::ClientOf(const std::string& title) const {
    const Window window = FindClient(title);
    XWindowAttributes attributes;
    if (window == 0 || !XGetWindowAttributes(m_x, window, &attributes)) {
        return std::nullopt;
    }
    int x = 0, y = 0;
    Window child = 0;
    // The window's own x and y are relative to its parent, which is the frame once the window
    // manager has wrapped it. Translating its origin gives the place on the screen.
    XTranslateCoordinates(m_x, window, DefaultRootWindow(m_x), 0, 0, &x, &y, &child);
    return Rect{x, y, attributes.width, attributes.height};
}

std::optional<XSession::Rect> XSession::FrameOf(const std::string& title) const {
    const std::optional<Rect> client = ClientOf(title);
    const std::vector<unsigned long> extents =
        CardinalProperty(m_x, FindClient(title), "_NET_FRAME_EXTENTS");
    if (!client || extents.size() != 4) {
        return std::nullopt;
    }
    // The extents come in the order left, right, top, bottom. With 1, 1, 20, 5 a client of 200 x
    // 100 at (11, 30) has a frame of 202 x 125 at (10, 10).
    const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
    const int top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
    return Rect{client->x - left, client->y - top, client->width + left + right,
                client->height + top + bottom};
}

std::string XSession::ActiveTitle() const {
    const std::vector<unsigned long> active =
        CardinalProperty(m_x, DefaultRootWindow(m_x), "_NET_ACTIVE_WINDOW");
    return active.empty() || active[0] == 0 ? std::string() : TitleOf(m_x, active[0]);
}

std::optional<std::string> XSession::Clipboard() const {
    // Ask the owner of CLIPBOARD to convert it to UTF-8 text on a window of
    // ours, and wait for its answer.
    const Window window = XCreateSimpleWindow(m_x, DefaultRootWindow(m_x), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(m_x, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(m_x, "UTF8_STRING", False);
    const Atom target = XInternAtom(m_x, "KALVEX_E2E_PASTE", False);
    XConvertSelection(m_x, clipboard, utf8, target, window, CurrentTime);
    XFlush(m_x);
    XEvent event;
    std::optional<std::string> text;
    const bool answered = WaitUntil(
        [&] { return XCheckTypedWindowEvent(m_x, window, SelectionNotify, &event) == True; },
        std::chrono::seconds(5));
    // The property is None when the conversion was refused or nobody owns the clipboard. That and
    // a missing answer give nullopt, so an empty string means that an empty text was really
    // delivered.
    if (answered && event.xselection.property != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_x, window, target, 0, 1 << 20, True, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data != nullptr && format == 8) {
            text = std::string(reinterpret_cast<const char*>(data), count);
        }
        if (data != nullptr) XFree(data);
    }
    XDestroyWindow(m_x, window);
    return text;
}

bool XSession::SaveScreenshot(const std::string& path) const {
    const int width = DisplayWidth(m_x, DefaultScreen(m_x));
    const int height = DisplayHeight(m_x, DefaultScreen(m_x));
    XImage* image = XGetImage(m_x, DefaultRootWindow(m_x), 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The screen is 24 bits deep, so the pixel leaves the top byte unset and RGB32 wants
            // it full: 0x123456 becomes 0xFF123456.
            row[x] = static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000u;
        }
    }
    XDestroyImage(image);
    return picture.save(QString::fromStdString(path), "PNG");
}

// Counts different pixel values, so an evenly filled area gives 1. 0 means that there was nothing
// to read: an empty area, or one the server refused because it reaches beyond the screen.
int XSession::ColoursIn(const Rect& area) const {
    if (area.width <= 0 || area.height <= 0) {
        return 0;
    }
    XImage* image =
        XGetImage(m_x, DefaultRootWindow(m_x), area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    std::set<unsigned long> colours;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            colours.insert(XGetPixel(image, x, y));
        }
    }
    XDestroyImage(image);
    return static_cast<int>(colours.size());
}

// Counts direct children only. -1 means that the window was not found or has gone, as distinct
// from 0 for a window without children.
int XSession::ChildWindowsOf(const std::string& title) const {
    const Window window = FindClient(title);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (window == 0 || !XQueryTree(m_x, window, &root, &parent, &children, &count)) {
        return -1;
    }
    if (children != nullptr) XFree(children);
    return static_cast<int>(count);
}

// Waits until xdotool has ended and is true only for exit status 0. DISPLAY is replaced so that
// the input goes to this session and not to the desktop the tests were started from.
bool XdoTool(const XSession& session, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{XDOTOOL_PROGRAM};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunAndWait(command, EnvironmentWith({{"DISPLAY", session.Display()}})) == 0;
}

// ---------------------------------------------------------------------------
// Program

Program::Program(XSession& session, const std::map<std::string, std::string>& environment) {
    // Counts across all sessions of the process, so two programs do not share a state file, a log
    // or a runtime folder.
    static int started = 0;
    const std::string name = session.Scratch() + "/kalvex-" + std::to_string(++started);
    m_state = name + ".state";
    m_log = name + ".log";
    const std::string runtime = name + ".runtime";
    mkdir(runtime.c_str(), 0700);
    // A program built with AddressSanitizer: its runtime wants to come
    // first, but the probe is preloaded before it; and X's keyboard library
    // reads its strings in a way the strict string checks take for an
    // overflow, so they are left to the windowless tests.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Put after the inherited options because the later of two settings wins: detect_leaks=1
    // becomes detect_leaks=1:verify_asan_link_order=0:strict_string_checks=0.
    const std::string asanOptions = (asan ? std::string(asan) + ":" : std::string()) +
                                    "verify_asan_link_order=0:strict_string_checks=0";
    std::map<std::string, std::string> variables{
        {"DISPLAY", session.Display()},   {"QT_QPA_PLATFORM", "xcb"},
        {"LD_PRELOAD", KALVEX_E2E_PROBE}, {"KALVEX_E2E_STATE", m_state},
        {"XDG_RUNTIME_DIR", runtime},     {"ASAN_OPTIONS", asanOptions}};
    // The caller's variables come last and so override the defaults above; an empty value removes
    // the variable altogether.
    for (const auto& [variable, value] : environment) variables[variable] = value;
    // Does not wait for a window or for the state file. Until that file exists Read gives an empty
    // State, so a test has to poll for what it expects.
    m_pid = Spawn({KALVEX_PROGRAM}, EnvironmentWith(variables), m_log);
}

Program::~Program() {
    if (!HasEnded()) {
        Stop(m_pid);
    }
}

State Program::Read() const { return State::Parse(ReadFile(m_state)); }

bool Program::HasEnded() {
    if (m_pid <= 0) {
        return true;
    }
    int status = 0;
    // A child's status can be fetched only once. It is therefore stored together with clearing the
    // pid, and later calls return true without asking again. An end by a signal is stored as -1.
    if (waitpid(m_pid, &status, WNOHANG) != m_pid) {
        return false;
    }
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_pid = -1;
    return true;
}
