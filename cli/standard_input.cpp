#include "cli/standard_input.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler touches: the first signal caught, and a pipe that it
// writes a byte to. A read that waits watches the pipe beside standard
// input, so that a signal that comes between the last look at the flag and
// the wait still ends the wait.
volatile std::sig_atomic_t g_caught = 0;
int g_wake[2] = {-1, -1};

struct sigaction g_former[std::size(kStopSignals)];
bool g_exists = false;

extern "C" void OnStopSignal(int signal) {
    if (g_caught == 0) g_caught = signal;
    const int savedErrno = errno;
    const char byte = 0;
    // A full pipe already holds a wake.
    [[maybe_unused]] const ssize_t written = write(g_wake[1], &byte, 1);
    errno = savedErrno;
}

// Returns once standard input has something for read(2) (bytes, its end or
// an error); throws ByteSourceStopped once a signal is caught.
void WaitForInputOrStop() {
    pollfd ready[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
    for (;;) {
        if (g_caught != 0) throw ByteSourceStopped{};
        const int count = poll(ready, 2, -1);
        if (count < 0 && errno != EINTR) return;  // read itself waits then
        if (count > 0 && ready[0].revents != 0) return;
    }
}

}  // namespace

StandardInput::StandardInput() {
    assert(!g_exists);
    g_exists = true;
}

StandardInput::~StandardInput() {
    if (m_catching) {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
            sigaction(kStopSignals[i], &g_former[i], nullptr);
        }
        close(g_wake[0]);
        close(g_wake[1]);
        g_wake[0] = g_wake[1] = -1;
    }
    g_exists = false;
}

void StandardInput::CatchStopSignals() {
    // Without the pipe the signals keep their actions.
    if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_catching = true;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
    // SA_RESETHAND: a second signal of the kind finds its default action.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
        sigaction(kStopSignals[i], nullptr, &g_former[i]);
        if (g_former[i].sa_handler != SIG_IGN) sigaction(kStopSignals[i], &action, nullptr);
    }
}

std::size_t StandardInput::Read(char* buffer, std::size_t capacity) {
    if (!m_begun) {
        m_begun = true;
        CatchStopSignals();
    }
    for (;;) {
        if (m_catching) WaitForInputOrStop();
        const ssize_t count = ::read(STDIN_FILENO, buffer, capacity);
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) throw ByteSourceError(std::strerror(errno));
    }
}

int StandardInput::StopSignal() const { return g_caught; }

void EndBySignal(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);  // should the signal not end the program
}
