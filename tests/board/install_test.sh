#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a scratch prefix (and once more with DESTDIR, as a package build does):
# the program with its help pages beside it, the bin link that reaches it, the menu entry that
# starts it (with a board file), the icons, the software-centre metadata, the board-file type
# and the manual page.
# Usage: install_test.sh <build folder>
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

check() {  # <root on disk> <prefix the files name>
    local root=$1 prefix=$2
    local program="$root/lib/glowolamacz/glowolamacz"
    [ -x "$program" ] || fail "no program in $root/lib/glowolamacz"
    [ -f "$root/lib/glowolamacz/Pomoc/index.htm" ] || fail "no Pomoc/index.htm beside the program"
    [ -L "$root/bin/glowolamacz" ] || fail "no link in $root/bin"
    [ "$(readlink -f "$root/bin/glowolamacz")" = "$(readlink -f "$program")" ] ||
        fail "the link in bin does not reach the program"
    case "$(readlink "$root/bin/glowolamacz")" in
        /*) fail "the link is absolute: the installed tree could not be moved" ;;
    esac
    local entry="$root/share/applications/glowolamacz.desktop"
    [ -f "$entry" ] || fail "no menu entry"
    grep -qx "Exec=$prefix/bin/glowolamacz %f" "$entry" || fail "the menu entry starts $(grep Exec "$entry")"
    grep -qx "Icon=glowolamacz" "$entry" || fail "the menu entry names another icon"
    grep -qx "Name=Glowolamacz 2.0" "$entry" || fail "the menu entry has another name"
    for size in 48 256; do
        local icon="$root/share/icons/hicolor/${size}x${size}/apps/glowolamacz.png"
        [ -f "$icon" ] || fail "no ${size} px icon"
        [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon is not ${size} px"
    done
    grep -q '<launchable type="desktop-id">glowolamacz.desktop</launchable>' \
        "$root/share/metainfo/org.example.glowolamacz.metainfo.xml" ||
        fail "no metainfo naming the menu entry"
    grep -q '<glob pattern="\*.txv"/>' "$root/share/mime/packages/glowolamacz.xml" ||
        fail "no board-file type"
    grep -q "^MimeType=$(sed -n 's/.*mime-type type="\([^"]*\)".*/\1/p' \
        "$root/share/mime/packages/glowolamacz.xml");\$" "$entry" ||
        fail "the menu entry does not open the board-file type"
    [ -f "$root/share/man/man6/glowolamacz.6" ] || fail "no manual page"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check "$work/prefix" "$work/prefix"

DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
check "$work/dest/usr" /usr
[ -z "$(ls -A "$work/dest" | grep -v '^usr$')" ] || fail "DESTDIR install wrote outside its prefix"

echo "install: program, help pages, link, menu entry and icons in place"
