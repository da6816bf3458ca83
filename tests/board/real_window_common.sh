# Shared by the real-window tests (sourced, not run): a scratch folder, the game process,
# waiting for windows, clicks, screenshots and pixel comparisons. The sourcing script sets
# `test_name` first; its own arguments are <glowolamacz> <resources/images folder>.

game=$1
images=$2
work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    local kept="${TMPDIR:-/tmp}/${test_name}_failure.png"
    echo "FAIL: $*" >&2
    cp "$work/shot.png" "$kept" 2>/dev/null && echo "screenshot kept in $kept" >&2
    exit 1
}

wait_for_window() {  # title pattern -> window id (empty when none came)
    local id=
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

# Starts the game (with the arguments given) and waits for its main window; sets X, Y, WIDTH
# and HEIGHT.
start_game() {
    QT_QPA_PLATFORM=xcb "$game" "$@" &
    pid=$!
    local window
    window=$(wait_for_window '^Glowolamacz 2\.0$')
    [ -n "$window" ] || fail "the main window did not appear"
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

shoot() { import -window root "$work/${1:-shot}.png"; }
click() { xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1; sleep 0.15; }

# Pixels that differ (beyond JPEG rounding) between a w x h part of the last screenshot at
# (x, y) and a part of an embedded picture at (px, py).
differs_from_picture() {
    local w=$1 h=$2 x=$3 y=$4 picture=$5 px=$6 py=$7
    convert "$work/shot.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/a.png"
    convert "$images/$picture.jpg" -crop "${w}x${h}+${px}+${py}" +repage "$work/b.png"
    compare -metric AE -fuzz 3% "$work/a.png" "$work/b.png" null: 2>&1 || true
}

# The message box (350 x 150) when one is shown.
message_box() {
    xdotool search --onlyvisible --name '' 2>/dev/null | while read -r w; do
        xdotool getwindowgeometry "$w" | grep -q 'Geometry: 350x150' && echo "$w"
    done | head -1 || true
}

# Waits for the game to end by itself, successfully.
expect_exit() {
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "the program is still running after $1"
    fi
    wait "$pid" || fail "the program ended with status $?"
    pid=
}
