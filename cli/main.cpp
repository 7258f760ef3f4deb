#include "cli/kalvex_calc.h"
#include "cli/standard_input.h"

#include <iostream>
#include <new>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    // Apart from C stdio, std::cout hands what it holds to write(2) whole,
    // going on after a partial write or an interrupted one.
    std::ios::sync_with_stdio(false);
    StandardInput in;
    int status = 2;
    try {
        std::vector<std::string_view> args(argv + 1, argv + argc);
        status = KalvexCalc(args, in, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "kalvex-calc: out of memory\n";
    }
    // A run that a signal stopped ends by it, once all it answered is written.
    if (const int signal = in.StopSignal()) {
        std::cout.flush();
        EndBySignal(signal);
    }
    return status;
}
