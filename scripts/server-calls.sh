#!/usr/bin/env bash
# Counts the calls that ZOLT.exe and BareWindow.exe make into Wine's server
# from their start until their message loop first waits (their main thread's
# first get_message). Under Wine nearly every window, DC, property or style
# that a start-up touches is such a call, and each waits for the server, so
# the count follows the start-up time; unlike time, it is the same in every
# run. Usage: bash scripts/server-calls.sh [folder with other builds of both]
# Variables: BUILD_ROOT (default <repo>/build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
source scripts/build.sh

export BUILD_DIR=$BUILD_ROOT/x86_64
zolt_build x86_64 "$BUILD_DIR" --target ZOLT BareWindow >&2
bin=${1:-$BUILD_DIR/bin}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The trace of a program started with +server comes out on the standard error
# of the server and of the program (both are kept); after a few seconds, long
# after the program has started waiting for messages, Wine stops.
trace() {
    local log=$1
    shift
    xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/under-xvfb.sh bash -c '
        log=$1; shift
        wineserver -k; wineserver -w
        wineserver -p 2>>"$log"
        wine wineboot >/dev/null 2>&1
        # Keeps Wine'"'"'s desktop up, as the benchmark does, so that the
        # program does not start it.
        wine notepad >/dev/null 2>&1 &
        sleep 3
        WINEDEBUG=+server wine "$@" >/dev/null 2>>"$log" &
        sleep 5
        wineserver -k' _ "$log" "$@" >/dev/null 2>&1 || true
}

# Calls of the program's first thread (the first in the trace: threads and
# programs it starts come later) up to and including its first get_message,
# by name, and their total.
count() {
    awk '
        !tid && $1 ~ /^[0-9a-f]+:$/ { tid = $1 }
        tid && $1 == tid && $2 ~ /^[a-z_]+\($/ {
            name = substr($2, 1, length($2) - 1); calls[name]++; total++
            if (name == "get_message") exit
        }
        END { for (name in calls) printf "%6d %s\n", calls[name], name; printf "%6d total\n", total }
    ' "$1"
}

echo "| Program | Calls into the server to its message loop |"
echo "|---|---|"
for program in ZOLT BareWindow; do
    args=()
    [[ $program == ZOLT ]] && args=('C:\windows')
    trace "$work/$program.log" "$bin/$program.exe" "${args[@]}"
    count "$work/$program.log" | sort -rn > "$work/$program.counts"
    echo "| $program.exe | $(awk '$2 == "total" {print $1}' "$work/$program.counts") |"
done
if [[ -n ${ZOLT_BENCH_RAW:-} ]]; then
    for program in ZOLT BareWindow; do
        echo "$program.exe, by request:"
        cat "$work/$program.counts"
    done
fi
