#!/usr/bin/env bash
# kalvex-calc --csv under a memory limit (ulimit -v, a gigabyte of address
# space) on records that a reader holding a whole record would not survive:
# each ends with the rows before the fault answered and, where it fails, one
# line "kalvex-calc: ..." and status 2; never a crash or a lost row.
#   memory_limit_test.sh KALVEX_CALC
# (Not run under AddressSanitizer, whose shadow memory needs more address
# space than any such limit leaves.)
set -uo pipefail
shopt -s lastpipe  # run_limited, last in its pipeline, sets $status here

calc=$1
limit_kib=1000000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# COUNT bytes of the character CHAR.
repeat() { head -c "$1" /dev/zero | tr '\0' "$2"; }

# Runs kalvex-calc 145 --csv on standard input under the limit; its answer
# goes to $scratch/out, its messages to $scratch/err, its status to $status.
run_limited() {
    (ulimit -v "$limit_kib" && exec "$calc" 145 --csv) >"$scratch/out" 2>"$scratch/err"
    status=$?
}

fail() {
    echo "FAIL: $case_name: $*"
    failures=$((failures + 1))
}

# Expects the status, the whole answer and the message.
expect() {
    local status_wanted=$1 out_wanted=$2 err_wanted=$3 before=$failures
    [ "$status" -eq "$status_wanted" ] || fail "status $status, not $status_wanted"
    [ "$(cat "$scratch/out")" = "$out_wanted" ] || fail "answered: $(head -c 300 "$scratch/out")"
    [ "$(cat "$scratch/err")" = "$err_wanted" ] || fail "said: $(head -c 300 "$scratch/err")"
    [ "$failures" -ne "$before" ] || echo "ok: $case_name"
}

answered='XL,R,Q,warning
1,2,0.5,
3,4,0.75,'

case_name="a line of fifty megabytes of commas"
{ printf 'XL,R\n1,2\n3,4\n'; repeat 50000000 ','; printf '\n5,6\n'; } | run_limited
expect 2 "$answered" "kalvex-calc: line 4: expected 2 fields, found more"

case_name="a record with a 300 MB field beyond its last column"
{ printf 'XL,R\n1,2\n3,4\n5,6,'; repeat 300000000 7; printf '\n7,8\n'; } | run_limited
expect 2 "$answered" "kalvex-calc: line 4: expected 2 fields, found more"

case_name="a stray opening quote that swallows two gigabytes"
{ printf 'XL,R\n1,2\n3,4\n"5,6\n'; yes '7,8' | head -c 2000000000; } | run_limited
expect 2 "$answered" "kalvex-calc: line 4: out of memory"

# A long field in a row of the header's width is answered, byte for byte,
# when it fits: a record takes memory in proportion to its length.
case_name="a 200 MB field in a row of its width"
{ printf 'R,XL\n2,1\n2,100.'; repeat 200000000 0; printf '\n4,8\n'; } | run_limited
if [ "$status" -ne 0 ] || [ -s "$scratch/err" ]; then
    fail "status $status: $(head -c 300 "$scratch/err")"
elif ! cmp -s "$scratch/out" <(printf 'R,XL,Q,warning\n2,1,0.5,\n2,100.'; repeat 200000000 0; printf ',50.,\n4,8,2.,\n'); then
    fail "the answer differs: $(head -c 100 "$scratch/out")"
else
    echo "ok: $case_name"
fi

# One that does not fit ends in a message, with the rows before it kept.
case_name="a 300 MB field in a row of its width"
{ printf 'R,XL\n2,1\n2,100.'; repeat 300000000 0; printf '\n4,8\n'; } | run_limited
if [ "$status" -eq 0 ]; then
    if cmp -s "$scratch/out" <(printf 'R,XL,Q,warning\n2,1,0.5,\n2,100.'; repeat 300000000 0; printf ',50.,\n4,8,2.,\n'); then
        echo "ok: $case_name (answered)"
    else
        fail "status 0, but the answer differs: $(head -c 100 "$scratch/out")"
    fi
else
    expect 2 "$(printf 'R,XL,Q,warning\n2,1,0.5,')" "kalvex-calc: line 3: out of memory"
fi

[ "$failures" -eq 0 ]
