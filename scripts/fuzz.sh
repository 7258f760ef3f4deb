#!/usr/bin/env bash
# The fuzz targets of fuzz/, built with clang into build-fuzz/ and run one
# after the other:
#   scripts/fuzz.sh            each target for 60 seconds
#   scripts/fuzz.sh SECONDS    each target for SECONDS, e.g. 3600 for a long run
# Each target grows its own corpus in build-fuzz/corpus/TARGET, which later
# runs go on from; the seeds in fuzz/corpus/TARGET are read, never written.
# A finding (a failed check, a crash, a sanitizer report, a leak, an input
# that takes over 30 seconds or 2 GB) stops its target, is kept in
# build-fuzz/findings/ and fails the run; the other targets still run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/lib.sh

SECONDS_PER_TARGET=${1:-60}
case "$SECONDS_PER_TARGET" in
'' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac
BUILD_DIR=${KALVEX_FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${KALVEX_JOBS:-4}
TARGETS=(text_to_number number_to_text csv reading response)

install_missing clang libclang-rt-dev
cmake -S . -B "$BUILD_DIR" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKALVEX_FUZZ=ON -DKALVEX_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DKALVEX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
passed=0 failed=0
for target in "${TARGETS[@]}"; do
    corpus=$BUILD_DIR/corpus/$target
    findings=$BUILD_DIR/findings
    log=$BUILD_DIR/$target.log
    mkdir -p "$corpus" "$findings"
    options=(-max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 -timeout=30
             -rss_limit_mb=2048 -artifact_prefix="$findings/$target-")
    [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
    if "$BUILD_DIR/fuzz/${target}_fuzz" "${options[@]}" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "$target: ${executions:-?} executions in ${SECONDS_PER_TARGET} s, no finding"
        passed=$((passed + 1))
    else
        echo "$target: FINDING (the input is in $findings/; the report follows)"
        tail -n 60 "$log"
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
