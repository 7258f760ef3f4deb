#!/usr/bin/env bash
# kalvex-calc --csv peak memory for one large record, against the record's
# size: a field of SIZE megabytes in a row of the header's width (answered),
# a line of SIZE megabytes of commas (refused at its third field) and a
# stray opening quote followed by SIZE megabytes (a field to the end).
#
#   bench/csv_record_memory.sh [-s MEGABYTES] KALVEX_CALC
#
# Prints, per record, the peak resident memory (GNU time's %M) and its ratio
# to the record's size. A reader that holds a record in proportion to its
# length shows a small ratio for the long field and almost nothing for the
# commas.
set -eu  # no pipefail: kalvex-calc may stop reading early, on purpose

usage() {
    echo "usage: $0 [-s MEGABYTES] KALVEX_CALC" >&2
    exit 2
}

megabytes=100
while getopts "s:h" option; do
    case $option in
    s) megabytes=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] && [ -x "$1" ] || usage
calc=$1
bytes=$((megabytes * 1000000))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

repeat() { head -c "$1" /dev/zero | tr '\0' "$2"; }

# measure NAME: standard input to kalvex-calc 145 --csv, answer discarded.
measure() {
    /usr/bin/time -f '%M' -o "$work/peak" "$calc" 145 --csv >/dev/null 2>"$work/err" || true
    local peak_kib
    peak_kib=$(tail -n 1 "$work/peak")
    awk -v name="$1" -v kib="$peak_kib" -v bytes="$bytes" 'BEGIN {
        printf "%-34s peak %8.1f MB  (%.2f x the record)\n", name ":", kib * 1024 / 1e6, kib * 1024 / bytes }'
}

echo "records of $megabytes MB:"
{ printf 'R,XL\n2,100.'; repeat "$bytes" 0; printf '\n'; } | measure "a long field, answered"
{ printf 'XL,R\n'; repeat "$bytes" ','; printf '\n'; } | measure "a line of commas, refused"
{ printf 'XL,R\n"'; repeat "$bytes" 5; } | measure "a stray quote to the end"
