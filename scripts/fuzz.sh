#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz natively with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs each in turn for the
# given number of seconds (default 60), starting from its seed corpus in
# tests/fuzz/corpus/<target>. Fails on the first finding; the input that
# caused it is kept in $BUILD_ROOT/fuzz/findings.
# Usage: bash scripts/fuzz.sh [seconds]. Variables: BUILD_ROOT (default <repo>/build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
repo=$PWD
build=${BUILD_ROOT:-$repo/build}/fuzz

sudo=()
[[ $EUID -eq 0 ]] || sudo=(sudo)
installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true) == "install ok installed" ]]; }
install() {
    local missing=() package
    for package in "$@"; do installed "$package" || missing+=("$package"); done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
install clang cmake ninja-build
# libFuzzer and the sanitizers' run-time libraries come with the compiler-rt
# package of clang's own version.
clang_major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
install "libclang-rt-$clang_major-dev"

if [[ ! -f $build/CMakeCache.txt ]]; then
    CXX=clang++ cmake -S tests/fuzz -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -j 2

mkdir -p "$build/findings"
for target in "$build"/*_fuzz; do
    name=$(basename "$target")
    seeds=$repo/tests/fuzz/corpus/${name%_fuzz}
    work=$build/corpus/$name
    log=$build/$name.log
    mkdir -p "$work"
    # New inputs go to the first folder, so the seeds in the repository stay as they are.
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/findings/$name-" "$work" "$seeds" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "$name: finding (input kept in $build/findings, whole log in $log)" >&2
        exit 1
    fi
    echo "$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n 1), no finding"
done
