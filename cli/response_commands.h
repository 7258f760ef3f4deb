// kalvex-calc response and kalvex-calc netlist: the response curve of a
// filter or band form as CSV, and its circuit as a SPICE netlist.
#pragma once

#include "cli/values_options.h"

#include <ostream>
#include <span>
#include <string_view>

// True for the first argument of either command.
bool IsResponseCommand(std::string_view command);

// Runs the command args[0] with the arguments after it; --strict holds for
// its inputs as in a calculation, --standard has no place in it. Throws
// UsageError on a bad call (a form without a curve included); returns 2
// when a warning cannot be written, 0 otherwise.
int RunResponseCommand(std::span<const std::string_view> args, const ValuesOptions& options,
                       std::ostream& out, std::ostream& err);
