#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The built game's sounds as a player hears them: a private PulseAudio server with a null sink
# takes the game's output, its monitor is recorded with parec and measured with sox. Silence
# before the first game, the new-game sound after F2, the wrong-row sound after a checked row,
# each at the level its file holds.
# Usage: real_sound_test.sh <glowolamacz> <resources/images folder>   (under xvfb-run)
set -euo pipefail

test_name=real_sound
source "$(dirname "$0")/real_window_common.sh"

export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/native

server=
recorder=
stop_sound() {
    [ -z "$recorder" ] || kill "$recorder" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
}
trap 'stop_sound; cleanup' EXIT

pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-native-protocol-unix socket=$XDG_RUNTIME_DIR/native auth-anonymous=1" \
    -L "module-null-sink sink_name=glow" >"$work/pulseaudio.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || { cat "$work/pulseaudio.log" >&2; fail "no sound server"; }

start_game

# One recording for the whole run; each step is measured between the recording's sizes before
# and after it. The null sink hands its sound on late (about 0.6 s), so each step waits for its
# sound to come and then for 0.3 s of silence after it.
recording=$work/monitor.raw
parec --latency-msec=20 --raw --format=s16le --rate=44100 --channels=2 -d glow.monitor \
    >"$recording" &
recorder=$!
frame=4
mark() { echo $(($(stat -c %s "$recording") / frame * frame)); }
# Largest amplitude (0 to 1) in the recording between two sizes.
peak() {
    dd if="$recording" iflag=skip_bytes,count_bytes skip="$1" count=$(($2 - $1)) status=none |
        sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 |
        sed -n 's/^Maximum amplitude: *//p'
}
loud() { awk -v p="$1" -v min="$2" 'BEGIN { exit !(p >= min) }'; }
recorded_since() { [ "$(($(mark) - $1))" -ge "$2" ]; }
sounded_since() { loud "$(peak "$1" "$(mark)")" 0.5; }
quiet_lately() {  # the last 0.3 s of the recording are silent
    local now
    now=$(mark)
    ! loud "$(peak $((now - 44100 * frame * 3 / 10)) "$now")" 0.01
}

wait_until recorded_since 0 $((44100 * frame)) || fail "nothing recorded"
start=$(mark)
wait_until recorded_since "$start" $((44100 * frame * 3 / 2)) || fail "the recording stopped"
quiet=$(mark)
xdotool key F2
wait_until sounded_since "$quiet" || fail "no new-game sound after F2"
wait_until quiet_lately || fail "the new-game sound did not end"
newGame=$(mark)
# Six times colour 1: never the hidden row, which has no repeats by default.
for _ in 1 2 3 4 5 6; do
    click $((73 + 82 + 14)) $((527 + 23))
done
click $((478 + 19 + 48)) $((527 + 10 + 12))
wait_until sounded_since "$newGame" || fail "no wrong-row sound after a checked row"
wait_until quiet_lately || fail "the wrong-row sound did not end"
checked=$(mark)

silence=$(peak "$start" "$quiet")
f2=$(peak "$quiet" "$newGame")
row=$(peak "$newGame" "$checked")
echo "peak amplitude: before a game $silence, after F2 $f2, after a wrong row $row"
# The files peak at 0.59 (new game) and 0.63 (wrong row).
loud "$silence" 0.01 && fail "sound before any game"

# Ending with the output open: close glyph, Tak; the program ends at once and cleanly.
click $((698 + 10)) $((22 + 8))
sleep 0.4
xdotool key t
expect_exit "closing with the sound output open"
echo "real sound: both sounds reach the sound server at their level"
