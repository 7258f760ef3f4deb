#!/usr/bin/env bash
# Every test, the windows' included (offscreen), built with AddressSanitizer
# and UndefinedBehaviorSanitizer into build-asan/. Any finding fails the run:
# a memory error or undefined behaviour stops the test at once, and a leak
# fails it at its exit unless tests/lsan.supp names the system library that
# holds it.
#   scripts/sanitize.sh            install what is missing, build, run ctest
# Extra arguments go to ctest (e.g. -R Csv).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh

BUILD_DIR=${KALVEX_ASAN_BUILD_DIR:-build-asan}
JOBS=${KALVEX_JOBS:-$(nproc)}

install_missing
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKALVEX_SANITIZE=ON -DKALVEX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$JOBS" "$@"
