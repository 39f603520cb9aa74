#!/usr/bin/env bash
# Builds both pairs of programs and packs them with a short install and
# removal text into $BUILD_ROOT/release/ZOLT-<version>.zip, one file for a
# Windows user to download: the 32-bit pair at the top, the 64-bit pair in
# x64\. Variables: BUILD_ROOT (default <repo>/build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
source scripts/build.sh

# One version for the package: the one the program's resources carry.
version=$(sed -n 's/.*VALUE "ProductVersion", "\([0-9.]*\)".*/\1/p' folder_tool/res/zolt.rc)
[[ -n $version ]] || { echo "No ProductVersion in folder_tool/res/zolt.rc" >&2; exit 1; }

name=ZOLT-$version
release=$BUILD_ROOT/release
stage=$release/$name
rm -rf "$stage" "$release/$name.zip"

# Each pair stays together: Setup_ZOLT registers the ZOLT.exe beside it.
#   stage_pair <arch> <folder in the package>
stage_pair() {
    local arch=$1 into=$2
    zolt_build "$arch" "$BUILD_ROOT/$arch" --target ZOLT Setup_ZOLT
    mkdir -p "$into"
    cp "$BUILD_ROOT/$arch/bin/ZOLT.exe" "$BUILD_ROOT/$arch/bin/Setup_ZOLT.exe" "$into/"
    # Symbols help nobody on the user's machine.
    "$arch-w64-mingw32-strip" --strip-unneeded "$into/ZOLT.exe" "$into/Setup_ZOLT.exe"
}
stage_pair i686 "$stage"
stage_pair x86_64 "$stage/x64"
# CRLF so that every Notepad shows the lines.
sed 's/$/\r/' scripts/release-readme.txt >"$stage/README.txt"

# cmake is already there for the build; zip and python may not be.
(cd "$release" && cmake -E tar cf "$name.zip" --format=zip "$name")
rm -rf "$stage"
echo "Release package: $release/$name.zip"
