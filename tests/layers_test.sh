#!/usr/bin/env bash
# The layers include one way, as cmake/layers.txt says: a header that a file
# names with #include "..." lies in the file's own folder or in one that
# the folder may use. (The build checks the same of what the folders link:
# cmake/KalvexLayers.cmake.) Then each include of tests/layers_planted.txt
# is planted in a file of its folder, and must fail.
#   layers_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"

folders=()
declare -A uses=()
while read -r folder rest; do
    [[ -z $folder || $folder == \#* ]] && continue
    folder=${folder%:}
    folders+=("$folder")
    uses[$folder]=" $rest "
done <cmake/layers.txt

# REPLY: the folder of the table that holds a path, the longest that does;
# empty for none.
layer_of() {
    local folder
    REPLY=
    for folder in "${folders[@]}"; do
        if [[ $1 == "$folder"/* && ${#folder} -gt ${#REPLY} ]]; then REPLY=$folder; fi
    done
}

includes_of() {
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"
}

# One line per include of FILE that reaches past its layer, FILE's text read
# from SOURCE (FILE itself unless given). Every project include names its
# folder from the tree's root ("platform/afxwin.h"), so that one include
# folder serves every target.
faults_of() {
    local file=$1 source=${2:-$1} layer header
    layer_of "$file"
    layer=$REPLY
    if [ -z "$layer" ]; then
        echo "$file lies in no folder of cmake/layers.txt"
        return
    fi
    while IFS= read -r header; do
        if [[ $header != */* ]]; then
            echo "$file includes \"$header\": a project include without its folder"
            continue
        fi
        layer_of "$header"
        if [ -z "$REPLY" ]; then
            echo "$file includes \"$header\", which lies in no folder of cmake/layers.txt"
        elif [ "$REPLY" != "$layer" ] && [[ ${uses[$layer]} != *" $REPLY "* ]]; then
            echo "$file includes \"$header\" of $REPLY/, which $layer/ may not use"
        fi
    done < <(includes_of "$source")
}

# The tree's sources: those git knows of (untracked ones too, but not what
# .gitignore leaves out, such as the build folders), or without git every
# one outside the build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
                         sed 's|^\./||')
fi

faults=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue  # deleted, not yet committed
    while IFS= read -r fault; do faults+=("$fault"); done < <(faults_of "$file")
done

# The Qt half of the layer is reached through its interface alone: outside
# platform/qt only the layer's own white-box tests include its other headers.
interface=" afxqt.h qtstring.h "
for file in "${files[@]}"; do
    [[ -f $file && $file != platform/qt/* && $file != tests/* ]] || continue
    while IFS= read -r header; do
        if [[ $header == platform/qt/* && $interface != *" ${header#platform/qt/} "* ]]; then
            faults+=("$file includes \"$header\", which is the Qt half's own (use platform/qt/afxqt.h)")
        fi
    done < <(includes_of "$file")
done

# The planted includes, one per folder of the table: each must fail.
scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT
declare -A planted=()
while read -r folder header _; do
    [[ -z $folder || $folder == \#* ]] && continue
    planted[$folder]=1
    if [ ! -f "$header" ]; then
        faults+=("tests/layers_planted.txt: the include planted in $folder/, \"$header\", is no file of the tree")
        continue
    fi
    echo "#include \"$header\"" >"$scratch"
    if ! faults_of "$folder/planted.cpp" "$scratch" | grep -q 'may not use'; then
        faults+=("tests/layers_planted.txt: \"$header\", planted in $folder/, passes the check")
    fi
done <tests/layers_planted.txt
for folder in "${folders[@]}"; do
    [ -n "${planted[$folder]:-}" ] || faults+=("tests/layers_planted.txt plants nothing in $folder/")
done

if [ ${#faults[@]} -ne 0 ]; then
    printf '%s\n' "${faults[@]}"
    echo "${#faults[@]} faults: the includes must stay in their layers (cmake/layers.txt)"
    exit 1
fi
echo "every include stays in its layer; each of the ${#planted[@]} planted includes fails"
