#!/usr/bin/env bash
# The built game in a real X server, through its menus: a game saved to a board file with the
# file dialog (the name typed without its extension), a new game started, the file continued,
# and the board on the screen compared with the one that was saved.
# Usage: real_window_menus_test.sh <glowolamacz> <resources/images folder>   (under xvfb-run)
set -euo pipefail

test_name=real_window_menus
source "$(dirname "$0")/real_window_common.sh"

# A home of its own: the settings file and the Documents folder the file dialogs start in.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME"

start_game

# Pixels that differ (beyond rounding) in a w x h part at (x, y) of two screenshots.
differs() {
    local w=$1 h=$2 x=$3 y=$4
    convert "$work/$5.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/a.png"
    convert "$work/$6.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/b.png"
    compare -metric AE -fuzz 3% "$work/a.png" "$work/b.png" null: 2>&1 || true
}
# The game menu's drop-down is on the screen under GRA, with its picture.
game_menu_shown() { screen_shows 133 8 $((X + 62)) $((Y + 79 + 106)) MENUPLIK 0 106; }
game_menu_gone() { ! game_menu_shown; }
# An item of the game menu: GRA opens the drop-down at (62, 79); items at 16 in, y as given.
game_menu() {
    click $((51 + 20)) $((52 + 8))
    wait_until game_menu_shown || fail "the game menu did not open"
    click $((62 + 16 + 20)) $((79 + $1 + 6))
}
palette() { click $((73 + 82 + 30 * ($1 - 1) + 14)) $((527 + 23)); }
# Field f of row r shows colour c: f r c.
peg_shown() {
    screen_shows 28 28 $((X + 51 + 94 + 34 * ($1 - 1))) $((Y + 80 + 21 + 34 * ($2 - 1))) \
        KULKI28 $((28 * ($3 - 1))) 0
}
no_window() { ! visible_window "$1" >/dev/null; }
# Types a file name into the file dialog titled $1 and presses Enter.
answer_file_dialog() {
    local dialog
    dialog=$(wait_for_window "^$1\$")
    [ -n "$dialog" ] || { shoot shot; fail "the file dialog \"$1\" did not appear"; }
    # The title the window manager shows is exactly the dialog's own, with nothing appended.
    local title
    title=$(xdotool getwindowname "$dialog")
    [ "$title" = "$1" ] || fail "the file dialog is titled \"$title\""
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_until no_window "^$1\$" || fail "the file dialog \"$1\" stayed open"
}

# The drop-down opens under GRA with its picture; the title strip closes it.
click $((51 + 20)) $((52 + 8))
wait_until game_menu_shown || fail "the game menu is not under GRA"
click 400 20
wait_until game_menu_gone || fail "the game menu stayed open"

# A game: row 1 checked, two pegs in row 2, the cursor back on field 1 of row 2.
game_menu 11
for c in 1 2 3 4 5 6; do palette "$c"; done
click $((478 + 19 + 48)) $((527 + 10 + 12))
palette 6
palette 5
click $((51 + 92 + 10)) $((80 + 53 + 10))
# Row 2 holds colours 6 and 5, and the cursor is back on field 1 (its highlighted rim shows
# around the peg).
wait_until peg_shown 2 2 5 || fail "field 2 of row 2 does not show colour 5"
wait_until screen_shows 32 2 $((X + 51 + 92)) $((Y + 80 + 53)) POLERED 0 0 4 ||
    fail "the cursor did not come back to field 1 of row 2"
shoot saved

game_menu 59
answer_file_dialog 'Zapis stanu gry' partia
saved_file() { [ -f "$HOME/Documents/partia.txv" ]; }
wait_until saved_file || { shoot shot; fail "no partia.txv in the documents folder"; }

# Another game, and a peg in it.
game_menu 11
palette 3
wait_until peg_shown 1 1 3 || fail "the new game did not take the peg"
shoot other
[ "$(differs 246 32 $((X + 51 + 24)) $((Y + 80 + 19)) saved other)" -gt 100 ] ||
    fail "the new game still shows the saved board"

game_menu 28
answer_file_dialog 'Wskaż plik stanu gry' partia.txv
box=$(message_box)
[ -n "$box" ] || { shoot shot; fail "no question before abandoning the running game"; }
xdotool key t
# Continued: row 1 shows colour 1 in field 1 again (the other game had colour 3 there).
wait_until peg_shown 1 1 1 || fail "the saved game was not continued"
shoot continued

# The attempt side of the whole board and the scoring side match: the checked row keeps its
# markers and the row in progress gets none.
n=$(differs 280 410 $((X + 51 + 16)) $((Y + 80 + 15)) saved continued)
[ "$n" -lt 20 ] || { cp "$work/continued.png" "$work/shot.png"; fail "attempt side differs ($n)"; }
n=$(differs 280 410 $((X + 51 + 345)) $((Y + 80 + 15)) saved continued)
[ "$n" -lt 20 ] || { cp "$work/continued.png" "$work/shot.png"; fail "scoring side differs ($n)"; }

# Zamknij in the game menu asks, and Tak ends the program.
game_menu 90
[ -n "$(message_box)" ] || { shoot shot; fail "Zamknij asked nothing"; }
xdotool key t
expect_exit "Zamknij and Tak"
echo "real window menus: save, new game, continue and close behave"
