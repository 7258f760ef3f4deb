#!/usr/bin/env bash
# The fuzz targets of fuzz/, built with clang into build-fuzz/ and run side
# by side, the cores (KALVEX_JOBS, or every one) shared among them:
#   scripts/fuzz.sh            every target for 60 seconds
#   scripts/fuzz.sh SECONDS    every target for SECONDS, e.g. 3600 for a long run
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
JOBS=${KALVEX_JOBS:-$(nproc)}
TARGETS=(text_to_number number_to_text csv reading response)

install_missing clang libclang-rt-dev
cmake -S . -B "$BUILD_DIR" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKALVEX_FUZZ=ON -DKALVEX_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DKALVEX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
findings=$BUILD_DIR/findings
mkdir -p "$findings"

# One target for the time given, on `workers` cores (more than one run as
# libFuzzer's -fork workers, which share the target's corpus), in place of
# the background shell that runs this.
fuzz_target() {
    local target=$1 workers=$2
    local corpus=$BUILD_DIR/corpus/$target
    mkdir -p "$corpus"
    local options=(-max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 -timeout=30
                   -rss_limit_mb=2048 -artifact_prefix="$findings/$target-")
    [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
    [ "$workers" -gt 1 ] && options+=(-fork="$workers")
    exec "$BUILD_DIR/fuzz/${target}_fuzz" "${options[@]}" "$corpus" "fuzz/corpus/$target" \
        >"$BUILD_DIR/$target.log" 2>&1
}

# Every target at once; a stopped run stops them too.
pids=()
trap '[ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null' EXIT
count=${#TARGETS[@]}
for i in "${!TARGETS[@]}"; do
    workers=$((JOBS / count + (i < JOBS % count ? 1 : 0)))
    fuzz_target "${TARGETS[$i]}" $((workers > 0 ? workers : 1)) &
    pids+=($!)
done

passed=0 failed=0
for i in "${!TARGETS[@]}"; do
    target=${TARGETS[$i]}
    log=$BUILD_DIR/$target.log
    if wait "${pids[$i]}"; then
        # The final statistics, or in -fork mode the last status line.
        executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        [ -n "$executions" ] || executions=$(sed -n 's/^#\([0-9]*\):.*/\1/p' "$log" | tail -n 1)
        echo "$target: ${executions:-?} executions in ${SECONDS_PER_TARGET} s, no finding"
        passed=$((passed + 1))
    else
        echo "$target: FINDING (the input is in $findings/; the report follows)"
        tail -n 60 "$log"
        failed=$((failed + 1))
    fi
done
pids=()
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
