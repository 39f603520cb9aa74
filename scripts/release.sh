#!/usr/bin/env bash
# Builds the shipped (i686) programs and packs them with a short install and
# removal text into $BUILD_ROOT/release/ZOLT-<version>.zip, one file for a
# Windows user to download. Variables: BUILD_ROOT (default <repo>/build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
source scripts/build.sh

# One version for the package: the one the program's resources carry.
version=$(sed -n 's/.*VALUE "ProductVersion", "\([0-9.]*\)".*/\1/p' folder_tool/res/zolt.rc)
[[ -n $version ]] || { echo "No ProductVersion in folder_tool/res/zolt.rc" >&2; exit 1; }

dir=$BUILD_ROOT/i686
zolt_build i686 "$dir" --target ZOLT Setup_ZOLT

name=ZOLT-$version
release=$BUILD_ROOT/release
stage=$release/$name
rm -rf "$stage" "$release/$name.zip"
mkdir -p "$stage"
cp "$dir/bin/ZOLT.exe" "$dir/bin/Setup_ZOLT.exe" "$stage/"
# Symbols help nobody on the user's machine.
i686-w64-mingw32-strip --strip-unneeded "$stage/ZOLT.exe" "$stage/Setup_ZOLT.exe"
# CRLF so that every Notepad shows the lines.
sed 's/$/\r/' scripts/release-readme.txt >"$stage/README.txt"

# cmake is already there for the build; zip and python may not be.
(cd "$release" && cmake -E tar cf "$name.zip" --format=zip "$name")
rm -rf "$stage"
echo "Release package: $release/$name.zip"
