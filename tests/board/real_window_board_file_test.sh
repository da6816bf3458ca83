#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game started with a board file on its command line, in a real X server, as the menu entry
# of the desktop starts it for a file: the saved game is on the board at once. Started with a
# file that cannot be continued, it says so and shows the bare skin, or the unfinished game when
# there is one.
# Usage: real_window_board_file_test.sh <glowolamacz> <resources/images folder>   (under xvfb-run)
set -euo pipefail

test_name=real_window_board_file
source "$(dirname "$0")/real_window_common.sh"

# Six fields and six colours, no repeats; row 1 checked, two pegs in row 2 (plain values).
cr=$'\r'
printf '%s\n' "<Plansza>$cr" $'\t'"<Pz>6</Pz>$cr" $'\t'"<IlK>6</IlK>$cr" $'\t'"<Pow>0</Pow>$cr" \
    $'\t'"<Il>2</Il>$cr" $'\t'"<Wz>31462500</Wz>$cr" $'\t'"<Pr0>12345600</Pr0>$cr" \
    $'\t'"<Pr1>65000000</Pr1>$cr" $'\t'"<Last>12:00:00</Last>$cr" \
    $'\t'"<Code>NoCode</Code>$cr" "</Plansza>$cr" >"$work/moja gra.txv"

# Field f of row r shows colour c: the peg at (51 + 94 + 34 (f - 1), 80 + 21 + 34 (r - 1)).
peg_shows() {
    local f=$1 r=$2 c=$3
    screen_shows 28 28 $((X + 51 + 94 + 34 * (f - 1))) $((Y + 80 + 21 + 34 * (r - 1))) \
        KULKI28 $((28 * (c - 1))) 0
}
expect_peg() {
    wait_until peg_shows "$@" || fail "field $1 of row $2 does not show colour $3"
}
no_message_box() { ! shown_message_box >/dev/null; }

start_game "$work/moja gra.txv"
[ "$WIDTH" = $((S * 743)) ] && [ "$HEIGHT" = $((S * 588)) ] ||
    fail "main window is ${WIDTH}x${HEIGHT} at $S pixels a unit"
for f in 1 2 3 4 5 6; do expect_peg "$f" 1 "$f"; done
expect_peg 1 2 6
expect_peg 2 2 5
no_message_box || fail "a message box came up for a good board file"
kill "$pid"
expect_exit SIGTERM

# The game above was ended unfinished: after the notice for a bad file it is back.
printf '<Plansza>\r\n\t<Pz>6</Pz>\r\n</Plansza>\r\n' >"$work/zla.txv"
start_game "$work/zla.txv"
box=$(message_box)
[ -n "$box" ] || { shoot; fail "no notice for a board file that cannot be continued"; }
# The key goes to the box even if it comes up before the box has taken the keyboard.
xdotool windowfocus --sync "$box"
xdotool key z
wait_until no_message_box || fail "the notice did not close"
expect_peg 1 2 6
expect_peg 2 2 5
kill "$pid"
expect_exit SIGTERM

rm -r "$XDG_STATE_HOME"
start_game "$work/zla.txv"
box=$(message_box)
[ -n "$box" ] || { shoot; fail "no notice for a board file that cannot be continued"; }
xdotool windowfocus --sync "$box"
xdotool key z
wait_until no_message_box || fail "the notice did not close"
wait_until screen_shows 200 120 $((X + 300)) $((Y + 200)) GLOWNY 300 200 50 ||
    fail "after the notice the bare skin should show"
echo "real window: a board file on the command line is continued, a bad one refused"
