#!/usr/bin/env bash
# kalvex-calc --csv throughput, in rows per second, for a coil form (142,
# one result) and a band form (179, six results).
#
#   bench/csv_throughput.sh [-n ROWS] [-r RUNS] [-l LIMIT] KALVEX_CALC [BASELINE_KALVEX_CALC]
#
# Writes a file of ROWS rows (default 1000000) of differing inputs per form
# into a temporary folder, checks that KALVEX_CALC answers every row, then
# times RUNS runs (default 5) of `KALVEX_CALC FORM --csv < file > /dev/null`
# and prints the median. With LIMIT (build/bench/csv_limit: the same rows
# with std::from_chars, the formula and std::to_chars, nothing else) and
# with a second program (an older build, say) the runs of all of them
# alternate, and the script prints the ratio of kalvex-calc's median time to
# the limit's and its throughput ratio to the older build. Timings on a
# shared machine are noisy: compare ratios from one run of the script.
set -euo pipefail

usage() {
    echo "usage: $0 [-n ROWS] [-r RUNS] KALVEX_CALC [BASELINE_KALVEX_CALC]" >&2
    exit 2
}

rows=1000000
runs=5
limit=""
while getopts "n:r:l:h" option; do
    case $option in
    n) rows=$OPTARG ;;
    r) runs=$OPTARG ;;
    l) limit=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] && [ $# -le 2 ] || usage
programs=("$@")
labels=("" " (baseline)")
limit_index=-1
if [ -n "$limit" ]; then
    limit_index=${#programs[@]}
    programs+=("$limit")
    labels[limit_index]=" (limit program)"
fi
for program in "${programs[@]}"; do
    [ -x "$program" ] || { echo "$0: $program is no program" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Form 142: D, l (cm) and N windings. Form 179: centre frequency fc, a lower
# border frequency fl below it and an impedance Z, so that no row warns.
awk -v rows="$rows" 'BEGIN {
    srand(142); print "D,l,N"
    for (i = 0; i < rows; i++)
        printf "%.6g,%.6g,%d\n", 0.1 + rand() * 10, 0.5 + rand() * 20, 1 + int(rand() * 500)
}' > "$work/142.csv"
awk -v rows="$rows" 'BEGIN {
    srand(179); print "fc,fl,Z"
    for (i = 0; i < rows; i++) {
        fc = 1000 * 10 ^ (rand() * 4)
        printf "%.6g,%.6g,%.4g\n", fc, fc * (0.1 + rand() * 0.85), 10 + rand() * 590
    }
}' > "$work/179.csv"

now_ns() { date +%s%N; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for form in 142 179; do
    input="$work/$form.csv"
    # Every row answered, and nothing on standard error.
    for program in "${programs[@]}"; do
        "$program" "$form" --csv < "$input" > "$work/out.csv" 2> "$work/err.txt"
        lines=$(wc -l < "$work/out.csv")
        if [ "$lines" -ne $((rows + 1)) ] || [ -s "$work/err.txt" ]; then
            echo "$0: $program $form --csv answered $((lines - 1)) of $rows rows" >&2
            cat "$work/err.txt" >&2
            exit 1
        fi
    done
    rm -f "$work/out.csv"

    declare -A seconds=()
    for ((run = 0; run < runs; run++)); do
        for index in "${!programs[@]}"; do
            start=$(now_ns)
            "${programs[$index]}" "$form" --csv < "$input" > /dev/null
            end=$(now_ns)
            seconds[$index]+="$(awk -v ns=$((end - start)) 'BEGIN { printf "%.6f", ns / 1e9 }') "
        done
    done
    medians=()
    for index in "${!programs[@]}"; do
        median_s=$(tr ' ' '\n' <<< "${seconds[$index]}" | sed '/^$/d' | median)
        medians+=("$median_s")
        label=${labels[$index]}
        awk -v form="$form" -v s="$median_s" -v rows="$rows" -v runs="$runs" -v label="$label" 'BEGIN {
            printf "form %s%s: %d rows in %.3f s (median of %d), %.0f rows/s\n",
                   form, label, rows, s, runs, (s > 0 ? rows / s : 0)
        }'
    done
    if [ "$limit_index" -ge 0 ]; then
        awk -v form="$form" -v a="${medians[0]}" -v b="${medians[$limit_index]}" 'BEGIN {
            printf "form %s: time ratio to the limit program %.2f\n", form, (b > 0 ? a / b : 0)
        }'
    fi
    if [ $# -eq 2 ]; then
        awk -v form="$form" -v a="${medians[0]}" -v b="${medians[1]}" 'BEGIN {
            printf "form %s: throughput ratio to baseline %.2f\n", form, (a > 0 ? b / a : 0)
        }'
    fi
    unset seconds
done
