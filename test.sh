#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test: style and layer checks, the fuzzers, the
# plain layers' tests built for Windows and run under wine, then the whole suite twice, in the
# dev build and under AddressSanitizer + UBSan.
# With --package it also builds the Debian package and checks it (a few minutes more); with
# --debian13 (root) it then runs tools/check-debian13.sh: the same two README commands in a
# minimal Debian 13 system (about 13 minutes more, more when it first downloads). CI runs both.
set -euo pipefail
cd "$(dirname "$0")"

package=false
debian13=false
for arg in "$@"; do
    case "$arg" in
        --package) package=true ;;
        --debian13) debian13=true ;;
        *) echo "usage: $0 [--package] [--debian13]" >&2; exit 2 ;;
    esac
done

tools/install-deps.sh --tests
if $package; then tools/install-deps.sh --package; fi
tools/check-format.sh
tools/check-layers.sh
tools/spdx-headers.sh --check

# The file readers under libFuzzer (clang, no Qt: this build also proves the plain layers
# need no Qt).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
tools/fuzz/run.sh 20

# The plain layers built for 64-bit Windows and their tests run under wine.
cmake --preset mingw >/dev/null
cmake --build --preset mingw
ctest --preset mingw

cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

if $package; then
    tools/check-package.sh
fi
if $debian13; then
    tools/check-debian13.sh
fi
