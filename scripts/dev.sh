#!/usr/bin/env bash
# Kalvex on a Debian 12 machine, from a fresh clone:
#   scripts/dev.sh start   install the missing packages, build, start Kalvex
#   scripts/dev.sh test    install the missing packages, build, run every test:
#                          ctest (the unit, window, end-to-end, command-line,
#                          install, fuzz-input and Python tests), then
#                          scripts/web.sh test (the web module and page)
# Both skip what is already done and are safe to run again; KALVEX_JOBS sets
# how many jobs build and test at once (default: one per processor).
#   scripts/dev.sh deps PACKAGE...  install the missing packages and these extra
#                                   ones (scripts/package.sh names its tools so)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_DIR=${KALVEX_BUILD_DIR:-build}
JOBS=${KALVEX_JOBS:-$(nproc)}
. scripts/lib.sh

build() {
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD_DIR" -j"$JOBS"
}

case "${1:-}" in
start)
    install_missing
    build
    if [ -x "$BUILD_DIR/shell/kalvex" ]; then
        exec "$BUILD_DIR/shell/kalvex"
    fi
    exec "$BUILD_DIR/cli/kalvex-calc" --list
    ;;
test)
    install_missing
    build -DBUILD_TESTING=ON -DKALVEX_BUILD_BENCHMARKS=ON  # scripts/package.sh turns both off
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    # Both run whatever the other gives; either failing fails the command.
    status=0
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$JOBS" || status=1
    KALVEX_BUILD_DIR=$BUILD_DIR KALVEX_JOBS=$JOBS bash scripts/web.sh test || status=1
    exit $status
    ;;
deps)
    shift
    install_missing "$@"
    ;;
*)
    echo "usage: scripts/dev.sh start|test" >&2
    exit 2
    ;;
esac
