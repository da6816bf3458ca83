#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the tree on Debian 13 as a newcomer meets it: a minimal trixie system
# (debootstrap --variant=minbase, from the archive apt uses here) gets a copy of the tree (every
# file git knows or would add, with uncommitted changes), and runs the README's two commands in it
# as root: ./play.sh --version, then ./test.sh --package (its packages installed first, so that
# the tests run without the network). Afterwards a normal user must find every package in place. Prints one line with the result and the times; the full output goes to
# build/debian13.log.
# Needs root (debootstrap, chroot, mounts). The bootstrapped tree and the downloaded packages are
# kept between runs in $GLOW_CACHE_DIR, by default ~/.cache/glowolamacz (outside the checkout);
# every run starts from the untouched bootstrapped tree. The bootstrap is redone after 30 days.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
log=$top/build/debian13.log
suite=trixie

if [ "$(id -u)" -ne 0 ]; then
    echo "debian13: needs root (debootstrap, chroot and mounts)" >&2
    exit 1
fi
tools/install-deps.sh --debian13

# The first URI of apt's sources whose path ends in the given word (debian, debian-security).
AptUri() {
    {
        grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{ for (i = 2; i <= NF; i++) print $i }'
        grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
            awk '{ for (i = 2; i <= NF; i++) if ($i ~ /^[a-z+]+:\/\//) { print $i; break } }'
    } | grep -E "/$1/?\$" | head -1 || true
}
mirror=$(AptUri debian)
mirror=${mirror:-http://deb.debian.org/debian}
security=$(AptUri debian-security)

cache=${GLOW_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/glowolamacz}
mkdir -p "$cache/debian13-debs/partial" "$top/build"
minbase=$cache/debian13-minbase.tar
work=$(mktemp -d "${TMPDIR:-/tmp}/glow-debian13.XXXXXX")
root=$work/root
mounted=()

# Whatever happens: end what the tests left running inside the tree (a sound server, a virtual
# X server), then unmount in reverse order, then remove the tree.
CleanUp() {
    local pid target i
    for pid in /proc/[0-9]*; do
        target=$(readlink "$pid/root" 2>/dev/null || true)
        if [ "$target" = "$root" ]; then kill -KILL "${pid#/proc/}" 2>/dev/null || true; fi
    done
    sleep 1
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount --lazy "${mounted[i]}"
    done
    # Only delete when nothing is mounted below the tree any more.
    if ! grep -qF " $work/" /proc/self/mounts; then rm -rf "$work"; fi
}
trap CleanUp EXIT
trap 'exit 130' INT TERM

Minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

bootstrap_note="cached"
started=$(date +%s)
if [ ! -f "$minbase" ] || [ -n "$(find "$minbase" -mtime +30)" ]; then
    bootstrap_note="new"
    mkdir "$work/bootstrap"
    echo "== debootstrap --variant=minbase $suite $mirror" >"$log"
    debootstrap --variant=minbase "$suite" "$work/bootstrap" "$mirror" >>"$log" 2>&1 ||
        { tail -20 "$log" >&2; echo "debian13: FAIL (debootstrap, see $log)"; exit 1; }
    tar -C "$work/bootstrap" -cf "$minbase.part" .
    mv "$minbase.part" "$minbase"
    rm -rf "$work/bootstrap"
else
    : >"$log"
fi
mkdir "$root"
tar -C "$root" -xf "$minbase"
bootstrap_time=$(($(date +%s) - started))

# apt as on an installed Debian 13: the release, its updates and its security fixes.
{
    echo "deb $mirror $suite main"
    echo "deb $mirror $suite-updates main"
    if [ -n "$security" ]; then echo "deb $security $suite-security main"; fi
} >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# CI runs this: a dropped connection to the archive is tried again rather than failing the run.
echo 'Acquire::Retries "3";' >"$root/etc/apt/apt.conf.d/80glow-retries"

MountIn() {
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}
MountIn /proc -t proc proc
MountIn /sys -t sysfs sysfs
MountIn /dev/pts -t devpts -o newinstance,ptmxmode=0666 devpts
MountIn /dev/shm -t tmpfs -o mode=1777 tmpfs
MountIn /var/cache/apt/archives --bind "$cache/debian13-debs"

# The copy, as a fresh clone holds it; the checks list the files with git.
src=/home/newcomer/glowolamacz
mkdir -p "$root$src"
git ls-files -z --cached --others --exclude-standard |
    (while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
    xargs -0 cp -a --parents -t "$root$src"
git -C "$root$src" init -q
git -C "$root$src" add -A

# Runs a command in the tree as the given user, in a clean environment: nothing of this
# machine's (compiler launchers, displays) leaks in. "offline" runs it in a network namespace of
# its own: a chroot shares the machine's abstract sockets, so the tests' virtual X servers and
# sound servers would otherwise meet (and take the numbers of) those running outside it.
InTree() {
    local user=$1 network=$2
    shift 2
    local enter=(chroot --userspec="$user" "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8
        TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        /bin/bash -c "cd $src && $*")
    if [ "$network" = offline ]; then
        enter=(unshare --net -- sh -c 'ip link set lo up && exec "$@"' sh "${enter[@]}")
    fi
    "${enter[@]}" </dev/null >>"$log" 2>&1
}
Step() {
    local what=$1 user=$2 network=$3
    shift 3
    echo "== $what" >>"$log"
    local begun
    begun=$(date +%s)
    if ! InTree "$user" "$network" "$@"; then
        tail -40 "$log" >&2
        echo "debian13: FAIL ($what, see $log)"
        exit 1
    fi
    step_time=$(($(date +%s) - begun))
}

Step "./play.sh --version" 0:0 online ./play.sh --version
play_time=$step_time
# ./test.sh --package begins with these two; they run first, with the network, so that the tests
# themselves can run offline.
Step "test.sh's packages" 0:0 online \
    "tools/install-deps.sh --tests && tools/install-deps.sh --package"
packages_time=$step_time
Step "./test.sh --package" 0:0 offline ./test.sh --package
test_time=$((packages_time + step_time))
# A normal user's ./play.sh stops at the package check when any name is reported missing.
Step "the package check as a normal user" 65534:65534 offline \
    "tools/install-deps.sh && tools/install-deps.sh --tests && tools/install-deps.sh --package"

summary=$(grep -E 'tests passed|tests failed' "$log" | tr '\n' ';' | sed 's/;$//')
total=$(($(date +%s) - started))
echo "debian13: PASS (Debian $(cat "$root/etc/debian_version"):" \
    "bootstrap $(Minutes "$bootstrap_time") $bootstrap_note, play.sh --version $(Minutes "$play_time")," \
    "test.sh --package $(Minutes "$test_time"), total $(Minutes "$total"); $summary)"
