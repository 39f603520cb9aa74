#!/usr/bin/env bash
# Builds both pairs of programs and packs them with a short install and
# removal text into $BUILD_ROOT/release/ZOLT-<version>.zip, one file for a
# Windows user to download: the 32-bit pair at the top, the 64-bit pair in
# x64\. Variables: BUILD_ROOT (default <repo>/build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
source scripts/build.sh
source scripts/package.sh

# One version for the zip and the sparse package: the one the program's
# resources carry. Each release needs a new one, or Windows keeps the
# package it has.
version=$(zolt_product_version)

name=ZOLT-$version
release=$BUILD_ROOT/release
stage=$release/$name
rm -rf "$stage" "$release/$name.zip"

# Windows 11's first menu: the 64-bit handler (Windows 11 has no other) and
# the signed sparse package that names it, with the certificate it is
# signed with. Setup registers the package with its own folder as the
# package's external location, so each pair gets all three.
zolt_build x86_64 "$BUILD_ROOT/x86_64" --target ZOLTMenu
menu=$release/menu
rm -rf "$menu"
zolt_make_package "$menu" "$version"
cp "$BUILD_ROOT/x86_64/bin/ZOLTMenu.dll" "$menu/"
x86_64-w64-mingw32-strip --strip-unneeded "$menu/ZOLTMenu.dll"

# Each pair stays together: Setup_ZOLT registers the ZOLT.exe beside it.
#   stage_pair <arch> <folder in the package>
stage_pair() {
    local arch=$1 into=$2
    zolt_build "$arch" "$BUILD_ROOT/$arch" --target ZOLT Setup_ZOLT
    mkdir -p "$into"
    cp "$BUILD_ROOT/$arch/bin/ZOLT.exe" "$BUILD_ROOT/$arch/bin/Setup_ZOLT.exe" "$into/"
    # Symbols help nobody on the user's machine.
    "$arch-w64-mingw32-strip" --strip-unneeded "$into/ZOLT.exe" "$into/Setup_ZOLT.exe"
    cp "$menu/ZOLTMenu.dll" "$menu/ZOLT.msix" "$menu/ZOLT.cer" "$into/"
}
stage_pair i686 "$stage"
stage_pair x86_64 "$stage/x64"
# CRLF so that every Notepad shows the lines.
sed 's/$/\r/' scripts/release-readme.txt >"$stage/README.txt"

# cmake is already there for the build; zip and python may not be.
(cd "$release" && cmake -E tar cf "$name.zip" --format=zip "$name")
rm -rf "$stage" "$menu"
echo "Release package: $release/$name.zip"
