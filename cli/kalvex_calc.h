// kalvex-calc: the calculation forms from the command line.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>

// Where CSV records come from. Read blocks only while no byte is available
// and returns 0 at the end of the input, so a caller that answers every
// complete record before reading on also works as a co-process.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
};

// Runs one invocation: args are the arguments after the program name.
// Returns the exit status: 0 on success (warnings included), 2 on a bad call
// or malformed input.
int KalvexCalc(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
               std::ostream& err);
