// kalvex-calc --csv as a co-process: each row is answered before the next
// one is written, and a signal ends it while it waits.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

class CoProcess {
public:
    explicit CoProcess(const char* form) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            execl(KALVEX_CALC_PATH, "kalvex-calc", form, "--csv", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        m_in = toChild[1];
        m_out = fromChild[0];
    }
    ~CoProcess() {
        if (m_in >= 0) close(m_in);
        if (m_out >= 0) close(m_out);
        // After CloseAndWait m_pid is -1, and kill with -1 would signal every process it may.
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool Write(const std::string& text) {
        return write(m_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    // One line of the answer, or "" if none comes within five seconds.
    std::string ReadLine() {
        std::string line;
        char c;
        while (true) {
            pollfd ready{m_out, POLLIN, 0};
            // Reading single bytes takes nothing from the following line. The five seconds start
            // anew for each byte.
            if (poll(&ready, 1, 5000) != 1 || read(m_out, &c, 1) != 1) return "";
            line += c;
            if (c == '\n') return line;
        }
    }

    // Sends the signal and waits for the end: the signal that ended it, or
    // 0 when it ended by itself.
    int SignalAndWait(int signal) {
        kill(m_pid, signal);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

    int CloseAndWait() {
        // The program learns of the end by this close, so it must precede the wait.
        close(m_in);
        m_in = -1;
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
};

TEST(KalvexCalcCoProcess, AnswersEachRowBeforeTheNextArrives) {
    CoProcess calc("145");
    ASSERT_TRUE(calc.Write("XL,R\n"));
    EXPECT_EQ(calc.ReadLine(), "XL,R,Q,warning\n");
    ASSERT_TRUE(calc.Write("100,2\n"));
    EXPECT_EQ(calc.ReadLine(), "100,2,50.,\n");
    ASSERT_TRUE(calc.Write("1,0\n"));
    EXPECT_EQ(calc.ReadLine(), "1,0,1.#INF,\n");
    EXPECT_EQ(calc.CloseAndWait(), 0);
}

TEST(KalvexCalcCoProcess, EndsByASignalWhileItWaitsForTheRestOfARow) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        CoProcess calc("145");
        ASSERT_TRUE(calc.Write("XL,R\n100,2\n"));
        EXPECT_EQ(calc.ReadLine(), "XL,R,Q,warning\n");
        EXPECT_EQ(calc.ReadLine(), "100,2,50.,\n");
        ASSERT_TRUE(calc.Write("1,"));
        EXPECT_EQ(calc.SignalAndWait(signal), signal);
        EXPECT_EQ(calc.ReadLine(), "");  // the row begun is not answered
    }
}

}  // namespace
