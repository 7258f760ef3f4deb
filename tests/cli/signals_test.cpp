// kalvex-calc --csv ended by SIGINT, SIGTERM or SIGHUP at random moments:
// whatever it has written is a byte prefix of the whole answer that ends
// after a whole record, and it ends by the signal (status 128 + n), with
// its answer going to a file and through a pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Rows of form 152 with differing inputs; every tenth warns, which puts a
// quoted field with line breaks into its answer.
std::string Input() {
    std::string input = "l,d,h\n";
    for (int i = 0; i < 4000; ++i) {
        const double height = i % 10 == 0 ? 0.5 : 3.0 + i % 11;
        input += std::to_string(10 + i % 97) + "." + std::to_string(i % 13) + "," +
                 std::to_string(1 + i % 7) + ".0" + std::to_string(i % 9) + "," +
                 std::to_string(height) + "\n";
    }
    return input;
}

// Where each record of an answer ends (after its line end outside quotes),
// and 0: the lengths a prefix of whole records can have.
std::set<std::size_t> RecordEnds(const std::string& answer) {
    std::set<std::size_t> ends{0};
    bool quoted = false;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (answer[i] == '"') quoted = !quoted;
        if (answer[i] == '\n' && !quoted) ends.insert(i + 1);
    }
    return ends;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

enum class Sink { File, Pipe };

constexpr auto kNever = std::chrono::nanoseconds::max();

struct Ending {
    bool signalled = false;
    int signal = 0;      // the signal that ended it
    int exitStatus = 0;  // when it ended by itself
    std::string out;
};

class Program {
public:
    Program(std::string inputPath, std::string outputPath)
        : m_inputPath(std::move(inputPath)), m_outputPath(std::move(outputPath)) {}

    // Runs kalvex-calc 152 --csv on the input; after `delay` (kNever: none)
    // sends it `signal`, to its own pid.
    Ending Run(Sink sink, std::chrono::nanoseconds delay, int signal) const {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, m_inputPath.c_str(), O_RDONLY, 0);
        int pipeEnds[2] = {-1, -1};
        if (sink == Sink::File) {
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_outputPath.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        } else {
            if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
            // A small pipe, as a slow reader leaves it full: most writes
            // wait in the middle for the reader.
            fcntl(pipeEnds[1], F_SETPIPE_SZ, 4096);
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        }
        char* argv[] = {const_cast<char*>("kalvex-calc"), const_cast<char*>("152"),
                        const_cast<char*>("--csv"), nullptr};
        pid_t pid = -1;
        const auto start = Clock::now();
        const int spawned = posix_spawn(&pid, KALVEX_CALC_PATH, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (pipeEnds[1] >= 0) close(pipeEnds[1]);
        if (spawned != 0) return {};

        Ending ending;
        bool sent = delay == kNever;
        const auto deadline = sent ? start : start + delay;
        auto sendWhenDue = [&]() {
            if (!sent && Clock::now() >= deadline) {
                kill(pid, signal);
                sent = true;
            }
        };
        if (sink == Sink::Pipe) {
            char buffer[4096];
            for (;;) {
                sendWhenDue();
                const long long left = std::max<long long>(
                    0, std::chrono::nanoseconds(deadline - Clock::now()).count());
                const timespec timeout{static_cast<time_t>(left / 1000000000),
                                       static_cast<long>(left % 1000000000)};
                pollfd ready{pipeEnds[0], POLLIN, 0};
                if (ppoll(&ready, 1, sent ? nullptr : &timeout, nullptr) <= 0) continue;
                const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
                if (count <= 0) break;
                ending.out.append(buffer, static_cast<std::size_t>(count));
            }
            close(pipeEnds[0]);
        } else if (!sent) {
            std::this_thread::sleep_until(deadline);
            sendWhenDue();
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ending.signalled = WIFSIGNALED(status);
        ending.signal = ending.signalled ? WTERMSIG(status) : 0;
        ending.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (sink == Sink::File) ending.out = ReadFile(m_outputPath);
        return ending;
    }

private:
    std::string m_inputPath;
    std::string m_outputPath;
};

TEST(KalvexCalcSignals, EndTheAnswerAfterAWholeRecordWithTheSignalsStatus) {
    char folder[] = "/tmp/kalvex-signals-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string inputPath = std::string(folder) + "/in.csv";
    const std::string outputPath = std::string(folder) + "/out.csv";
    std::ofstream(inputPath, std::ios::binary) << Input();
    const Program program(inputPath, outputPath);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    constexpr int kInterruptedRuns = 100;  // per signal and sink
    for (Sink sink : {Sink::File, Sink::Pipe}) {
        const char* sinkName = sink == Sink::File ? "a file" : "a pipe";
        const auto start = Clock::now();
        const Ending whole = program.Run(sink, kNever, 0);
        const auto wholeTime = Clock::now() - start;
        ASSERT_EQ(whole.exitStatus, 0) << sinkName;
        const std::set<std::size_t> recordEnds = RecordEnds(whole.out);
        ASSERT_GT(recordEnds.size(), 4000u) << sinkName;

        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + " with the answer to " + sinkName);
            // Delays up to the whole run's time, shortened where a run ends
            // before its signal.
            auto longest = std::chrono::duration_cast<std::chrono::nanoseconds>(wholeTime);
            int interrupted = 0, torn = 0, other = 0;
            std::string example;
            for (int attempt = 0; interrupted < kInterruptedRuns && attempt < 4 * kInterruptedRuns;
                 ++attempt) {
                std::uniform_int_distribution<long long> pick(0, longest.count());
                const Ending ending =
                    program.Run(sink, std::chrono::nanoseconds(pick(random)), signal);
                if (!ending.signalled) {  // it was done before the signal came
                    EXPECT_EQ(ending.exitStatus, 0);
                    EXPECT_TRUE(ending.out == whole.out);
                    longest = longest * 4 / 5;
                    continue;
                }
                ++interrupted;
                if (ending.signal != signal) ++other;
                const bool prefix = whole.out.compare(0, ending.out.size(), ending.out) == 0;
                if (!prefix || recordEnds.count(ending.out.size()) == 0) {
                    ++torn;
                    if (example.empty()) {
                        const std::size_t size = ending.out.size();
                        example = "after byte " + std::to_string(size) + " of " +
                                  std::to_string(whole.out.size()) + ", ending \"" +
                                  ending.out.substr(size - std::min<std::size_t>(size, 40)) + "\"";
                    }
                }
            }
            EXPECT_EQ(interrupted, kInterruptedRuns);
            EXPECT_EQ(other, 0) << "runs that ended by another signal";
            EXPECT_EQ(torn, 0) << "runs whose answer ends inside a record, e.g. " << example;
        }
    }
    std::remove(inputPath.c_str());
    std::remove(outputPath.c_str());
    rmdir(folder);
}

}  // namespace
