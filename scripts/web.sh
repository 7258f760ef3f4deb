#!/usr/bin/env bash
# The web edition, from a fresh clone:
#   scripts/web.sh build         install what is missing, build the module with
#                                emscripten and assemble the page in build-web/web/site
#   scripts/web.sh serve [PORT]  build, then serve the page at http://127.0.0.1:PORT/
#                                (8000 unless given)
#   scripts/web.sh test          build (and the native kalvex-calc), check the page's
#                                code with eslint and its layout with prettier, then
#                                test the module in node and the page in headless
#                                Chromium, both against kalvex-calc, with axe-core
#                                in every window at three sizes and Lighthouse
#                                (100 in accessibility, best practices and SEO)
#   scripts/web.sh bench [RUNS]  build, then measure sizes, start and Calculate
#                                in headless Chromium (web/bench/README.md)
#   scripts/web.sh screenshots [DIR]  build, then draw the README's pictures of the
#                                page at desktop and phone width (docs/screenshots)
# Each skips what is already done and is safe to run again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

WEB_BUILD_DIR=${KALVEX_WEB_BUILD_DIR:-build-web}
BUILD_DIR=${KALVEX_BUILD_DIR:-build}
JOBS=${KALVEX_JOBS:-$(nproc)}
. scripts/lib.sh

# emscripten and the acorn its optimizer needs; Debian's Chromium for the
# browser tests; node and npm for the page's tools and tests, from Debian
# unless a node with its npm is there already.
WEB_PACKAGES=(emscripten node-acorn chromium)
command -v node >/dev/null || WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null || WEB_PACKAGES+=(npm)
# emscripten 3.1.6 finds acorn only here. Debian's emscripten brings its
# system libraries built, in its own cache (/usr/share/emscripten/cache), so
# nothing is built on first use; from an empty cache they would take about a
# minute more and 22 MB.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

build_web() {
    install_missing "${WEB_PACKAGES[@]}"
    emcmake cmake -S . -B "$WEB_BUILD_DIR" -DCMAKE_BUILD_TYPE=MinSizeRel -DKALVEX_BUILD_GUI=OFF \
        -DKALVEX_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$WEB_BUILD_DIR" -j"$JOBS" --target kalvex-site
}

# The test and benchmark tools (puppeteer-core, axe-core, Lighthouse, eslint
# and prettier, as pinned in the lockfile), installed again when the lockfile
# changes; they drive Debian's Chromium and download no browser.
node_modules() {
    if [ ! -f web/node_modules/.package-lock.json ] ||
       [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
        (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    fi
}

# kalvex-calc, which the tests hold the page against; the native build is
# configured only if it is not yet.
build_native_calc() {
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$BUILD_DIR" -j"$JOBS" --target kalvex-calc
}

case "${1:-}" in
build)
    build_web
    ;;
serve)
    build_web
    exec node web/tools/serve.mjs "$WEB_BUILD_DIR/web/site" "${2:-8000}"
    ;;
test)
    install_missing "${WEB_PACKAGES[@]}"
    build_native_calc
    build_web
    node_modules
    export KALVEX_BUILD_DIR=$BUILD_DIR KALVEX_WEB_BUILD_DIR=$WEB_BUILD_DIR
    status=0
    echo "== eslint and prettier"
    (cd web && node_modules/.bin/eslint . && node_modules/.bin/prettier --check --log-level=warn .) || status=1
    for suite in web/tests/*.test.mjs; do
        echo "== $suite"
        node "$suite" || status=1
    done
    exit $status
    ;;
bench)
    build_web
    node_modules
    export KALVEX_WEB_BUILD_DIR=$WEB_BUILD_DIR
    exec node web/bench/page_bench.mjs "${@:2}"
    ;;
screenshots)
    build_web
    node_modules
    export KALVEX_WEB_BUILD_DIR=$WEB_BUILD_DIR
    exec node web/tools/screenshots.mjs "${2:-docs/screenshots}"
    ;;
*)
    echo "usage: scripts/web.sh build|serve [PORT]|test|bench [RUNS]|screenshots [DIR]" >&2
    exit 2
    ;;
esac
