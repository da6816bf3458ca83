#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of the fuzz build for SECONDS seconds each, starting from a copy of its
# committed seed corpus (the committed files are never changed). Prints the executions per target
# and exits non-zero when any target finds a crash, a leak or a timeout. Inputs that failed are
# kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-20}
build=build/fuzz/tools/fuzz
artifacts=build/fuzz/artifacts
targets=(xml decrypt board settings wave)

work=$(mktemp -d "${TMPDIR:-/tmp}/glow-fuzz-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

failed=0
for target in "${targets[@]}"; do
    binary="$build/fuzz_$target"
    if [ ! -x "$binary" ]; then
        echo "fuzz_$target: not built (cmake --preset fuzz && cmake --build --preset fuzz)" >&2
        failed=1
        continue
    fi
    corpus="$work/$target"
    mkdir -p "$corpus"
    cp -r "tools/fuzz/corpus/$target/." "$corpus/"
    options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048
             -artifact_prefix="$artifacts/$target-" -print_final_stats=0)
    if [ -f "tools/fuzz/$target.dict" ]; then
        options+=(-dict="tools/fuzz/$target.dict")
    fi
    log="$work/$target.log"
    status=0
    "$binary" "${options[@]}" "$corpus" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
    if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
        echo "fuzz_$target: FAILED (exit $status)" >&2
        tail -n 40 "$log" >&2
        failed=1
    else
        printf 'fuzz_%-10s %12s executions in %s s\n' "$target" "$runs" "$seconds"
    fi
done
exit "$failed"
