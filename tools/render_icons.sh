#!/usr/bin/env bash
# Renders the pixel drawings of the icons (res/icons/NNN-16.svg, -32.svg,
# -48.svg) to the PNGs next to them, each at its own size, and the program
# icon's scalable drawing (128.svg) at 192 and 512 pixels, the sizes an
# installed web app asks for (128-192.png, 128-512.png).
# Run from anywhere, after building the render tool:
#   cmake --build build --target kalvex-render-svg
#   tools/render_icons.sh build/tools/kalvex-render-svg
# Icon 128 is drawn on its own black ground; the tree images 139, 140 and 141
# keep a transparent ground.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 PATH/TO/kalvex-render-svg" >&2
    exit 2
fi
render=$(realpath "$1")
if [ ! -x "$render" ]; then
    echo "$0: $1 is not an executable render tool" >&2
    exit 2
fi
cd "$(dirname "${BASH_SOURCE[0]}")/../res/icons"

for icon in 128 139 140 141; do
    flags=()
    [ "$icon" = 128 ] || flags=(--transparent)
    for size in 16 32 48; do
        "$render" "${flags[@]}" "$icon-$size.svg" "$icon-$size.png" "$size" "$size"
        echo "res/icons/$icon-$size.png"
    done
done
for size in 192 512; do
    "$render" 128.svg "128-$size.png" "$size" "$size"
    echo "res/icons/128-$size.png"
done
