#!/usr/bin/env bash
# Installs the cross compilers, Wine, Xvfb and the rest of what the build and
# the tests need on Debian 12, and any packages named as arguments. Does
# nothing when all of it is already there.
set -euo pipefail

packages=(
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
    cmake ninja-build googletest clang-format python3 openssl osslsigncode
    wine wine64 fonts-wine
    xvfb xauth fonts-vlgothic locales imagemagick
    libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done

sudo=()
[[ $EUID -eq 0 ]] || sudo=(sudo)

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The sparse package is signed and verified by osslsigncode 2.9 or later:
# earlier ones sort the central directory of a package wrongly. Debian 12
# ships an older one and has 2.9 in its backports suite.
osslsigncode_version=$(osslsigncode --version 2>/dev/null | sed -n '1s/^osslsigncode \([0-9][0-9.]*\).*/\1/p')
if ! printf '%s\n' 2.9 "${osslsigncode_version:-0}" | sort -V -C; then
    backports="$(. /etc/os-release && echo "$VERSION_CODENAME")-backports"
    if apt-cache policy 2>/dev/null | grep -q " $backports/"; then
        echo "Installing osslsigncode from $backports"
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends -t "$backports" osslsigncode
    else
        echo "osslsigncode ${osslsigncode_version:-(none)} is older than 2.9: enable the $backports suite" >&2
        exit 1
    fi
fi

# Wine takes the user's language from LANG: the tests run in Japanese, and a
# part of them again in English and in German (a language that ZOLT has no
# table for). Without the locale generated, Wine cannot convert file names
# that are not ASCII, and takes any language it cannot set for US English.
# Existing locales are kept, so a program running meanwhile never finds its
# locale gone.
generate=0
for locale in ja_JP en_US de_DE; do
    if ! locale -a 2>/dev/null | grep -qi "^$locale\.utf-\?8\$"; then
        echo "Generating the $locale.UTF-8 locale"
        "${sudo[@]}" sed -i "s/^# *$locale.UTF-8 UTF-8/$locale.UTF-8 UTF-8/" /etc/locale.gen
        generate=1
    fi
done
if ((generate)); then
    "${sudo[@]}" locale-gen --keep-existing
fi
