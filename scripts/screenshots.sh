#!/usr/bin/env bash
# Remakes docs/zolt-single.png and docs/zolt-multiple.png from the real
# program under Wine and Xvfb: the e2e test program's picture driver starts
# ZOLT.exe, fills in both modes and saves each window as a bitmap.
# Variables: BUILD_ROOT (default <repo>/build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
source scripts/build.sh

export BUILD_DIR=$BUILD_ROOT/x86_64
zolt_build x86_64 "$BUILD_DIR" --target e2e_tests ZOLT

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
driver=$BUILD_DIR/bin/e2e_tests.exe
xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/under-xvfb.sh bash -c '
    ZOLT_SCREENSHOT_DIR=$(winepath -w "$1") wine "$2" \
        --gtest_also_run_disabled_tests --gtest_filter=ReadmeScreenshots.*' _ "$work" "$driver"

mkdir -p docs
for mode in single multiple; do
    convert "$work/zolt-$mode.bmp" -alpha off "docs/zolt-$mode.png"
    echo "docs/zolt-$mode.png"
done
