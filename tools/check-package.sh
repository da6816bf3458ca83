#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the tree (every file git knows or would add, as a
# fresh clone holds them, plus uncommitted changes), then checks it: lintian reports no error,
# the software-centre metadata and the menu entry validate, and the game unpacked from the .deb
# starts under a virtual X server with a board file and shows it.
# The copy lives in build/package, so ccache finds the objects of the last run.
# Needs the tools of tools/install-deps.sh --package.
set -euo pipefail
cd "$(dirname "$0")/.."

top=$PWD
out=$top/build/package
source_dir=$out/glowolamacz-2.0
started=$(date +%s)
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$source_dir"
git ls-files -z --cached --others --exclude-standard |
    (while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
    xargs -0 cp -a --parents -t "$source_dir"

(
    cd "$source_dir"
    dpkg-checkbuilddeps
    if command -v ccache >/dev/null; then
        export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$out
    fi
    # The package build runs only the command-line check of the built game (no display).
    DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b \
        >"$out/build.log" 2>&1 || { tail -40 "$out/build.log" >&2; fail "dpkg-buildpackage"; }
)
deb=$(ls "$out"/glowolamacz_*_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes," \
    "installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"

# lintian as root says so on stderr; that is not a finding.
lintian --fail-on error --display-info --pedantic "$deb" 2> >(grep -v 'root privileges' >&2) |
    tee "$out/lintian.txt" || fail "lintian reports errors"
echo "lintian: $(grep -c '^E:' "$out/lintian.txt" || true) errors," \
    "$(grep -c '^W:' "$out/lintian.txt" || true) warnings"

root=$out/root
dpkg-deb -x "$deb" "$root"
# The whole installed tree: the metainfo with the menu entry and icons it refers to.
appstreamcli validate-tree --no-net "$root" || fail "the metainfo does not validate"
desktop-file-validate "$root/usr/share/applications/glowolamacz.desktop" ||
    fail "the menu entry does not validate"
echo "desktop entry: valid"
# The board-file type as the desktop's type database compiles it.
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || fail "the board-file type is invalid"
grep -qx 'application/x-glowolamacz-board:\*\.txv' "$root/usr/share/mime/globs" ||
    fail "*.txv is not a board file"
grep -qx 'Exec=/usr/games/glowolamacz %f' "$root/usr/share/applications/glowolamacz.desktop" ||
    fail "the menu entry does not start /usr/games/glowolamacz"
[ "$(readlink "$root/usr/games/glowolamacz")" = ../lib/glowolamacz/glowolamacz ] ||
    fail "/usr/games/glowolamacz does not lead to the game"
[ -f "$root/usr/lib/glowolamacz/Pomoc/index.htm" ] || fail "no help pages beside the game"
[ -f "$root/usr/share/man/man6/glowolamacz.6.gz" ] || fail "no manual page"

"$root/usr/games/glowolamacz" --version | grep -qx 'Glowolamacz 2.0' ||
    fail "the unpacked game does not tell its version"
# A virtual X server on a display number it picks itself (no race with other servers), used
# once it answers. -noreset: without it the server starts over when the probe below leaves, and
# refuses the game meanwhile.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset >"$out/display" \
    2>"$out/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -s "$out/display" ] && xdpyinfo -display ":$(cat "$out/display")" >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo -display ":$(cat "$out/display")" >/dev/null 2>&1 ||
    fail "the virtual X server did not start: $(cat "$out/xvfb.log")"
DISPLAY=:$(cat "$out/display") tests/board/real_window_board_file_test.sh \
    "$root/usr/games/glowolamacz" "$top/resources/images" ||
    fail "the unpacked game did not show its window"

echo "package check passed in $(($(date +%s) - started)) s"
