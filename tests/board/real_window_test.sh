#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built game in a real X server: started, driven with the mouse and keyboard like a
# player, photographed, and closed through its own close glyph and question box.
# Usage: real_window_test.sh <glowolamacz> <resources/images folder>   (run it under xvfb-run)
set -euo pipefail

test_name=real_window
source "$(dirname "$0")/real_window_common.sh"
start_game
[ "$WIDTH" = $((S * 743)) ] && [ "$HEIGHT" = $((S * 588)) ] ||
    fail "main window is ${WIDTH}x${HEIGHT} at $S pixels a unit"

# Board of the window: PKolory at (51, 80); palette PKulki at (73, 527); check label at
# (478 + 19, 527 + 10). Six fields and six colours: field f of row r at
# (92 + 34 (f - 1), 19 + 34 (r - 1)), colour c's palette zone from 82 + 30 (c - 1).
shoot
[ "$(differs_from_picture 200 120 $((X + 300)) $((Y + 200)) GLOWNY 300 200)" -lt 50 ] ||
    fail "before the first game the bare skin should show"

# A new game shows row 1 with its first field highlighted.
xdotool key F2
wait_until screen_shows 32 32 $((X + 51 + 92)) $((Y + 80 + 19)) POLERED 0 0 ||
    fail "F2 started no game"
# Colour 1 twice: the hidden row has no repeats by default, so this row never wins at once, and
# as the hidden row holds each of the six colours once it scores exactly five markers.
first_row=(1 2 3 4 5 1)
for c in "${first_row[@]}"; do
    click $((73 + 82 + 30 * (c - 1) + 14)) $((527 + 23))
done

# Fails unless scoring positions 1-5 of row 1 hold a dark or a pale marker and position 6 holds
# none (both test rows repeat a colour); $1 prefixes the failure message.
row1_scored() {
    local k mx my dark pale
    for k in 1 2 3 4 5 6; do
        mx=$((X + 51 + 346 + 34 * (k - 1)))
        my=$((Y + 80 + 21))
        dark=$(differs_from_picture 28 28 "$mx" "$my" KULKI28 224 0)
        pale=$(differs_from_picture 28 28 "$mx" "$my" KULKI28 252 0)
        if [ "$k" -le 5 ]; then
            [ "$dark" -lt 20 ] || [ "$pale" -lt 20 ] ||
                fail "${1}scoring position $k of row 1 shows no marker ($dark/$pale pixels differ)"
        else
            [ "$dark" -ge 20 ] && [ "$pale" -ge 20 ] ||
                fail "${1}scoring position $k of row 1 shows a marker for five matching colours"
        fi
    done
}

peg_at() {  # field row colour
    screen_shows 28 28 $((X + 51 + 94 + 34 * ($1 - 1))) $((Y + 80 + 21 + 34 * ($2 - 1))) \
        KULKI28 $((28 * ($3 - 1))) 0
}
for f in 1 2 3 4 5 6; do
    c=${first_row[f - 1]}
    wait_until peg_at "$f" 1 "$c" || fail "field $f of row 1 does not show colour $c"
done

# Checked: row 2 becomes current and every scoring position of row 1 holds a marker.
click $((478 + 19 + 48)) $((527 + 10 + 12))
wait_until screen_shows 32 32 $((X + 51 + 92)) $((Y + 80 + 53)) POLERED 0 0 ||
    fail "row 2 did not become current"
shoot
row1_scored ""

# A short game from the keyboard: a new game from the menu bar (Alt+G opens GRA with
# "Nowa gra" selected, Enter runs it), six digits (colour 6 twice, as above), Left and Delete
# empty field 5, Enter brings the notice (closed with Z), a digit fills field 5, Enter scores
# the row.
no_message_box() { ! shown_message_box >/dev/null; }
xdotool key alt+g
wait_until screen_shows 8 8 $((X + 62)) $((Y + 79)) MENUPLIK 0 0 ||
    { shoot; fail "keyboard game: Alt+G did not open GRA"; }
xdotool key Return
wait_until screen_shows 32 32 $((X + 51 + 92 + 34)) $((Y + 80 + 19)) POLE 0 0 ||
    { shoot; fail "keyboard game: Enter on Nowa gra started no new game"; }
xdotool key 6 5 4 3 2 6 Left Delete
wait_until screen_shows 32 32 $((X + 51 + 92 + 34 * 4)) $((Y + 80 + 19)) POLERED 0 0 ||
    fail "keyboard game: field 5 is not empty and highlighted after Left, Delete"
for field_colour in 1:6 4:3 6:6; do
    f=${field_colour%:*}
    c=${field_colour#*:}
    wait_until peg_at "$f" 1 "$c" || fail "keyboard game: field $f of row 1 does not show colour $c"
done
xdotool key Return
box=$(message_box)
[ -n "$box" ] || { shoot; fail "keyboard game: Enter on an incomplete row brought no notice"; }
xdotool key z
wait_until no_message_box || { shoot; fail "keyboard game: Z did not close the notice"; }
xdotool key 2 Return
wait_until screen_shows 32 32 $((X + 51 + 92)) $((Y + 80 + 53)) POLERED 0 0 ||
    fail "keyboard game: Enter on the full row did not open row 2"
peg_at 5 1 2 || fail "keyboard game: field 5 of row 1 does not show colour 2"
row1_scored "keyboard game: "

# Close with a game running: the question box comes up; T answers Tak and the program ends.
click $((698 + 10)) $((22 + 8))
box=$(message_box)
[ -n "$box" ] || { shoot; fail "the question box did not appear"; }
kill -0 "$pid" 2>/dev/null || fail "the program ended without asking"
xdotool key t
expect_exit Tak
echo "real window: board, pegs, markers, a keyboard game and closing behave"
