// The error of a bad call, shared by the command-line tools.
#pragma once

#include <string>

// A bad call: the tool writes one line "TOOL: MESSAGE" to standard error
// and ends with status 2.
struct UsageError {
    std::string message;
};
