#!/usr/bin/env bash
# The mirror that scripts/test-i686.sh takes from the machine's apt sources,
# against made-up sources of each shape; and the script itself parses.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$repo/scripts/debian-mirror.sh"
bash -n "$repo/scripts/test-i686.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect <what> <expected mirror, empty for none>, with the sources already in $work/apt
expect() {
    local what=$1 expected=$2 found status=0
    found=$(debian_mirror bookworm "$work/apt") || status=$?
    if [[ $found != "$expected" ]] || { [[ -z $expected ]] && ((status == 0)); }; then
        echo "FAIL: $what: got '$found' (status $status), expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}

fresh() {
    rm -rf "$work/apt"
    mkdir -p "$work/apt/sources.list.d"
}

fresh
cat >"$work/apt/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# https://archive-snapshot.invalid/debian
URIs: https://security-mirror.invalid/debian-security
Suites: bookworm-security
Components: main

Types: deb deb-src
URIs: https://mirror-a.invalid/debian/ https://mirror-b.invalid/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
expect "deb822, the security archive first, the first of two URIs" https://mirror-a.invalid/debian

fresh
cat >"$work/apt/sources.list.d/a-disabled.sources" <<'SOURCES'
types: deb
uris: https://mirror-off.invalid/debian
suites: bookworm
components: main
enabled: no
SOURCES
cat >"$work/apt/sources.list.d/b-folded.sources" <<'SOURCES'
Types: deb
URIs:
 https://mirror-folded.invalid/debian
Suites: bookworm
Components:
 main
SOURCES
expect "deb822, a disabled entry, then fields folded onto the next line" https://mirror-folded.invalid/debian

fresh
cat >"$work/apt/sources.list" <<'SOURCES'
# deb https://mirror-commented.invalid/debian bookworm main
deb-src https://mirror-src.invalid/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/other.gpg] https://packages.invalid/debian bookworm stable
deb [ arch=amd64 ] https://mirror-c.invalid/debian bookworm main # a comment
SOURCES
expect "one-line entries: comments, sources, another archive, then options with spaces" \
    https://mirror-c.invalid/debian

fresh
echo "deb https://mirror-d.invalid/debian bookworm main" >"$work/apt/sources.list.d/debian.list"
cat >"$work/apt/sources.list.d/a-other.list.disabled" <<'SOURCES'
deb https://mirror-other.invalid/debian bookworm main
SOURCES
expect "a list in sources.list.d, a file apt skips by its name" https://mirror-d.invalid/debian

fresh
echo "deb https://mirror-e.invalid/debian trixie main" >"$work/apt/sources.list"
expect "no entry for the suite" ""

fresh
expect "no sources at all" ""

if ((failures)); then
    exit 1
fi
echo "debian_mirror: every case passed"
