// A desktop for the end-to-end tests: an X server of its own (Xvfb), a real
// window manager (openbox), the real kalvex with the state probe preloaded,
// real input through XTEST (xdotool), and what X itself says about windows
// and the clipboard.
//
// Nothing here sleeps for a fixed time to let something happen: every wait
// polls for the condition it needs and gives up after a timeout.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

// How long any one thing may take on a loaded machine before it counts as
// not happening at all.
inline constexpr std::chrono::seconds kPatience{20};

// Waits until `condition` holds, polling; false when `timeout` ran out.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = kPatience);

// One line of the probe's state: its kind and its fields.
struct StateLine {
    std::string kind;
    std::map<std::string, std::string> fields;

    // The field's value; empty when the line has no such field.
    const std::string& operator[](const std::string& key) const;
    int Number(const std::string& key) const;
    // The centre of the line's rectangle (x, y, w, h).
    std::pair<int, int> Centre() const;
};

// What the probe last wrote: the visible windows, the focus, the controls.
struct State {
    std::vector<StateLine> lines;
    std::string text;  // as written

    static State Parse(const std::string& text);
    // The lines of a kind, optionally with a field of a given value.
    std::vector<const StateLine*> All(const std::string& kind) const;
    const StateLine* Find(const std::string& kind, const std::string& key,
                          const std::string& value) const;
};

// Xvfb and openbox, for as long as the object lives.
class XSession {
public:
    // A screen of this size ("1280x1024").
    explicit XSession(std::string screen = "1280x1024");
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& Display() const { return m_display; }
    // A folder of this session's for files of the tests.
    const std::string& Scratch() const { return m_scratch; }

    struct Rect {
        int x, y, width, height;
    };
    // The window manager's work area.
    Rect WorkArea() const;
    // The client area and the frame (client and the window manager's
    // decoration) of the managed window titled `title`.
    std::optional<Rect> ClientOf(const std::string& title) const;
    std::optional<Rect> FrameOf(const std::string& title) const;
    // The title of the window the window manager made active.
    std::string ActiveTitle() const;
    // The text on the clipboard (the CLIPBOARD selection, as UTF-8), or
    // nothing when no one holds it or it has no text.
    std::optional<std::string> Clipboard() const;
    // The whole screen as a PNG file.
    bool SaveScreenshot(const std::string& path) const;
    // How many different colours the screen shows in an area, as X itself
    // reads them back (0 when the area cannot be read).
    int ColoursIn(const Rect& area) const;
    // How many X windows the managed window titled `title` holds inside its
    // client window (-1 when there is no such window). The controls of a
    // dialog are drawn in its one window: a control that has a window of
    // its own takes the pointer's input over everything it covers.
    int ChildWindowsOf(const std::string& title) const;
    // Kills the X server, as a crash would (SIGKILL); the window manager
    // goes with it.
    void KillServer();

private:
    void Start();
    // Stops what Start started and removes the scratch folder.
    void Shut();
    unsigned long FindClient(const std::string& title) const;

    std::string m_screen;
    std::string m_scratch;
    std::string m_display;
    pid_t m_xvfb = -1;
    pid_t m_openbox = -1;
    struct _XDisplay* m_x = nullptr;
};

// Runs xdotool with these arguments; false when it failed.
bool XdoTool(const XSession& session, const std::vector<std::string>& arguments);

// The real kalvex on the session's display, with the state probe, and
// with these environment variables besides.
class Program {
public:
    explicit Program(XSession& session, const std::map<std::string, std::string>& environment = {});
    ~Program();  // ends the program if it still runs
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The probe's latest state (empty before its first write).
    State Read() const;
    // Whether the program has ended, and with which exit status (-1 when
    // it did not exit normally).
    bool HasEnded();
    int ExitStatus() const { return m_status; }
    const std::string& LogPath() const { return m_log; }
    const std::string& StatePath() const { return m_state; }

private:
    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_state;
    std::string m_log;
};

// Reads a whole file; empty when there is none.
std::string ReadFile(const std::string& path);
