#!/usr/bin/env bash
# Installs what is missing, builds ZOLT.exe (x86_64) and starts it under Wine
# on the folder given, or on a demo folder it makes. Without a display it runs
# headless, saves a screenshot and says where.
# Usage: bash scripts/run.sh [folder]    Variables: BUILD_ROOT (default <repo>/build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
source scripts/build.sh

export BUILD_DIR=$BUILD_ROOT/x86_64
zolt_build x86_64 "$BUILD_DIR" --target ZOLT

folder=${1:-$BUILD_ROOT/demo/デモ}
if [[ $# -eq 0 ]]; then
    mkdir -p "$folder"
fi
folder=$(realpath "$folder")
zolt=$BUILD_DIR/bin/ZOLT.exe

if [[ -n ${DISPLAY:-} ]]; then
    source scripts/wine-env.sh
    wine "$zolt" "$(winepath -w "$folder")"
else
    export ZOLT_EXE=$zolt ZOLT_FOLDER=$folder ZOLT_SCREENSHOT=$BUILD_ROOT/screenshot.png
    xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/under-xvfb.sh bash scripts/screenshot.sh
    echo "Screenshot of ZOLT saved to $ZOLT_SCREENSHOT"
fi
