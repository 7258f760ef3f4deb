// startup_probe: how long a program takes to map its window, and its peak
// memory.
//
//   startup_probe [--settle MS] [--timeout MS] TITLE PROGRAM [ARG...]
//
// Watches the X display of $DISPLAY for top-level windows being mapped,
// starts PROGRAM, and waits for a mapped window whose title is TITLE. After
// MS more milliseconds (default 300: the first paint is done), it ends the
// program (SIGTERM, SIGKILL two seconds later) and prints one line:
//
//   mapped_ms=52.841 peak_rss_kib=30912
//
// mapped_ms runs from just before the program is started to the map
// notification; peak_rss_kib is the program's maximum resident set size
// (getrusage of the ended child). Exit status 0, or 1 when the program ends
// or the timeout (default 20000 ms) passes first, 2 on a bad call.
//
// Meant for a display without window manager (bench/startup.sh starts an
// Xvfb of its own): top-level windows are then children of the root window.
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The window's title: _NET_WM_NAME (UTF-8) when set, else WM_NAME.
std::string TitleOf(Display* display, Window window) {
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        std::string title(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (type == utf8) return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        std::string title(name);
        XFree(name);
        return title;
    }
    return {};
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // a window gone meanwhile

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: startup_probe [--settle MS] [--timeout MS] TITLE PROGRAM [ARG...]\n");
    std::exit(2);
}

void EndChild(pid_t child, rusage& usage) {
    kill(child, SIGTERM);
    const double deadline = NowMs() + 2000;
    int status = 0;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (NowMs() > deadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            return;
        }
        usleep(1000);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int settleMs = 300;
    int timeoutMs = 20000;
    int arg = 1;
    for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
        if (std::strcmp(argv[arg], "--settle") == 0) {
            settleMs = std::atoi(argv[arg + 1]);
        } else if (std::strcmp(argv[arg], "--timeout") == 0) {
            timeoutMs = std::atoi(argv[arg + 1]);
        } else {
            Usage();
        }
    }
    if (argc - arg < 2) Usage();
    const std::string title = argv[arg];
    char** command = argv + arg + 1;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: cannot open display '%s'\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = XDefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("startup_probe: fork");
        return 2;
    }
    if (child == 0) {
        close(XConnectionNumber(display));
        execvp(command[0], command);
        std::fprintf(stderr, "startup_probe: cannot run %s: %s\n", command[0],
                     std::strerror(errno));
        _exit(127);
    }

    // Mapped windows whose title may still come, with the time they were mapped.
    std::map<Window, double> mapped;
    double mappedMs = -1;
    int status = 0;
    rusage usage{};
    bool ended = false;
    while (mappedMs < 0) {
        while (XPending(display) > 0 && mappedMs < 0) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = None;
            if (event.type == MapNotify && event.xmap.event == root) {
                window = event.xmap.window;
                mapped.emplace(window, NowMs());
                XSelectInput(display, window, PropertyChangeMask);  // a title set later
            } else if (event.type == PropertyNotify && mapped.count(event.xproperty.window)) {
                window = event.xproperty.window;
            }
            if (window != None && TitleOf(display, window) == title) {
                mappedMs = mapped[window] - start;
            }
        }
        if (mappedMs >= 0) break;
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            ended = true;
            break;
        }
        if (NowMs() - start > timeoutMs) break;
        pollfd ready{XConnectionNumber(display), POLLIN, 0};
        poll(&ready, 1, 5);
    }

    if (ended) {
        std::fprintf(stderr, "startup_probe: %s ended before a window titled '%s' was mapped\n",
                     command[0], title.c_str());
        return 1;
    }
    if (mappedMs < 0) {
        EndChild(child, usage);
        std::fprintf(stderr, "startup_probe: no window titled '%s' within %d ms\n", title.c_str(),
                     timeoutMs);
        return 1;
    }
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    EndChild(child, usage);
    std::printf("mapped_ms=%.3f peak_rss_kib=%ld\n", mappedMs, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
