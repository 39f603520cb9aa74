#!/usr/bin/env bash
# Fails when a source file differs from its clang-format layout or includes
# from a layer above its own. Called by test.sh before anything is built.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

# folder: the include patterns that its files must not use
declare -A forbidden=(
    [classlib/text]='"classlib/(system|ui)/|<windows\.h>|"(desktop_util|components|folder_tool|setup_tool)/'
    [classlib/system]='"classlib/ui/|"(desktop_util|components|folder_tool|setup_tool)/'
    [classlib/ui]='"(desktop_util|components|folder_tool|setup_tool)/'
    [desktop_util]='"(components|folder_tool|setup_tool)/'
    [components]='"(desktop_util|folder_tool|setup_tool)/'
    [setup_tool]='"(desktop_util|components|folder_tool)/'
    [folder_tool]='"setup_tool/'
)
bad=0
for folder in "${!forbidden[@]}"; do
    if grep -nE "^#include (${forbidden[$folder]})" $(git ls-files "$folder/*.cpp" "$folder/*.h"); then
        echo "^ includes from a layer above $folder" >&2
        bad=1
    fi
done
exit $bad
