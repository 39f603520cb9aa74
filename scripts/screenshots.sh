#!/usr/bin/env bash
# Remakes docs/zolt-single.png, docs/zolt-multiple.png, docs/zolt-patterns.png,
# docs/zolt-selection.png and docs/setup-english.png from the real programs
# under Wine and Xvfb: the e2e test program's picture driver starts ZOLT.exe,
# fills in both modes and a name with patterns and saves each window as a
# bitmap, does the same with the window that the command for selected items
# opens, then, in English,
# starts Setup_ZOLT.exe as a user without administrator rights and saves its
# window.
# Variables: BUILD_ROOT (default <repo>/build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
source scripts/build.sh

export BUILD_DIR=$BUILD_ROOT/x86_64
zolt_build x86_64 "$BUILD_DIR" --target e2e_tests ZOLT Setup_ZOLT

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
driver=$BUILD_DIR/bin/e2e_tests.exe
xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/under-xvfb.sh bash -c '
    set -e
    export ZOLT_SCREENSHOT_DIR=$(winepath -w "$1")
    wine "$2" --gtest_also_run_disabled_tests \
        --gtest_filter=ReadmeScreenshots.DISABLED_BothModes:ReadmeScreenshots.DISABLED_Patterns:ReadmeScreenshots.DISABLED_SelectedItems
    LANG=en_US.UTF-8 wine "$2" --gtest_also_run_disabled_tests \
        --gtest_filter=ReadmeScreenshots.DISABLED_EnglishSetupWindow' _ "$work" "$driver"

mkdir -p docs
for picture in zolt-single zolt-multiple zolt-patterns zolt-selection setup-english; do
    convert "$work/$picture.bmp" -alpha off "docs/$picture.png"
    echo "docs/$picture.png"
done
