// kalvex-calc's standard input, and how SIGINT, SIGTERM and SIGHUP stop a
// CSV run between two rows.
#pragma once

#include "cli/csv_reader.h"

// Standard input as a ByteSource. Only a CSV run reads it, so its first
// read begins one: from then on SIGINT, SIGTERM and SIGHUP (those that were
// not ignored) no longer end the program at once but ask the run to stop.
// The row being answered is finished, or a row being read is not begun
// (a read that waits is cut short by ByteSourceStopped), everything
// answered is written, and then the program ends by the signal
// (EndBySignal). A second signal of the same kind ends it at once.
//
// Only one may exist; it gives the signals their former actions back when
// it goes.
class StandardInput : public ByteSource {
public:
    StandardInput();
    ~StandardInput() override;
    StandardInput(const StandardInput&) = delete;
    StandardInput& operator=(const StandardInput&) = delete;

    std::size_t Read(char* buffer, std::size_t capacity) override;
    bool StopRequested() const override { return StopSignal() != 0; }

    // The first of the signals caught, 0 while there is none.
    int StopSignal() const;

private:
    void CatchStopSignals();

    bool m_begun = false;     // the first read has come
    bool m_catching = false;  // the signals are caught
};

// Ends the program by `signal` with its default action, as if it had never
// been caught: the shell sees status 128 + signal.
[[noreturn]] void EndBySignal(int signal);
