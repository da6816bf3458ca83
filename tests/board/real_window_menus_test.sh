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
# An item of the game menu: GRA opens the drop-down at (62, 79); items at 16 in, y as given.
game_menu() {
    click $((51 + 20)) $((52 + 8))
    sleep 0.2
    click $((62 + 16 + 20)) $((79 + $1 + 6))
}
palette() { click $((73 + 82 + 30 * ($1 - 1) + 14)) $((527 + 23)); }
# Types a file name into the file dialog titled $1 and presses Enter.
answer_file_dialog() {
    local dialog
    dialog=$(wait_for_window "^$1\$")
    [ -n "$dialog" ] || { shoot shot; fail "the file dialog \"$1\" did not appear"; }
    # The title the window manager shows is exactly the dialog's own, with nothing appended.
    local title
    title=$(xdotool getwindowname "$dialog")
    [ "$title" = "$1" ] || fail "the file dialog is titled \"$title\""
    sleep 0.3
    xdotool type --delay 20 "$2"
    xdotool key Return
    sleep 0.4
}

# The drop-down opens under GRA with its picture.
click $((51 + 20)) $((52 + 8))
sleep 0.3
shoot shot
n=$(differs_from_picture 133 8 $((X + 62)) $((Y + 79 + 106)) MENUPLIK 0 106)
[ "$n" -lt 20 ] || fail "the game menu is not under GRA ($n pixels differ)"
click 400 20  # the title strip closes it

# A game: row 1 checked, two pegs in row 2, the cursor back on field 1 of row 2.
game_menu 11
for c in 1 2 3 4 5 6; do palette "$c"; done
click $((478 + 19 + 48)) $((527 + 10 + 12))
palette 6
palette 5
click $((51 + 92 + 10)) $((80 + 53 + 10))
sleep 0.3
shoot saved

game_menu 59
answer_file_dialog 'Zapis stanu gry' partia
[ -f "$HOME/Documents/partia.txv" ] || { shoot shot; fail "no partia.txv in the documents folder"; }

# Another game, and a peg in it.
game_menu 11
palette 3
sleep 0.3
shoot other
[ "$(differs 246 32 $((X + 51 + 24)) $((Y + 80 + 19)) saved other)" -gt 100 ] ||
    fail "the new game still shows the saved board"

game_menu 28
answer_file_dialog 'Wskaż plik stanu gry' partia.txv
box=$(message_box)
[ -n "$box" ] || { shoot shot; fail "no question before abandoning the running game"; }
xdotool key t
sleep 0.5
shoot continued

# The attempt side of the whole board and the scoring side match: the checked row keeps its
# markers and the row in progress gets none.
n=$(differs 280 410 $((X + 51 + 16)) $((Y + 80 + 15)) saved continued)
[ "$n" -lt 20 ] || { cp "$work/continued.png" "$work/shot.png"; fail "attempt side differs ($n)"; }
n=$(differs 280 410 $((X + 51 + 345)) $((Y + 80 + 15)) saved continued)
[ "$n" -lt 20 ] || { cp "$work/continued.png" "$work/shot.png"; fail "scoring side differs ($n)"; }

# Zamknij in the game menu asks, and Tak ends the program.
game_menu 90
sleep 0.3
xdotool key t
expect_exit "Zamknij and Tak"
echo "real window menus: save, new game, continue and close behave"
