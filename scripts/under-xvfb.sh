#!/usr/bin/env bash
# Runs a command on a headless X display with one persistent wineserver for
# the build's prefix, so that each Wine program starts in a fraction of a
# second. Usage: BUILD_DIR=<build> under-xvfb.sh <command>...
# (Called through xvfb-run by test.sh, test-i686.sh and run.sh.)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p
# The server must go before Xvfb does, or Wine's processes linger.
trap 'wineserver -k 2>/dev/null || true' EXIT
# Start Wine's services now, outside any pipe: started later they would hold
# the pipe that ctest reads and the first test would hang.
wine wineboot >/dev/null 2>&1

"$@"
