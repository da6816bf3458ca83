#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up cost of the game: time from starting the process to the main window's first paint,
# and the peak resident memory by then, under a virtual X server (no window manager).
# Usage: tools/startup-time.sh [runs] [probe]   (defaults: 11 runs, the release build's
# glow_startup_probe: the game with a probe that reports its first paint)
# QT_SCALE_FACTOR=2 tools/startup-time.sh measures the start on a screen at 200 % (the 2x
# pictures); the virtual screen is made large enough for the window at that ratio.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-11}
game=${2:-build/release/tools/startup/glow_startup_probe}
if [ ! -x "$game" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target glow_startup_probe >/dev/null
fi

display=:$((90 + RANDOM % 100))
scale=${QT_SCALE_FACTOR:-1}
screen=$(awk -v s="$scale" 'BEGIN { w = 1024; h = 768; if (743 * s > 1000) { w = int(743 * s) + 114;
    h = int(588 * s) + 24 }; printf "%dx%d", w, h }')
# -noreset: a server that starts over after each start of the game would refuse the next one.
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

times=()
peaks=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    # The probe prints the wall clock at the first paint and the peak memory (VmHWM), then quits.
    line=$(DISPLAY=$display QT_QPA_PLATFORM=xcb "$game" 2>/dev/null)
    painted=$(sed -n 's/.*painted_at_ms=\([0-9.]*\).*/\1/p' <<<"$line")
    peak=$(sed -n 's/.*vmhwm=\([0-9]*\).*/\1/p' <<<"$line")
    [ -n "$painted" ] || { echo "no probe output: $line" >&2; exit 1; }
    times+=("$(awk -v p="$painted" -v s="$start" 'BEGIN { printf "%.1f", p - s / 1e6 }')")
    peaks+=("$peak")
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "runs: $runs at $scale device pixels a unit"
echo "first paint (ms): $(printf '%s ' "${times[@]}")"
echo "median first paint: $(median "${times[@]}") ms"
echo "median peak memory (VmHWM): $(awk -v k="$(median "${peaks[@]}")" 'BEGIN { printf "%.1f", k / 1024 }') MiB"
echo "largest peak memory (VmHWM): $(awk -v k="$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)" 'BEGIN { printf "%.1f", k / 1024 }') MiB"
