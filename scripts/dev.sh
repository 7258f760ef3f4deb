#!/usr/bin/env bash
# Kalvex on a Debian 12 machine, from a fresh clone:
#   scripts/dev.sh start   install the missing packages, build, start Kalvex
#   scripts/dev.sh test    install the missing packages, build, run every test
# Both skip what is already done and are safe to run again.
#   scripts/dev.sh deps PACKAGE...  install the missing packages and these extra
#                                   ones (scripts/package.sh names its tools so)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_DIR=${KALVEX_BUILD_DIR:-build}
PACKAGES=(g++ make cmake pkg-config qt6-base-dev qt6-svg-dev fonts-liberation
          libgtest-dev libgmock-dev libbenchmark-dev)
PACKAGES+=(desktop-file-utils appstream groff-base)  # validators of the data/ files

install_missing() {
    local missing=() package
    for package in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD_DIR" -j"$(nproc)"
}

case "${1:-}" in
start)
    install_missing
    build
    if [ -x "$BUILD_DIR/shell/kalvex" ]; then
        exec "$BUILD_DIR/shell/kalvex"
    fi
    exec "$BUILD_DIR/cli/kalvex-calc" --list
    ;;
test)
    install_missing
    build
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
    ;;
deps)
    shift
    install_missing "$@"
    ;;
*)
    echo "usage: scripts/dev.sh start|test" >&2
    exit 2
    ;;
esac
