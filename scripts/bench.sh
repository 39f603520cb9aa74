#!/usr/bin/env bash
# Installs what is missing, builds both targets, runs the benchmark headless
# under Wine and prints its table, followed by the sizes of the shipped
# programs. Usage: bash scripts/bench.sh [pairs [startup|breakdown|folders|drops|typing|hook|menu]]
# (7 pairs per figure by default; a group name runs only those figures).
# Variables: BUILD_ROOT (default <repo>/build); ZOLT_BENCH_RAW=1 also prints
# each pair's times; ZOLT_BENCH_SMALL_DROP=1 runs only the drop of 10,000 items.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
source scripts/build.sh

echo "== Building i686 (shipped build) in $BUILD_ROOT/i686" >&2
zolt_build i686 "$BUILD_ROOT/i686" --target ZOLT Setup_ZOLT >&2
echo "== Building x86_64 (benchmark build) in $BUILD_ROOT/x86_64" >&2
zolt_build x86_64 "$BUILD_ROOT/x86_64" --target zolt_bench >&2
zolt_check_imports "$BUILD_ROOT/i686" >&2

echo "== Running the benchmark under Wine (a few minutes)" >&2
export BUILD_DIR=$BUILD_ROOT/x86_64
xvfb-run -a -s "-screen 0 1024x768x24" \
    bash scripts/under-xvfb.sh wine "$BUILD_DIR/bin/zolt_bench.exe" "$@" | tr -d '\r'

# The shipped programs: size on disk and every DLL they import.
for exe in ZOLT Setup_ZOLT; do
    file=$BUILD_ROOT/i686/bin/$exe.exe
    size=$(stat -c %s "$file")
    dlls=$(i686-w64-mingw32-objdump -p "$file" | sed -n 's/.*DLL Name: //p' | sort -f | paste -sd ' ')
    met=no
    ((size <= 600 * 1024)) && met=yes
    echo "| Size of the shipped i686 $exe.exe (imports: $dlls) | $((size / 1024)) KB | | | <= 600 KB | $met |"
done

# The menu handler, built for 64-bit Windows alone, as the release ships it.
file=$BUILD_ROOT/x86_64/bin/ZOLTMenu.dll
size=$(stat -c %s "$file")
dlls=$(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/.*DLL Name: //p' | sort -f | paste -sd ' ')
met=no
((size <= 150 * 1024)) && met=yes
echo "| Size of the shipped x86_64 ZOLTMenu.dll (imports: $dlls) | $((size / 1024)) KB | | | <= 150 KB | $met |"
