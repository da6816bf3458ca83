#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: style and layer checks, the fuzzers,
# then the whole suite twice, in the dev build and under AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
tools/check-format.sh
tools/check-layers.sh
tools/spdx-headers.sh --check

# The file readers under libFuzzer (clang, no Qt: this build also proves the plain layers
# need no Qt).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
tools/fuzz/run.sh 20

cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
