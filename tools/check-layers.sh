#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The plain C++ layers must build anywhere: nothing in them may include or link Qt.
set -euo pipefail
cd "$(dirname "$0")/.."

# Where git cannot list the files the check fails rather than pass having read nothing.
listing=$(git ls-files 'core/*' 'persistence/*' 'platform/*')
plain_sources=$(grep -v '^platform/qt/' <<<"$listing" || true)
bad=$(grep -nE '#\s*include\s*[<"](Q[A-Za-z]+|qt[A-Za-z]*/)' $plain_sources /dev/null || true)
links=$(grep -nE 'Qt6?::|Qt6?[A-Z][a-z]+' core/CMakeLists.txt persistence/CMakeLists.txt \
            platform/CMakeLists.txt 2>/dev/null || true)
if [ -n "$bad$links" ]; then
    echo "core/, persistence/ and platform/ (outside platform/qt/) must not use Qt:" >&2
    [ -n "$bad" ] && echo "$bad" >&2
    [ -n "$links" ] && echo "$links" >&2
    exit 1
fi
echo "layer check: core/, persistence/ and platform/ are free of Qt"
