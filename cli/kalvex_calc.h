// kalvex-calc: the calculation forms from the command line.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string_view>

// Thrown by a ByteSource that cannot read on; what() names the reason.
class ByteSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where CSV records come from. Read blocks only while no byte is available
// and returns 0 at the end of the input, so a caller that answers every
// complete record before reading on also works as a co-process. A read
// error throws ByteSourceError; it is never taken for the end.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
};

// Runs one invocation: args are the arguments after the program name.
// Returns the exit status: 0 on success (warnings included), 2 on a bad call,
// malformed input, or input or output that fails (the answers written before
// the fault stay written).
int KalvexCalc(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
               std::ostream& err);
