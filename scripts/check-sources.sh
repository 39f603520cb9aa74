#!/usr/bin/env bash
# Fails when a source file differs from its clang-format layout. Called by
# test.sh before anything is built; the layers are checked after the build
# (check-layers.sh), from what the compiler really included.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
