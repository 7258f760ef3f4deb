#!/bin/sh
# kalvex-look sets options of form 189's response window as a person types
# them (built with standard parts, tolerances, a Monte Carlo sample), at the
# window's usual size and at its minimum, and exports its chart: the CSV is
# byte for byte what kalvex-calc response writes with the same options, and
# the SVG draws the legend of the built curve, the ideal one and the bands,
# and the spread of the marks.
#   look_response_options_test.sh KALVEX_LOOK KALVEX_CALC OUT_PREFIX
set -eu
look=$1
calc=$2
out=$3
fail() { echo "FAIL: $1" >&2; exit 1; }
set -- --response --inputs fc=1e4 fl=8e3 Z=50 --set built=1 --set series-c=E6 \
    --set tolerance-l=10 --set tolerance-c=5% --set monte-carlo=40 --set q-l=80
"$look" render 189 "$out.png" "$@" --export "$out.csv" | grep -q "png (7[0-9][0-9] x [4-6][0-9][0-9] px)" ||
    fail "the window at its usual size"
"$calc" response 189 fc=1e4 fl=8e3 Z=50 --built --series C=E6 --tolerance L=10%,C=5% \
    --monte-carlo 40 --q-l 80 >"$out-calc.csv"
cmp "$out.csv" "$out-calc.csv" || fail "the window's CSV differs from kalvex-calc's"
head -1 "$out.csv" | grep -qx 'frequency,dB,degrees,group delay,corner_min_db,corner_max_db,mc_min_db,mc_p5_db,mc_p95_db,mc_max_db' ||
    fail "no band columns"
"$look" render 189 "$out-minimum.png" "$@" --minimum --export "$out-minimum.svg" >/dev/null
for text in '>Built (L E12, C E6), Q 80<' '>Ideal<' '>Corners<' '>Monte Carlo<' ' kHz to ' \
    'L-C bandpass, source and load of 50 Ω'; do
    grep -qF "$text" "$out-minimum.svg" || fail "no text $text in the SVG"
done
echo "ok: $out.png $out-minimum.png"
