# Sourced by the other scripts: configures and builds one architecture.
#   zolt_build <arch> <build dir> [cmake --build arguments...]
# <arch> is i686 or x86_64 (the name of the toolchain file in cmake/).

zolt_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_ROOT=${BUILD_ROOT:-$zolt_repo/build}

zolt_build() {
    local arch=$1 dir=$2
    shift 2
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        cmake -S "$zolt_repo" -B "$dir" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$zolt_repo/cmake/toolchain-$arch.cmake" >/dev/null
    fi
    cmake --build "$dir" -j 2 "$@"
}

# Fails when a built program or DLL (the menu handler) needs a DLL that
# Windows does not have (the runtime libraries must be linked in statically),
# or when a slot of its delay-import table does not lead to the stub that
# loads the DLL.
zolt_check_imports() {
    local dir=$1 exe bad=0
    for exe in "$dir"/bin/*.exe "$dir"/bin/*.dll; do
        [[ -e $exe ]] || continue
        if x86_64-w64-mingw32-objdump -p "$exe" | grep -iE 'DLL Name: (lib|.*mingw)'; then
            echo "$exe needs a DLL that Windows does not ship" >&2
            bad=1
        fi
    done
    python3 "$zolt_repo/scripts/check-delay-imports.py" "$dir"/bin/*.exe $(compgen -G "$dir/bin/*.dll") || bad=1
    return $bad
}
