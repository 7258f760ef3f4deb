#!/usr/bin/env bash
# The Debian packages of Kalvex, from a fresh clone:
#   scripts/package.sh                 build them into build/: kalvex_VERSION_ARCH.deb
#                                      and, with the Python module, python3-kalvex_...
#   scripts/package.sh --install-test  build them, check them with lintian (any error
#                                      or warning fails), install them with apt-get,
#                                      try the installed programs and module, and
#                                      remove them again
# The install test needs root (or sudo). It runs the window under a private
# Xvfb on a display number of its own, so it needs no display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_DIR=${KALVEX_BUILD_DIR:-build}
APP_ID=io.github.kalvex.Kalvex
# Beyond what scripts/dev.sh installs for building and testing: dpkg-shlibdeps
# and file, which CPack uses to find the package's dependencies, lintian, and an
# X server and a key sender for trying the installed window.
PACKAGE_TOOLS=(dpkg-dev file lintian xvfb xdotool)

install_test=no
case "${1:-}" in
"") ;;
--install-test) install_test=yes ;;
*)
    echo "usage: scripts/package.sh [--install-test]" >&2
    exit 2
    ;;
esac

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

fail() {
    echo "package.sh: $*" >&2
    exit 1
}

build_package() {
    bash scripts/dev.sh deps "${PACKAGE_TOOLS[@]}"
    # The package needs the programs only: no tests, no benchmarks.
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DKALVEX_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$BUILD_DIR" -j"${KALVEX_JOBS:-$(nproc)}"
    rm -f "$BUILD_DIR"/kalvex_*.deb "$BUILD_DIR"/python3-kalvex_*.deb
    (cd "$BUILD_DIR" && cpack -G DEB)
    DEB=$(single_deb kalvex)
    PACKAGES=(kalvex)
    DEBS=("$DEB")
    if python_configured; then
        PYTHON_DEB=$(single_deb python3-kalvex)
        PACKAGES+=(python3-kalvex)
        DEBS+=("$PYTHON_DEB")
    fi
    for deb in "${DEBS[@]}"; do
        echo "$deb: $(stat -c %s "$deb") bytes, Depends: $(dpkg-deb --field "$deb" Depends)"
    done
}

# The one package NAME_*.deb that cpack made.
single_deb() {
    local debs=("$BUILD_DIR/$1"_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fail "cpack made no single $1_*.deb"
    fi
    echo "${debs[0]}"
}

# --- install test -----------------------------------------------------------

scratch=""
xvfb_pid=""
kalvex_pid=""
installed=no

# Ends what the install test started and removes the package; runs on every
# way out, so a failed check leaves the machine as clean as a passed one.
clean_up() {
    if [ -n "$kalvex_pid" ]; then kill "$kalvex_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    kalvex_pid=""
    xvfb_pid=""
    if [ "$installed" = yes ]; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -qq "${PACKAGES[@]}"
        installed=no
    fi
    if [ -n "$scratch" ]; then rm -rf "$scratch"; fi
    scratch=""
}

# Debian's checks of the packages themselves; informational notes are shown too.
check_lintian() {
    local status=0
    lintian --allow-root --display-info --fail-on error,warning "${DEBS[@]}" || status=$?
    [ "$status" -eq 0 ] || fail "lintian finds errors or warnings in ${DEBS[*]} (above), status $status"
    echo "lintian: no error and no warning in ${DEBS[*]}"
}

# The installed kalvex-calc names every form that the one just built does
# (whose registry holds them all), and calculates.
check_calc() {
    local list built result
    list=$(/usr/bin/kalvex-calc --list)
    built=$("$BUILD_DIR/cli/kalvex-calc" --list)
    [ -n "$list" ] && [ "$list" = "$built" ] \
        || fail "installed kalvex-calc --list ($(printf '%s\n' "$list" | wc -l) lines) is not $BUILD_DIR/cli/kalvex-calc --list ($(printf '%s\n' "$built" | wc -l) lines)"
    result=$(/usr/bin/kalvex-calc 142 D=1 l=2 N=10)
    [ "$result" = "L = 246.740111875937" ] \
        || fail "installed kalvex-calc 142 D=1 l=2 N=10 printed: $result"
    echo "installed kalvex-calc: --list names the $(printf '%s\n' "$list" | wc -l) forms of the build, form 142 answers as expected"
}

check_desktop_entry() {
    local entry=/usr/share/applications/$APP_ID.desktop exec_line program resolved icon
    [ -f "$entry" ] || fail "the package installs no $entry"
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    program=${exec_line%% *}
    resolved=$(PATH=/usr/local/bin:/usr/bin:/bin command -v "$program") \
        || fail "the desktop entry's Exec=$exec_line finds no program"
    [ "$(realpath "$resolved")" = /usr/bin/kalvex ] \
        || fail "the desktop entry's Exec=$exec_line runs $resolved, not /usr/bin/kalvex"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] \
        || fail "the desktop entry's Icon=$icon is not in the hicolor theme"
    echo "installed desktop entry: Exec=$exec_line runs /usr/bin/kalvex, Icon=$icon is installed"
}

# Starts the installed window under a private Xvfb, presses Escape and expects
# the program to end with status 0.
check_window() {
    local display window status=0 i
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
        [ -s "$scratch/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
        sleep 0.1
    done
    [ -s "$scratch/display" ] || fail "Xvfb named no display within 10 s"
    display=:$(head -n 1 "$scratch/display")
    export DISPLAY=$display

    XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb /usr/bin/kalvex >"$scratch/kalvex.log" 2>&1 &
    kalvex_pid=$!
    window=""
    for ((i = 0; i < 200; i++)); do
        window=$(xdotool search --onlyvisible --pid "$kalvex_pid" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        kill -0 "$kalvex_pid" 2>/dev/null \
            || fail "installed kalvex ended before showing a window: $(cat "$scratch/kalvex.log")"
        sleep 0.1
    done
    [ -n "$window" ] || fail "installed kalvex showed no window within 20 s: $(cat "$scratch/kalvex.log")"
    xdotool windowfocus --sync "$window" key Escape
    for ((i = 0; i < 100; i++)); do
        kill -0 "$kalvex_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$kalvex_pid" 2>/dev/null && fail "installed kalvex still runs 10 s after Escape"
    wait "$kalvex_pid" || status=$?
    kalvex_pid=""
    [ "$status" -eq 0 ] || fail "installed kalvex ended with status $status after Escape"
    echo "installed kalvex: showed its window on $display and ended with status 0 on Escape"
}

gui_configured() {
    grep -q '^KALVEX_BUILD_GUI:BOOL=ON$' "$BUILD_DIR/CMakeCache.txt"
}

python_configured() {
    grep -q '^KALVEX_BUILD_PYTHON:BOOL=ON$' "$BUILD_DIR/CMakeCache.txt"
}

# The installed module, in Debian's Python from a folder of no checkout: a
# form's text, a row of arrays, and its files byte-compiled on installation.
check_python() {
    local result
    result=$(cd "$scratch" && /usr/bin/python3 -c '
import kalvex
print(kalvex.__file__)
print(kalvex.calculate(142, D=1, l=2, N=10).texts["L"])
print(list(kalvex.calculate_many(142, D=1, l=[1, 2], N=10, texts=True)["texts"]["L"]))
')
    [ "$result" = $'/usr/lib/python3/dist-packages/kalvex/__init__.py\n246.740111875937\n[\'986.960447503747\', \'246.740111875937\']' ] \
        || fail "the installed module answered: $result"
    compgen -G "/usr/lib/python3/dist-packages/kalvex/__pycache__/__init__.*.pyc" >/dev/null \
        || fail "the installed module was not byte-compiled on installation"
    echo "installed Python module: imports from /usr/lib/python3/dist-packages and answers as expected"
}

run_install_test() {
    scratch=$(mktemp -d)
    trap clean_up EXIT
    local debs=() deb package
    for deb in "${DEBS[@]}"; do debs+=("$(realpath "$deb")"); done
    check_lintian
    installed=yes
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${debs[@]}"
    check_calc
    if python_configured; then
        check_python
    else
        echo "this build has no Python module (KALVEX_BUILD_PYTHON=OFF): its checks not run"
    fi
    if gui_configured; then
        [ -x /usr/bin/kalvex ] || fail "the package has no /usr/bin/kalvex although the build has the window program on"
        check_desktop_entry
        check_window
    else
        echo "this build has no window program (KALVEX_BUILD_GUI=OFF): window checks not run"
    fi
    clean_up
    trap - EXIT
    for package in "${PACKAGES[@]}"; do
        if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            fail "$package is still installed after apt-get remove"
        fi
    done
    if [ -e /usr/lib/python3/dist-packages/kalvex ]; then
        fail "/usr/lib/python3/dist-packages/kalvex is left after apt-get remove"
    fi
    echo "install test passed; the packages are removed again"
}

build_package
[ "$install_test" = no ] || run_install_test
