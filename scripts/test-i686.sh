#!/usr/bin/env bash
# Builds the shipped i686 programs with their tests and runs the whole suite
# (unit, window, end-to-end) under 32-bit Wine, headless.
#
# This machine's kernel does not run 32-bit code, so 32-bit Wine runs in an
# i386 Debian 12 folder in which every 32-bit program is translated by a
# static qemu-i386 10 (from Debian 13; bookworm's 7.2 spends about a minute
# of CPU on each Wine process start). The folder and qemu are made once and
# kept in $BUILD_ROOT/i386; the build lands in $BUILD_ROOT/i686. Everything
# the run mounts or registers is undone when it ends, however it ends.
# Variables: BUILD_ROOT (default <repo>/build). Arguments go to ctest.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh debootstrap
source scripts/build.sh
source scripts/debian-mirror.sh

cache=$BUILD_ROOT/i386
root=$cache/root
qemu=$cache/qemu-i386
mkdir -p "$cache"

# Both the folder and qemu come from the Debian mirror that the machine's own
# apt uses; it is looked up only when one of them has to be made.
machine_mirror() {
    debian_mirror bookworm || {
        echo "No Debian bookworm entry with main in this machine's apt sources" >&2
        exit 1
    }
}
# One run at a time: the folder, its mounts and the build are shared.
exec {lock}>"$cache/lock"
flock "$lock"

# --- Leaving the machine as it was ------------------------------------------

mounted=()   # mount points, in the order they were made
binfmt=/proc/sys/fs/binfmt_misc
binfmt_entry=
binfmt_mounted=

mount_in_root() {   # mount_in_root <mount arguments...> <point inside the root>
    local point=$root${*: -1}
    mkdir -p "$point"
    mount "${@:1:$#-1}" "$point"
    mounted+=("$point")
}

# Every process whose root is the folder: Wine's servers and anything a test
# left running. Found by their root, ended by their ids.
end_processes_in_root() {
    local signal pid pids
    for signal in TERM KILL; do
        pids=()
        for pid in /proc/[0-9]*; do
            [[ $(readlink "$pid/root" 2>/dev/null) == "$root" ]] && pids+=("${pid#/proc/}")
        done
        ((${#pids[@]})) || return 0
        kill -"$signal" "${pids[@]}" 2>/dev/null || true
        sleep 1
    done
}

unmount() {
    umount "$1" 2>/dev/null || umount -l "$1" || echo "Could not unmount $1" >&2
}

unmount_all() {
    local index
    for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
        unmount "${mounted[index]}"
    done
    mounted=()
}

clean_up() {
    end_processes_in_root
    unmount_all
    if [[ -n $binfmt_entry && -e $binfmt/$binfmt_entry ]]; then
        echo -1 >"$binfmt/$binfmt_entry"
    fi
    if [[ -n $binfmt_mounted ]]; then
        unmount "$binfmt"
    fi
}
trap clean_up EXIT

# A run that was killed outright could not clean up: its mounts (deepest
# first) and its kernel entry go now.
end_processes_in_root
{ grep -o " $root/[^ ]*" /proc/mounts || true; } | sort -r | while read -r point; do unmount "$point"; done
for entry in "$binfmt"/zolt-i386-*; do
    [[ -e $entry && ! -e /proc/${entry##*-} ]] && echo -1 >"$entry"
done

# Removing the folder while something is mounted in it would remove what is mounted.
remove_root() {
    if grep -q " $root/" /proc/mounts; then
        echo "Something is still mounted in $root; not removing it" >&2
        exit 1
    fi
    rm -rf "$root"
}

# --- qemu-i386 10 from Debian 13, through an apt configuration of its own -----

if [[ ! -x $qemu ]]; then
    echo "== Fetching qemu-i386 from Debian 13 (once)"
    mirror=$(machine_mirror)
    apt_dir=$cache/trixie-apt
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/parts" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main" \
        >"$apt_dir/sources.list"
    # Sources, preferences, lists, package cache and status are all its own:
    # the machine's apt never sees trixie.
    apt_options=(
        -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/parts"
        -o Dir::Etc::PreferencesParts="$apt_dir/parts" -o Dir::State="$apt_dir/state"
        -o Dir::State::status=/dev/null -o Dir::Cache="$apt_dir/cache"
        -o APT::Sandbox::User=root
    )
    apt-get "${apt_options[@]}" update >/dev/null
    (cd "$apt_dir" && apt-get "${apt_options[@]}" download qemu-user >/dev/null)
    dpkg-deb -x "$apt_dir"/qemu-user_*.deb "$apt_dir/unpacked"
    cp "$apt_dir/unpacked/usr/bin/qemu-i386" "$qemu.new"
    rm -rf "$apt_dir"
    mv "$qemu.new" "$qemu"
fi

# --- Every i386 program through qemu, inside the folder too (flag F) ----------

if [[ ! -e $binfmt/register ]]; then
    mount -t binfmt_misc binfmt_misc "$binfmt"
    binfmt_mounted=1
fi
binfmt_entry=zolt-i386-$$
i386_magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
i386_mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
echo ":$binfmt_entry:M::$i386_magic:$i386_mask:$qemu:F" >"$binfmt/register"

# --- The i386 Debian 12 folder with 32-bit Wine --------------------------------

chroot_packages=(
    wine wine32 fonts-wine fonts-vlgothic locales cmake
    libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3
)
if [[ ! -f $root/.zolt-ready ]]; then
    echo "== Making the i386 Debian 12 folder $root (once)"
    mirror=$(machine_mirror)
    remove_root
    debootstrap --arch=i386 --variant=minbase bookworm "$root" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        { tail -20 "$cache/debootstrap.log" >&2; exit 1; }
    mount_in_root -t proc proc /proc
    mount_in_root --bind /dev /dev
    chroot "$root" /usr/bin/env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${chroot_packages[@]}" >"$cache/packages.log" 2>&1 ||
        { tail -20 "$cache/packages.log" >&2; exit 1; }
    sed -i 's/^# *ja_JP.UTF-8 UTF-8/ja_JP.UTF-8 UTF-8/' "$root/etc/locale.gen"
    chroot "$root" locale-gen >/dev/null
    chroot "$root" apt-get clean
    end_processes_in_root
    unmount_all
    touch "$root/.zolt-ready"
fi

# --- Build and run ------------------------------------------------------------

echo "== Building i686 with its tests in $BUILD_ROOT/i686"
# Translated, a test takes many times as long as it does natively (a Wine
# process start alone takes a second or more), so its time limit is tripled.
cmake -S "$zolt_repo" -B "$BUILD_ROOT/i686" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$zolt_repo/cmake/toolchain-i686.cmake" \
    -DZOLT_BUILD_TESTS=ON -DZOLT_TEST_TIME_SCALE=3 >/dev/null
zolt_build i686 "$BUILD_ROOT/i686"
zolt_check_imports "$BUILD_ROOT/i686"

mount_in_root -t proc proc /proc
mount_in_root -t sysfs sysfs /sys
mount_in_root --bind /dev /dev
mount_in_root --bind /dev/pts /dev/pts
mount_in_root --bind /dev/shm /dev/shm
# Xvfb's socket and xvfb-run's authority file.
mount_in_root --bind /tmp /tmp
# The sources, scripts and build at the same paths as outside, so that the
# paths that cmake wrote into the test files hold inside.
mount_in_root --bind "$zolt_repo" "$zolt_repo"
if [[ $BUILD_ROOT != "$zolt_repo"/* ]]; then
    mount_in_root --bind "$BUILD_ROOT" "$BUILD_ROOT"
fi

echo "== Running the tests under 32-bit Wine"
# Xvfb runs outside and adds DISPLAY and XAUTHORITY; nothing else of this
# shell's environment reaches the folder.
env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root BUILD_DIR="$BUILD_ROOT/i686" \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    chroot "$root" bash "$zolt_repo/scripts/under-xvfb.sh" \
    ctest --test-dir "$BUILD_ROOT/i686" --output-on-failure "$@"
