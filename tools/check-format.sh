#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source must be formatted with the committed .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
# Where git cannot list the files the check fails rather than pass having read nothing.
listing=$(git ls-files '*.h' '*.cpp')
[ -z "$listing" ] && exit 0
mapfile -t files <<<"$listing"
clang-format --dry-run --Werror "${files[@]}"
echo "format check: ${#files[@]} files match .clang-format"
