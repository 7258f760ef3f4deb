#!/usr/bin/env bash
# The layers include one way: a header that a file of a layer names with
# #include "..." must lie in that layer or in one the layer builds on. (The
# build checks the same for what the layers link: cmake/KalvexLayers.cmake.)
#   layers_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# A layer's folder (its files directly in it), then the folders its headers
# may come from.
rules=(
    "platform/resources: platform/resources"
    "platform: platform platform/resources"
    "platform/qt: platform/qt platform platform/resources"
    "numbers: numbers"
    "desk: desk platform/qt platform platform/resources framework response values numbers"
)

faults=0
for rule in "${rules[@]}"; do
    layer=${rule%%:*}
    read -r -a allowed <<<"${rule#*:}"
    for file in "$layer"/*.h "$layer"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r header; do
            # A header named by its folder from the root ("platform/afxwin.h"),
            # or by its name alone, found in one of the allowed folders.
            found=
            for folder in "${allowed[@]}"; do
                if [ -f "$folder/${header##*/}" ] && { [ "$header" = "${header##*/}" ] ||
                                                      [ "$header" = "$folder/${header##*/}" ]; }; then
                    found=$folder
                    break
                fi
            done
            if [ -z "$found" ]; then
                echo "$file includes \"$header\", which is not in ${allowed[*]}"
                faults=$((faults + 1))
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done
done

# Every project include names its folder from the tree's root
# ("platform/afxwin.h"), so that one include folder serves every target.
while IFS= read -r line; do
    echo "$line: a project include without its folder"
    faults=$((faults + 1))
done < <(git ls-files '*.cpp' '*.h' 2>/dev/null | xargs grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*"' || true)

# The Qt half of the layer is reached through its interface alone: outside
# platform/qt only the layer's own white-box tests include its other headers.
interface="afxqt.h qtstring.h"
while IFS= read -r file; do
    while IFS= read -r header; do
        name=${header##*/}
        if [ -f "platform/qt/$name" ] && [[ " $interface " != *" $name "* ]] &&
           { [ "$header" = "$name" ] || [ "$header" = "platform/qt/$name" ]; }; then
            echo "$file includes \"$header\", which is the Qt half's own (use platform/qt/afxqt.h)"
            faults=$((faults + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files '*.cpp' '*.h' 2>/dev/null | grep -v -e '^platform/qt/' -e '^tests/' ||
         find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | grep -v -e '^platform/qt/' -e '^tests/' -e '^build')

if [ "$faults" -ne 0 ]; then
    echo "$faults includes reach past their layer"
    exit 1
fi
echo "every include stays in its layer"
