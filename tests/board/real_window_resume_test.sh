#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The unfinished game in a real X server: killed with SIGKILL, or ended with SIGTERM, the game
# comes back at the next start pixel for pixel; abandoned with Tak it is gone; a damaged autosave
# is set aside and the bare skin shows.
# Usage: real_window_resume_test.sh <glowolamacz> <resources/images folder>   (under xvfb-run)
set -euo pipefail

test_name=real_window_resume
source "$(dirname "$0")/real_window_common.sh"
autosave=$XDG_STATE_HOME/Tervik/Zgadulator/Przerwana.txv

# Field f of row r shows colour c: the peg at (51 + 94 + 34 (f - 1), 80 + 21 + 34 (r - 1)).
peg_shows() {
    local f=$1 r=$2 c=$3
    screen_shows 28 28 $((X + 51 + 94 + 34 * (f - 1))) $((Y + 80 + 21 + 34 * (r - 1))) \
        KULKI28 $((28 * (c - 1))) 0
}
expect_peg() {
    wait_until peg_shows "$@" || fail "field $1 of row $2 does not show colour $3"
}
# The board panel (640 x 448 at (51, 80)) as it is on the screen now.
board_shot() {
    shoot
    convert "$work/shot.png" -crop "640x448+$((X + 51))+$((Y + 80))" +repage "$work/$1.png"
}
same_board() {
    [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]
}
# Changes to the row being filled are written at most every half second: once the file has not
# changed for longer than that, it holds the board on the screen.
autosave_settled() {
    local written
    written=$(stat -c %.9Y "$autosave" 2>/dev/null) || return 1
    [ $(($(date +%s%N) - ${written/./})) -gt 800000000 ]
}
# Started without a board file, the game may show a restored board rather than the bare skin.
start_resuming() {
    QT_QPA_PLATFORM=xcb "$game" &
    pid=$!
    local window
    window=$(wait_for_window '^Glowolamacz 2\.0$')
    [ -n "$window" ] || fail "the main window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

start_game
[ ! -e "$autosave" ] || fail "an autosave before any game"
xdotool key F2
wait_until screen_shows 32 32 $((X + 51 + 92)) $((Y + 80 + 19)) POLERED 0 0 ||
    fail "F2 started no game"
# Colour 1 twice never wins against a hidden row without repeats.
xdotool key 1 2 3 4 5 1 Return
wait_until screen_shows 32 32 $((X + 51 + 92)) $((Y + 80 + 53)) POLERED 0 0 ||
    fail "the checked row did not open row 2"
xdotool key 6 5 Home
expect_peg 2 2 5
wait_until autosave_settled || fail "no autosave while a game runs"
board_shot before_kill
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=

start_resuming
expect_peg 2 2 5
board_shot after_kill
same_board before_kill after_kill || fail "after SIGKILL the board came back different"

# One more colour, then SIGTERM: the program ends normally and keeps the newest board.
xdotool key 4 Home
expect_peg 1 2 4
board_shot before_term
kill -TERM "$pid"
expect_exit SIGTERM
start_resuming
expect_peg 1 2 4
board_shot after_term
same_board before_term after_term || fail "after SIGTERM the board came back different"

# Closing with Tak gives the game up: nothing is kept.
click $((698 + 10)) $((22 + 8))
box=$(message_box)
[ -n "$box" ] || { shoot; fail "the question box did not appear"; }
xdotool key t
expect_exit Tak
[ ! -e "$autosave" ] || fail "the abandoned game was kept"

# A damaged autosave is set aside; the bare skin shows and no notice comes up.
printf 'not a board\r\n' >"$autosave"
start_game
shown_message_box >/dev/null && fail "a notice for a damaged autosave"
[ ! -e "$autosave" ] && [ -f "$autosave.uszkodzony" ] || fail "the damaged autosave was not set aside"
kill -TERM "$pid"
expect_exit SIGTERM
[ ! -e "$autosave" ] || fail "an autosave written without a game"
echo "real window: the unfinished game survives SIGKILL and SIGTERM, Tak gives it up"
