#!/usr/bin/env bash
# Pictures of Kalvex at three screen scales:
#   scripts/screenshots.sh OUTDIR
# writes, for each QT_SCALE_FACTOR of 1, 1.5 and 2 (SCALE below):
#   OUTDIR/main-SCALEx.png       the main window, a topic opened in its tree
#   OUTDIR/form-142-SCALEx.png   the coil inductance form
#   OUTDIR/form-179-SCALEx.png   an L-C bandfilter form, calculated
# and at scale 1 only (it is as large as the offscreen screen allows):
#   OUTDIR/response-189-1x.png   the response window of an L-C bandpass
#   OUTDIR/response-189-built.png   the same built with standard parts, with tolerances
# and at scale 1 only, on a screen wide enough for both side by side:
#   OUTDIR/standard-values-179.png   the bandfilter with the standard values of C1
# and the README's Python example, drawn by matplotlib:
#   OUTDIR/python-response-189.png   the bandpass's curve from the Python module
# from the built tree (KALVEX_BUILD_DIR, default build/), with its tools:
#   build/tools/kalvex-shot browse OUT.png        the main window
#   build/tools/kalvex-look render FORM OUT.png   one form
# The README's pictures are OUTDIR=docs/screenshots.
# Each picture must be the one at scale 1 enlarged by the scale, give or take
# a pixel or two of rounding; anything else fails loudly.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: scripts/screenshots.sh OUTDIR" >&2
    exit 2
fi
mkdir -p "$1"
out=$(realpath "$1")
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_DIR=${KALVEX_BUILD_DIR:-build}
look=$BUILD_DIR/tools/kalvex-look
shot=$BUILD_DIR/tools/kalvex-shot
for tool in "$look" "$shot"; do
    if [ ! -x "$tool" ]; then
        echo "screenshots.sh: $tool is missing; build it first (cmake --build $BUILD_DIR)" >&2
        exit 1
    fi
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

SCALES=(1 1.5 2)
SUBJECTS=(main 142 179)

fail() {
    echo "screenshots.sh: $*" >&2
    exit 1
}

# Width and height from a PNG's header, as "WIDTH HEIGHT".
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] \
        || fail "$1 is no PNG file"
    od -An -tu1 -j16 -N8 "$1" | awk '{
        print (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

# True when ACTUAL is within 2 pixels of BASE times SCALE.
scaled_from() {
    awk -v actual="$1" -v base="$2" -v scale="$3" \
        'BEGIN { d = actual - base * scale; exit !(d >= -2 && d <= 2) }'
}

for subject in "${SUBJECTS[@]}"; do
    name=main
    [ "$subject" = main ] || name=form-$subject
    base_width="" base_height=""
    for scale in "${SCALES[@]}"; do
        file=$out/$name-${scale}x.png
        rm -f "$file"
        case $subject in
        main) QT_SCALE_FACTOR=$scale "$shot" browse "$file" ;;
        179) QT_SCALE_FACTOR=$scale "$look" render 179 "$file" --frame --inputs fc=1000 fl=800 Z=50 ;;
        *) QT_SCALE_FACTOR=$scale "$look" render "$subject" "$file" --frame ;;
        esac >/dev/null 2>&1 || fail "the picture of $subject failed at scale $scale"
        [ -s "$file" ] || fail "kalvex-look render $subject wrote no $file"
        size=$(png_size "$file")
        width=${size% *}
        height=${size#* }
        if [ -z "$base_width" ]; then
            base_width=$width
            base_height=$height
        elif ! scaled_from "$width" "$base_width" "$scale" \
            || ! scaled_from "$height" "$base_height" "$scale"; then
            fail "$file is ${width}x$height, not ${base_width}x$base_height times $scale"
        fi
        echo "$file: ${width}x$height"
    done
done

file=$out/response-189-1x.png
rm -f "$file"
"$look" render 189 "$file" --frame --response --inputs fc=10000 fl=8000 Z=50 >/dev/null 2>&1 \
    || fail "the picture of the response window failed"
size=$(png_size "$file")
echo "$file: ${size% *}x${size#* }"

# The same bandpass built with standard parts, its tolerance band and
# marks' spread over 200 Monte Carlo circuits.
file=$out/response-189-built.png
rm -f "$file"
"$look" render 189 "$file" --frame --response --inputs fc=10000 fl=8000 Z=50 --set built=1 \
    --set tolerance-l=10 --set tolerance-c=5 --set monte-carlo=200 >/dev/null 2>&1 \
    || fail "the picture of the built response failed"
size=$(png_size "$file")
echo "$file: ${size% *}x${size#* }"

# The standard-values window beside the calculated bandfilter; Qt's offscreen
# screen (800 x 600) is too narrow for both, so it gets a wider one.
screen=$(realpath tools/wide-screen.json)
file=$out/standard-values-179.png
rm -f "$file"
QT_QPA_PLATFORM=offscreen:configfile=$screen "$look" render 179 "$file" --frame \
    --inputs fc=10000 fl=9000 Z=50 --standard-values C1 >/dev/null 2>&1 \
    || fail "the picture of the standard values failed"
[ -s "$file" ] || fail "kalvex-look wrote no $file"
size=$(png_size "$file")
[ "${size% *}" -gt 700 ] || fail "$file is ${size% *} px wide: the window is not beside the form"
echo "$file: ${size% *}x${size#* }"

# The Python module's example (python/examples/response_plot.py) on the
# package the build assembles, with Debian's Python and matplotlib.
file=$out/python-response-189.png
rm -f "$file"
[ -f "$BUILD_DIR/python/kalvex/__init__.py" ] \
    || fail "$BUILD_DIR/python/kalvex is missing; build it first (cmake --build $BUILD_DIR)"
PYTHONPATH=$BUILD_DIR/python /usr/bin/python3 python/examples/response_plot.py "$file" >/dev/null 2>&1 \
    || fail "the Python module's plot failed"
size=$(png_size "$file")
echo "$file: ${size% *}x${size#* }"
