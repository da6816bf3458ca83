#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/spdx-headers.sh on a few made-up files: --check names the ones without the lines and
# fails, --fix writes them in each file's comment syntax without moving a line that must stay
# first, and a second --fix changes nothing.
# Usage: spdx_headers_test.sh <source folder>
set -euo pipefail

tool=$1/tools/spdx-headers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf '#!/bin/sh\necho hi\n' >"$work/run.sh"
chmod +x "$work/run.sh"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<a/>\n' >"$work/meta.xml"
printf 'int x;\n' >"$work/x.cpp"
printf '.TH X 6\n' >"$work/x.6"
printf '// SPDX-FileCopyrightText: 2026 The Glowolamacz developers\n// SPDX-License-Identifier: GPL-3.0-or-later\nint y;\n' >"$work/done.h"
printf 'plain\n' >"$work/data.bin"

if "$tool" --check "$work/run.sh" "$work/done.h" >"$work/out" 2>&1; then
    fail "--check passed a file without the lines"
fi
grep -q "run.sh" "$work/out" || fail "--check did not name the file: $(cat "$work/out")"
grep -q "done.h" "$work/out" && fail "--check named a file that has the lines"
"$tool" --check "$work/data.bin" >/dev/null 2>&1 && fail "--check passed a file of no known kind"

"$tool" --fix "$work/run.sh" "$work/meta.xml" "$work/x.cpp" "$work/x.6" "$work/done.h" >/dev/null
expect() {  # <file> <expected first lines...>
    local file=$1 n=0 line
    shift
    for line in "$@"; do
        n=$((n + 1))
        [ "$(sed -n "${n}p" "$file")" = "$line" ] ||
            fail "line $n of $(basename "$file") is '$(sed -n "${n}p" "$file")', not '$line'"
    done
}
c='SPDX-FileCopyrightText: 2026 The Glowolamacz developers'
l='SPDX-License-Identifier: GPL-3.0-or-later'
expect "$work/run.sh" '#!/bin/sh' "# $c" "# $l" 'echo hi'
expect "$work/meta.xml" '<?xml version="1.0" encoding="UTF-8"?>' "<!-- $c -->" "<!-- $l -->" '<a/>'
expect "$work/x.cpp" "// $c" "// $l" 'int x;'
expect "$work/x.6" ".\\\" $c" ".\\\" $l" '.TH X 6'
expect "$work/done.h" "// $c" "// $l" 'int y;'
[ -x "$work/run.sh" ] || fail "--fix lost the executable bit"
"$tool" --check "$work/run.sh" "$work/meta.xml" "$work/x.cpp" "$work/x.6" >/dev/null ||
    fail "--check fails after --fix"
before=$(cat "$work"/*)
"$tool" --fix "$work/run.sh" "$work/meta.xml" "$work/x.cpp" "$work/x.6" >/dev/null
[ "$(cat "$work"/*)" = "$before" ] || fail "a second --fix changed the files"
echo "spdx headers: checked and added in every comment syntax"
