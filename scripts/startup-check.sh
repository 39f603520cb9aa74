#!/usr/bin/env bash
# A second, independent measurement of the start-up against the bare program
# (same manifest): the fastest of 15 starts of each side, Wine's desktop kept
# up, ready told by WinEvents. Prints one row per round, with the working set.
# Usage: bash scripts/startup-check.sh [runs [rounds]] (15 runs, 3 rounds).
# Variables: BUILD_ROOT (default <repo>/build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
source scripts/build.sh

echo "== Building x86_64 in $BUILD_ROOT/x86_64" >&2
zolt_build x86_64 "$BUILD_ROOT/x86_64" --target startup_check >&2

echo "== Starting each side ${1:-15} times per round under Wine" >&2
export BUILD_DIR=$BUILD_ROOT/x86_64
xvfb-run -a -s "-screen 0 1024x768x24" \
    bash scripts/under-xvfb.sh wine "$BUILD_DIR/bin/startup_check.exe" "$@" | tr -d '\r'
