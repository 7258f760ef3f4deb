#!/bin/sh
# kalvex-look exports form 189's response chart as the window's "Export
# SVG..." writes it, offscreen: every text names a list of faces that ends
# in sans-serif (no lone "MS Sans Serif", which other viewers draw in a
# serif face), and each label is one text run ("50 Ω" is not split where
# the script changes).
#   look_response_svg_test.sh KALVEX_LOOK OUT_PREFIX
set -eu
look=$1
out=$2
"$look" render 189 "$out.png" --response --inputs fc=1e4 fl=8e3 Z=50 --export "$out.svg" >/dev/null
svg=$out.svg
fail() { echo "FAIL: $1" >&2; exit 1; }
families="font-family=\"'MS Sans Serif', 'Liberation Sans', Arial, Helvetica, 'DejaVu Sans', sans-serif\""
grep -qF "$families" "$svg" || fail "no font fallback list"
if grep -o 'font-family="[^"]*"' "$svg" | grep -vqF "$families"; then
    fail "a font-family without the fallback list: $(grep -o 'font-family="[^"]*"' "$svg" | grep -vF "$families" | head -1)"
fi
grep -qF '>L-C bandpass, source and load of 50 Ω</tspan></text>' "$svg" || fail "the title is not one text run"
grep -qF '>Ω<' "$svg" && fail "Ω is a text run of its own"
for label in '10 kHz' '0 dB' '180°' 'Magnitude' 'Phase' 'Upper borderfrequency</tspan><tspan' '12.5 kHz'; do
    grep -qF "$label" "$svg" || fail "no text $label"
done
echo "ok: $svg"
