#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played where no sound can be heard (no sound server, an ALSA without devices, OpenAL's
# log left as the player's desktop has it) writes nothing at all on standard error: the audio
# libraries' complaints about the missing device are not the player's business.
# Usage: quiet_without_sound_test.sh <glowolamacz> <resources/images folder>
set -euo pipefail
test_name=quiet_without_sound
source "$(dirname "$0")/real_window_common.sh"

unset ALSOFT_LOGLEVEL
# A session's own runtime folder, so Qt has nothing to say about a missing one either.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=xcb "$game" 2>"$work/stderr" &
pid=$!
window=$(wait_for_window '^Glowolamacz 2\.0$')
[ -n "$window" ] || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
wait_until screen_shows 200 120 $((X + 300)) $((Y + 200)) GLOWNY 300 200 50 ||
    fail "the main window's skin was not painted"

# A new game ("losowanie") and a wrong guess ("przegral"): two sounds that cannot be played.
xdotool key F2
wait_until screen_shows 28 28 $((X + 51 + 94)) $((Y + 80 + 21)) POLERED 2 2 ||
    fail "no game started"
xdotool key 1 1 1 1 1 1 Return
click $((698 + 10)) $((22 + 8))
[ -n "$(message_box)" ] || fail "no question when closing during a game"
xdotool key t
expect_exit "closing"

[ ! -s "$work/stderr" ] || fail "the game wrote on standard error: $(cat "$work/stderr")"
echo "quiet without sound: nothing on standard error"
