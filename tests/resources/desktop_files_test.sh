#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop files as the desktop's own validators read them: the menu entry, the
# software-centre metainfo, the board-file type and the manual page. The validators come with
# tools/install-deps.sh --package; without them the test is skipped (status 77) and says which
# one is missing.
# Usage: desktop_files_test.sh <resources/desktop folder>
set -euo pipefail

desktop=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli update-mime-database groff; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

sed 's|@GLOW_EXEC@|/usr/games/glowolamacz|' "$desktop/glowolamacz.desktop.in" \
    >"$work/glowolamacz.desktop"
desktop-file-validate "$work/glowolamacz.desktop" || fail "the menu entry does not validate"
appstreamcli validate --no-net "$desktop/org.example.glowolamacz.metainfo.xml" ||
    fail "the metainfo does not validate"

mkdir -p "$work/mime/packages"
cp "$desktop/glowolamacz-mime.xml" "$work/mime/packages/glowolamacz.xml"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "the board-file type does not compile"
type=$(sed -n 's/^\([^:]*\):\*\.txv$/\1/p' "$work/mime/globs")
[ -n "$type" ] || fail "*.txv is not a board file"
grep -qx "MimeType=$type;" "$work/glowolamacz.desktop" || fail "the menu entry does not open $type"

warnings=$(groff -man -ww -z -K utf8 -Tutf8 "$desktop/glowolamacz.6" 2>&1)
[ -z "$warnings" ] || fail "the manual page: $warnings"
echo "desktop files: menu entry, metainfo, board-file type and manual page are valid"
