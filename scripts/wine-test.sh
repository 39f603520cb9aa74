#!/usr/bin/env bash
# The emulator through which ctest runs each test program under Wine.
# Wine now and then fails to start a program at all: it ends at once with an
# error code and has written nothing (a test program always writes its first
# line). Only that case gets one more run; any other failure stands as it is,
# so a flaky test shows.
set -uo pipefail

output=$(mktemp)
trap 'rm -f "$output"' EXIT
# A file, not a pipe: a Wine process left behind must not hold up the run.
wine "$@" >"$output" 2>&1
status=$?
if ((status != 0)) && [[ ! -s $output ]]; then
    echo "wine-test.sh: the program did not start (exit $status, no output); starting it once more" >&2
    wine "$@"
    exit $?
fi
cat "$output"
exit $status
