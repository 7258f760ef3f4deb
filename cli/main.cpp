/*
 * Connects KalvexCalc to the process: its arguments, a ByteSource reading file descriptor 0, the
 * standard streams and the exit status.
 */
#include "cli/kalvex_calc.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <string_view>
#include <vector>

namespace {

class StandardInput : public ByteSource {
public:
    std::size_t Read(char* buffer, std::size_t capacity) override {
        for (;;) {
            const ssize_t count = ::read(STDIN_FILENO, buffer, capacity);
            if (count >= 0) return static_cast<std::size_t>(count);
            // A read interrupted by a signal has delivered nothing and is repeated; a count of 0
            // is returned as the end of input.
            if (errno != EINTR) throw ByteSourceError(std::strerror(errno));
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        std::vector<std::string_view> args(argv + 1, argv + argc);
        StandardInput in;
        return KalvexCalc(args, in, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "kalvex-calc: out of memory\n";
        return 2;
    }
}
