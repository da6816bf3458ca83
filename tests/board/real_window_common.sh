# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the real-window tests (sourced, not run): a scratch folder, the game process,
# waiting for windows, clicks, screenshots and pixel comparisons. The sourcing script sets
# `test_name` first; its own arguments are <glowolamacz> <resources/images folder>.

game=$1
images=$2
# Device pixels a unit: QT_SCALE_FACTOR, 1 or 2. Every place the tests name is in units; the
# helpers below turn it into screen pixels and compare with the @2x pictures at 2.
S=${QT_SCALE_FACTOR:-1}
case $S in
    1) suffix= ;;
    2) suffix=@2x ;;
    *) echo "QT_SCALE_FACTOR must be 1 or 2 here, not $S" >&2; exit 2 ;;
esac
work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
# The game's settings, its unfinished game and anything else it keeps go to a scratch home.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_STATE_HOME=$work/home/.local/state
mkdir -p "$XDG_CONFIG_HOME"

fail() {
    local kept="${TMPDIR:-/tmp}/${test_name}_failure.png"
    echo "FAIL: $*" >&2
    cp "$work/shot.png" "$kept" 2>/dev/null && echo "screenshot kept in $kept" >&2
    exit 1
}

# Runs the command until it succeeds; false when it has not within `wait_limit` seconds. Every
# wait in these tests is for a condition (a window, a picture on the screen), never for a fixed
# time, so a slow machine only makes them slower.
wait_limit=20
wait_until() {
    local deadline=$((SECONDS + wait_limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

visible_window() {  # title pattern -> the first visible window's id, false when none
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && echo "$id"
}
wait_for_window() {  # title pattern -> window id (empty when none came)
    wait_until visible_window "$1" || true
}

shoot() { import -window root "$work/${1:-shot}.png"; }
click() { xdotool mousemove "$((X + S * $1))" "$((Y + S * $2))" click 1; }

# Units (w x h at x, y: the window's X, Y plus units) compared with a part of an embedded
# picture at (px, py): the pixels that differ beyond JPEG rounding, counted in units (a unit
# is S x S pixels).
differs_from_picture() {
    local w=$1 h=$2 x=$3 y=$4 picture=$5 px=$6 py=$7
    local size="$((S * w))x$((S * h))"
    convert "$work/shot.png" -crop "${size}+$((X + S * (x - X)))+$((Y + S * (y - Y)))" +repage \
        "$work/a.png"
    convert "$images/$picture$suffix.jpg" -crop "${size}+$((S * px))+$((S * py))" +repage \
        "$work/b.png"
    local pixels
    pixels=$(compare -metric AE -fuzz 3% "$work/a.png" "$work/b.png" null: 2>&1 || true)
    echo $((${pixels%%.*} / (S * S)))
}

# A fresh screenshot shows, at (x, y) of the screen, the w x h part at (px, py) of an embedded
# picture (to within `limit` pixels, 20 unless given).
screen_shows() {
    local w=$1 h=$2 x=$3 y=$4 picture=$5 px=$6 py=$7 limit=${8:-20}
    shoot
    [ "$(differs_from_picture "$w" "$h" "$x" "$y" "$picture" "$px" "$py")" -lt "$limit" ]
}

# Starts the game (with the arguments given) and waits for its main window and, without
# arguments, its skin (with a board file the caller waits for the board); sets X, Y, WIDTH and
# HEIGHT.
start_game() {
    QT_QPA_PLATFORM=xcb "$game" "$@" &
    pid=$!
    local window
    window=$(wait_for_window '^Glowolamacz 2\.0$')
    [ -n "$window" ] || fail "the main window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ $# -eq 0 ]; then
        wait_until screen_shows 200 120 $((X + 300)) $((Y + 200)) GLOWNY 300 200 50 ||
            fail "the main window's skin was not painted"
    fi
}

# The message box (350 x 150) when one is shown; false when none is.
shown_message_box() {
    local found
    found=$(xdotool search --onlyvisible --name '' 2>/dev/null | while read -r w; do
        xdotool getwindowgeometry "$w" | grep -q "Geometry: $((S * 350))x$((S * 150))" && echo "$w"
    done | head -1 || true)
    [ -n "$found" ] && echo "$found"
}
message_box() {  # waits for the message box -> its id (empty when none came)
    wait_until shown_message_box || true
}

# Waits for the game to end by itself, successfully.
game_ended() { ! kill -0 "$pid" 2>/dev/null; }
expect_exit() {
    wait_until game_ended || fail "the program is still running after $1"
    wait "$pid" || fail "the program ended with status $?"
    pid=
}
