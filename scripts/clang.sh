#!/usr/bin/env bash
# Every test again, the windows' included (offscreen), built with clang into
# build-clang/ (scripts/dev.sh builds with g++): another compiler folds
# constants, warns and optimises in its own way. CI runs it.
#   scripts/clang.sh            install what is missing, build, run ctest
# Extra arguments go to ctest (e.g. -R Csv).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh

BUILD_DIR=${KALVEX_CLANG_BUILD_DIR:-build-clang}
JOBS=${KALVEX_JOBS:-$(nproc)}

install_missing clang
cmake -S . -B "$BUILD_DIR" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$JOBS" "$@"
