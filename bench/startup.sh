#!/usr/bin/env bash
# Start-up time and peak memory of a windowed program, under an Xvfb of
# its own, beside a yardstick program.
#
#   bench/startup.sh [-n RUNS] [-s SETTLE_MS] [-p PROBE] \
#       TITLE PROGRAM [ARG...] [--vs BASE_TITLE BASE_PROGRAM [ARG...]]
#
# Each run starts PROGRAM afresh and measures, with PROBE (startup_probe,
# built in bench/), the time from its start until its window titled TITLE
# is mapped, and its peak resident memory; SETTLE_MS (default 300) after
# the mapping the program is ended. After one warm-up run each, RUNS runs
# (default 10) of the program and of the yardstick alternate, and the script
# prints the medians, the ratio of the start-up medians and the difference
# of the memory medians. PROBE defaults to build/bench/startup_probe
# (KALVEX_BUILD_DIR names another build folder).
#
#   bench/startup.sh "Kalvex - Electronic calculations" build/shell/kalvex \
#       --vs "Minimal Qt dialog" build/bench/minimal_dialog
set -euo pipefail

usage() {
    echo "usage: $0 [-n RUNS] [-s SETTLE_MS] [-p PROBE] TITLE PROGRAM [ARG...]" \
         "[--vs BASE_TITLE BASE_PROGRAM [ARG...]]" >&2
    exit 2
}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
runs=10
settle=300
probe="${KALVEX_BUILD_DIR:-$here/../build}/bench/startup_probe"
while getopts "n:s:p:h" option; do
    case $option in
    n) runs=$OPTARG ;;
    s) settle=$OPTARG ;;
    p) probe=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))

program=()
baseline=()
while [ $# -gt 0 ] && [ "$1" != "--vs" ]; do program+=("$1"); shift; done
if [ $# -gt 0 ]; then
    shift
    baseline=("$@")
fi
[ ${#program[@]} -ge 2 ] || usage
[ ${#baseline[@]} -eq 0 ] || [ ${#baseline[@]} -ge 2 ] || usage
[ -x "$probe" ] || { echo "$0: no start-up probe at $probe (build the bench folder)" >&2; exit 2; }
command -v Xvfb > /dev/null || { echo "$0: needs Xvfb (Debian package xvfb)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2> /dev/null || true; wait "$xvfb_pid" 2> /dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# An X server of our own, on the first free display; it writes the display
# number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for ((wait = 0; wait < 200; wait++)); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2> /dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$work/display" ] || { echo "$0: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb  # whatever the caller's environment says
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run: "mapped_ms peak_rss_kib".
measure() {
    local result
    if ! result=$("$probe" --settle "$settle" "$@" 2> "$work/probe.log"); then
        echo "$0: ${2}: $(cat "$work/probe.log")" >&2
        exit 1
    fi
    sed -E 's/mapped_ms=([0-9.]+) peak_rss_kib=([0-9]+)/\1 \2/' <<< "$result"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "${program[@]}" > /dev/null  # warm-up: caches of files and fonts
[ ${#baseline[@]} -eq 0 ] || measure "${baseline[@]}" > /dev/null
: > "$work/program.txt"
: > "$work/baseline.txt"
for ((run = 0; run < runs; run++)); do
    measure "${program[@]}" >> "$work/program.txt"
    [ ${#baseline[@]} -eq 0 ] || measure "${baseline[@]}" >> "$work/baseline.txt"
done

report() {  # name file
    local ms kib
    ms=$(cut -d' ' -f1 "$2" | median)
    kib=$(cut -d' ' -f2 "$2" | median)
    awk -v name="$1" -v ms="$ms" -v kib="$kib" -v runs="$runs" 'BEGIN {
        printf "%s: start-up %.1f ms, peak RSS %.1f MiB (medians of %d runs)\n", name, ms, kib / 1024, runs
    }'
    echo "$ms $kib" > "$2.median"
}
report "${program[1]}" "$work/program.txt"
if [ ${#baseline[@]} -gt 0 ]; then
    report "${baseline[1]} (yardstick)" "$work/baseline.txt"
    read -r ms kib < "$work/program.txt.median"
    read -r base_ms base_kib < "$work/baseline.txt.median"
    awk -v a="$ms" -v b="$base_ms" -v ka="$kib" -v kb="$base_kib" 'BEGIN {
        printf "start-up ratio to the yardstick %.2f, peak RSS %+.1f MiB\n", (b > 0 ? a / b : 0), (ka - kb) / 1024
    }'
fi
