#!/usr/bin/env bash
# Inside under-xvfb.sh: starts $ZOLT_EXE on $ZOLT_FOLDER, waits until the
# screen shows its window and stays still, and saves it to $ZOLT_SCREENSHOT.
set -euo pipefail

shot() { import -window root "$1" 2>/dev/null; }
same() { [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shot "$work/empty.png"

wine "$ZOLT_EXE" "$(winepath -w "$ZOLT_FOLDER")" >/dev/null 2>&1 &
program=$!

# The window is up when the screen differs from the empty desktop and has
# stopped changing; give up after about 30 s and keep what is there.
previous=$work/empty.png
for ((i = 0; i < 60; i++)); do
    sleep 0.5
    shot "$work/now.png"
    if ! same "$work/now.png" "$work/empty.png" && same "$work/now.png" "$previous"; then
        break
    fi
    cp "$work/now.png" "$work/previous.png"
    previous=$work/previous.png
done
mkdir -p "$(dirname "$ZOLT_SCREENSHOT")"
cp "$work/now.png" "$ZOLT_SCREENSHOT"
kill "$program" 2>/dev/null || true
