#!/bin/sh
# Installs the build tree into a scratch DESTDIR with prefix /usr and checks
# that exactly the expected files arrive, in working order.
#   install_test.sh CMAKE BUILD_DIR SCRATCH_DIR EXPECTED_PATH...
# Each EXPECTED_PATH is relative to DESTDIR, e.g. usr/bin/kalvex-calc.
set -eu
cmake=$1
build=$2
scratch=$3
shift 3

rm -rf "$scratch"
mkdir -p "$scratch"
destdir=$scratch/root
DESTDIR=$destdir "$cmake" --install "$build" --prefix /usr >"$scratch/install.log"

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

printf '%s\n' "$@" | LC_ALL=C sort >"$scratch/expected"
(cd "$destdir" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/installed"
if ! diff -u "$scratch/expected" "$scratch/installed" >"$scratch/diff"; then
    fail "installed files differ from the expected ones (- expected, + installed):"
    cat "$scratch/diff"
fi

# The width and height a PNG's header gives, as WIDTHxHEIGHT.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{
        printf "%dx%d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4,
                          (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

for path in "$@"; do
    file=$destdir/$path
    [ -f "$file" ] || continue
    case $path in
    usr/bin/*)
        [ -x "$file" ] || fail "$path is not executable"
        ;;
    usr/share/man/*.gz)
        gzip -t "$file" || fail "$path is no valid gzip file"
        ;;
    usr/share/icons/hicolor/*/apps/*.png)
        size=${path#usr/share/icons/hicolor/}
        size=${size%%/*}
        actual=$(png_size "$file")
        [ "$actual" = "$size" ] || fail "$path is $actual pixels, not $size"
        ;;
    esac
done

calc=$destdir/usr/bin/kalvex-calc
if [ -x "$calc" ]; then
    result=$("$calc" 142 D=1 l=2 N=10) || fail "installed kalvex-calc failed"
    [ "$result" = "L = 246.740111875937" ] \
        || fail "installed kalvex-calc 142 D=1 l=2 N=10 printed '$result'"
fi

[ "$failed" -eq 0 ] && echo "installed exactly the $# expected files"
exit "$failed"
