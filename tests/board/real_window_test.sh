#!/usr/bin/env bash
# The built game in a real X server: started, driven with the mouse and keyboard like a
# player, photographed, and closed through its own close glyph and question box.
# Usage: real_window_test.sh <glowolamacz> <resources/images folder>   (run it under xvfb-run)
set -euo pipefail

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
    echo "FAIL: $*" >&2
    cp "$work/shot.png" "${TMPDIR:-/tmp}/real_window_failure.png" 2>/dev/null &&
        echo "screenshot kept in ${TMPDIR:-/tmp}/real_window_failure.png" >&2
    exit 1
}

QT_QPA_PLATFORM=xcb "$game" &
pid=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Glowolamacz 2\.0$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the main window did not appear"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
[ "$WIDTH" = 743 ] && [ "$HEIGHT" = 588 ] || fail "main window is ${WIDTH}x${HEIGHT}"

shoot() { import -window root "$work/shot.png"; }
# Number of pixels that differ (beyond JPEG rounding) between a w x h part of the screen at
# (x, y) and a part of a picture at (px, py).
differs() {
    local w=$1 h=$2 x=$3 y=$4 picture=$5 px=$6 py=$7
    convert "$work/shot.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/a.png"
    convert "$images/$picture.jpg" -crop "${w}x${h}+${px}+${py}" +repage "$work/b.png"
    compare -metric AE -fuzz 3% "$work/a.png" "$work/b.png" null: 2>&1 || true
}
click() { xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1; sleep 0.15; }

# Board of the window: PKolory at (51, 80); palette PKulki at (73, 527); check label at
# (478 + 19, 527 + 10). Six fields and six colours: field f of row r at
# (92 + 34 (f - 1), 19 + 34 (r - 1)), colour c's palette zone from 82 + 30 (c - 1).
shoot
[ "$(differs 200 120 $((X + 300)) $((Y + 200)) GLOWNY 300 200)" -lt 50 ] ||
    fail "before the first game the bare skin should show"

xdotool key F2
sleep 0.4
for c in 1 2 3 4 5 6; do
    click $((73 + 82 + 30 * (c - 1) + 14)) $((527 + 23))
done
shoot
for c in 1 2 3 4 5 6; do
    peg_x=$((X + 51 + 94 + 34 * (c - 1)))
    peg_y=$((Y + 80 + 21))
    n=$(differs 28 28 "$peg_x" "$peg_y" KULKI28 $((28 * (c - 1))) 0)
    [ "$n" -lt 20 ] || fail "field $c of row 1 does not show colour $c ($n pixels differ)"
done

click $((478 + 19 + 48)) $((527 + 10 + 12))
sleep 0.3
shoot
for k in 1 2 3 4 5 6; do
    mx=$((X + 51 + 346 + 34 * (k - 1)))
    my=$((Y + 80 + 21))
    dark=$(differs 28 28 "$mx" "$my" KULKI28 224 0)
    pale=$(differs 28 28 "$mx" "$my" KULKI28 252 0)
    [ "$dark" -lt 20 ] || [ "$pale" -lt 20 ] ||
        fail "scoring position $k of row 1 shows no marker ($dark/$pale pixels differ)"
done
n=$(differs 32 32 $((X + 51 + 92)) $((Y + 80 + 53)) POLERED 0 0)
[ "$n" -lt 20 ] || fail "row 2 did not become current ($n pixels differ)"

# Close with a game running: the question box comes up; T answers Tak and the program ends.
click $((698 + 10)) $((22 + 8))
sleep 0.4
box=$(xdotool search --onlyvisible --name '' 2>/dev/null | while read -r w; do
    xdotool getwindowgeometry "$w" | grep -q 'Geometry: 350x150' && echo "$w"
done | head -1 || true)
[ -n "$box" ] || { shoot; fail "the question box did not appear"; }
kill -0 "$pid" 2>/dev/null || fail "the program ended without asking"
xdotool key t
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    fail "the program is still running after Tak"
fi
wait "$pid" || fail "the program ended with status $?"
pid=
echo "real window: board, pegs, markers and closing behave"
