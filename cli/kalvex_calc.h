// kalvex-calc: the calculation forms from the command line.
#pragma once

#include "cli/csv_reader.h"

#include <ostream>
#include <span>
#include <string_view>

// Runs one invocation: args are the arguments after the program name.
// Returns the exit status: 0 on success (warnings included), 2 on a bad call,
// malformed input, input or output that fails, or too little memory (the
// answers written before the fault stay written). In CSV mode, a source that
// asks to stop (ByteSource::StopRequested, or ByteSourceStopped from a read)
// ends the answer after the last row answered, as the end of the input does.
int KalvexCalc(std::span<const std::string_view> args, ByteSource& in, std::ostream& out,
               std::ostream& err);
