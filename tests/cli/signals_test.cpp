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

constexpr int kInterruptedRuns = 100;  // per signal and sink

struct Tally {
    int interrupted = 0;
    int otherSignal = 0;  // ended by another signal than the one sent
    int torn = 0;         // its answer ends inside a record or differs
    int finished = 0;     // done before the signal came
    int finishedWrong = 0;
    std::string example;  // of a torn answer
};

// Runs the program until `signal` has ended it kInterruptedRuns times, sent
// after random delays up to `longest`, shortened where a run is done before
// its signal comes.
Tally Interrupt(const Program& program, Sink sink, int signal, std::chrono::nanoseconds longest,
                const Ending& whole, unsigned seed) {
    const std::set<std::size_t> recordEnds = RecordEnds(whole.out);
    std::mt19937 random(seed);
    Tally tally;
    while (tally.interrupted < kInterruptedRuns && tally.finished < 3 * kInterruptedRuns) {
        std::uniform_int_distribution<long long> pick(0, longest.count());
        const Ending ending = program.Run(sink, std::chrono::nanoseconds(pick(random)), signal);
        if (!ending.signalled) {
            ++tally.finished;
            if (ending.exitStatus != 0 || ending.out != whole.out) ++tally.finishedWrong;
            longest = longest * 4 / 5;
            continue;
        }
        ++tally.interrupted;
        if (ending.signal != signal) ++tally.otherSignal;
        const bool prefix = whole.out.compare(0, ending.out.size(), ending.out) == 0;
        if (!prefix || recordEnds.count(ending.out.size()) == 0) {
            ++tally.torn;
            if (tally.example.empty()) {
                const std::size_t size = ending.out.size();
                tally.example = "after byte " + std::to_string(size) + " of " +
                                std::to_string(whole.out.size()) + ", ending \"" +
                                ending.out.substr(size - std::min<std::size_t>(size, 40)) + "\"";
            }
        }
    }
    return tally;
}

TEST(KalvexCalcSignals, EndTheAnswerAfterAWholeRecordWithTheSignalsStatus) {
    char folder[] = "/tmp/kalvex-signals-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string inputPath = std::string(folder) + "/in.csv";
    std::ofstream(inputPath, std::ios::binary) << Input();
    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    std::vector<std::string> outputPaths;
    for (int signal : signals) {
        outputPaths.push_back(std::string(folder) + "/out-" + std::to_string(signal) + ".csv");
    }

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (Sink sink : {Sink::File, Sink::Pipe}) {
        const char* sinkName = sink == Sink::File ? "a file" : "a pipe";
        const auto start = Clock::now();
        const Ending whole = Program(inputPath, outputPaths[0]).Run(sink, kNever, 0);
        const auto wholeTime = Clock::now() - start;
        ASSERT_EQ(whole.exitStatus, 0) << sinkName;
        ASSERT_GT(RecordEnds(whole.out).size(), 4000u) << sinkName;

        // The three signals side by side, each with its own output file.
        std::vector<Tally> tallies(std::size(signals));
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < std::size(signals); ++i) {
            threads.emplace_back([&, i]() {
                tallies[i] = Interrupt(Program(inputPath, outputPaths[i]), sink, signals[i],
                                       wholeTime, whole, seed + static_cast<unsigned>(i));
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (std::size_t i = 0; i < std::size(signals); ++i) {
            SCOPED_TRACE(std::string(strsignal(signals[i])) + " with the answer to " + sinkName);
            const Tally& tally = tallies[i];
            EXPECT_EQ(tally.interrupted, kInterruptedRuns);
            EXPECT_EQ(tally.otherSignal, 0) << "runs that ended by another signal";
            EXPECT_EQ(tally.torn, 0)
                << "runs whose answer ends inside a record, e.g. " << tally.example;
            EXPECT_EQ(tally.finishedWrong, 0) << "runs done before the signal, with another answer";
        }
    }
    std::remove(inputPath.c_str());
    for (const std::string& path : outputPaths) std::remove(path.c_str());
    rmdir(folder);
}

}  // namespace
