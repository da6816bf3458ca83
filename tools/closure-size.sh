#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What installing a built program costs on Debian: the packages its shared libraries come from
# (ldd, then dpkg -S), with everything they depend on, recursively (apt-cache depends, hard
# dependencies only: no Recommends or Suggests), and their summed Installed-Size.
# Usage: tools/closure-size.sh [--list] [--with PACKAGE]... [program]
#   program   default: the release build of the game
#   --with    a package the program loads at run time without linking it (dlopen), counted too
#   --list    every package of the closure with its size, largest first
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/release/board/glowolamacz
list=
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
        --list) list=1 ;;
        --with) extra+=("$2"); shift ;;
        *) program=$1 ;;
    esac
    shift
done
[ -x "$program" ] || { echo "not found: $program (build it first)" >&2; exit 1; }

# Libraries ldd resolves, as real paths; dpkg knows them under /usr (merged /usr).
mapfile -t libs < <(ldd "$program" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }' | sort -u)
[ ${#libs[@]} -gt 0 ] || { echo "ldd found no libraries in $program" >&2; exit 1; }

roots=()
for lib in "${libs[@]}"; do
    owner=""
    for candidate in "$lib" "$(readlink -f "$lib")" "/usr$lib" "/usr$(readlink -f "$lib")"; do
        owner=$(dpkg -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1) && [ -n "$owner" ] && break
    done
    if [ -z "$owner" ]; then
        echo "no package owns $lib" >&2
        exit 1
    fi
    roots+=("$owner")
done
mapfile -t roots < <(printf '%s\n' "${roots[@]}" "${extra[@]}" | sort -u)

# Every package the roots pull in. Virtual names (<...>) stand for their providers, which
# apt-cache lists and follows on its own.
mapfile -t closure < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${roots[@]}" |
    awk '/^[^ <]/ { sub(/:.*/, ""); print }' | sort -u)

sizes=$(apt-cache show --no-all-versions "${closure[@]}" 2>/dev/null |
    awk '/^Package: / { p = $2 } /^Installed-Size: / { print p, $2 }' | sort -u)
kib=$(awk '{ s += $2 } END { print s + 0 }' <<<"$sizes")

if [ -n "$list" ]; then
    sort -k2 -n -r <<<"$sizes"
fi
echo "libraries: ${#libs[@]}; packages they come from, with ${#extra[@]} loaded at run time: ${#roots[@]}"
echo "closure: ${#closure[@]} packages, $(awk -v k="$kib" 'BEGIN { printf "%.0f", k / 1024 }') MiB installed"
