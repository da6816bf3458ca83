#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's informative options, run where no window can be opened (no display, the
# X11 platform forced): they must print, end with the right status and never touch a display.
# Usage: command_line_test.sh <glowolamacz>
set -euo pipefail

game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The language the game is run in (LANG; LC_ALL and LC_MESSAGES are taken away), and the X
# display it is given (none unless set).
lang=C.UTF-8
display=
run() {  # <expected status> <arguments...>: runs the game, keeps its streams in out and err
    local expected=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES ${display:+DISPLAY=$display} \
        LANG=$lang QT_QPA_PLATFORM=xcb "$game" "$@" \
        >"$work/out" 2>"$work/err" </dev/null || status=$?
    [ "$status" = "$expected" ] ||
        fail "glowolamacz $* ended with $status, not $expected: $(cat "$work/err")"
}

run 0 --help
grep -q '^Usage: glowolamacz \[options\] \[file\]' "$work/out" || fail "--help printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"

run 0 --version
[ "$(cat "$work/out")" = "Glowolamacz 2.0" ] || fail "--version printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "--version wrote to stderr"

# Output that cannot be written is a failure, said in one line on stderr: a full disk, a closed
# standard output. (A scratch home: --statistics reads the state folder.)
for option in --help --version --statistics; do
    for sink in full closed; do
        status=0
        if [ $sink = full ]; then
            HOME=$work XDG_STATE_HOME=$work/state env -u DISPLAY -u WAYLAND_DISPLAY \
                QT_QPA_PLATFORM=xcb "$game" $option >/dev/full 2>"$work/err" </dev/null || status=$?
        else
            HOME=$work XDG_STATE_HOME=$work/state env -u DISPLAY -u WAYLAND_DISPLAY \
                QT_QPA_PLATFORM=xcb "$game" $option >&- 2>"$work/err" </dev/null || status=$?
        fi
        [ "$status" = 1 ] || fail "$option with a $sink standard output ended with $status"
        [ "$(wc -l <"$work/err")" = 1 ] || fail "$option, $sink output: $(cat "$work/err")"
        grep -q '^glowolamacz: ' "$work/err" || fail "$option, $sink: $(cat "$work/err")"
    done
done

run 2 --no-such-option
grep -q "Unknown option 'no-such-option'" "$work/err" || fail "no error for a wrong option"
grep -q '^Usage: glowolamacz' "$work/err" || fail "no help on stderr for a wrong option"
[ ! -s "$work/out" ] || fail "a wrong option wrote to stdout"

# --statistics: the statistics file of the state folder as tab-separated lines, without a
# display; the header alone with no file; a damaged file is reported and left as it is.
header=$'fields\tcolours\trepeats\tplayed\twon\tlost\tabandoned\thinted\tstreak\tbest_streak'
header+=$'\tr1\tr2\tr3\tr4\tr5\tr6\tr7\tr8\tr9\tr10\tr11\tr12'
stats=$work/state/Tervik/Zgadulator/Statystyka.txt
statistics() {
    local status=0
    HOME=$work XDG_STATE_HOME=$work/state env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL \
        -u LC_MESSAGES LANG=$lang QT_QPA_PLATFORM=xcb "$game" --statistics \
        >"$work/out" 2>"$work/err" </dev/null || status=$?
    [ "$status" = 0 ] || fail "--statistics ended with $status: $(cat "$work/err")"
}
statistics
[ "$(cat "$work/out")" = "$header" ] || fail "--statistics without a file printed: $(cat "$work/out")"
[ ! -e "$stats" ] || fail "--statistics created the statistics file"
mkdir -p "$(dirname "$stats")"
printf '%s\n' 'Glowolamacz statystyka 1' \
    'ustawienie 6 6 nie 3 1 2 1 2 2 0 0 1 0 1 0 0 0 0 0 0 1' \
    'ustawienie 4 5 tak 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0' \
    'gra 6 6 nie 1' >"$stats"
statistics
expected=$(printf '%s\n' "$header" \
    $'4\t5\tyes\t1\t0\t1\t0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0' \
    $'6\t6\tno\t6\t3\t1\t2\t1\t2\t2\t0\t0\t1\t0\t1\t0\t0\t0\t0\t0\t0\t1')
[ "$(cat "$work/out")" = "$expected" ] || fail "--statistics printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "--statistics wrote to stderr: $(cat "$work/err")"
echo 'Glowolamacz statystyka 7' >"$stats"
statistics
[ "$(cat "$work/out")" = "$header" ] || fail "--statistics of a damaged file printed: $(cat "$work/out")"
grep -q 'Statystyka.txt cannot be read' "$work/err" || fail "no word on the damaged file"
[ "$(cat "$stats")" = 'Glowolamacz statystyka 7' ] || fail "--statistics changed the damaged file"
lang=pl_PL.UTF-8
statistics
grep -q 'nie można odczytać .*Statystyka.txt' "$work/err" || fail "Polish damaged file: $(cat "$work/err")"
lang=C.UTF-8

# Under a Polish locale the command line speaks Polish, Qt's own words included.
lang=pl_PL.UTF-8
run 0 --help
grep -q '^Użycie: glowolamacz \[opcje\] \[plik\]' "$work/out" || fail "Polish --help printed: $(cat "$work/out")"
grep -q '^Opcje:' "$work/out" || fail "Qt's heading is not Polish: $(cat "$work/out")"
run 2 --zle
grep -q 'Nieznana opcja' "$work/err" || fail "Qt's error is not Polish: $(cat "$work/err")"
run 0 --version
[ "$(cat "$work/out")" = "Glowolamacz 2.0" ] || fail "Polish --version printed: $(cat "$work/out")"
lang=C.UTF-8

# Without a display the game says so in one line and ends with status 1: no Qt plugin text, no
# abort and no core dump. Also when DISPLAY names a server that does not answer.
for display in "" ":65123"; do
    run 1
    [ "$(wc -l <"$work/err")" = 1 ] || fail "not one line without a display ($display): $(cat "$work/err")"
    grep -q '^glowolamacz: cannot open a window .* (DISPLAY)\.$' "$work/err" ||
        fail "without a display ($display): $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "without a display, stdout: $(cat "$work/out")"
done
display=
lang=pl_PL.UTF-8
run 1
grep -q '^glowolamacz: nie można otworzyć okna — brak działającego ekranu graficznego (DISPLAY)\.$' \
    "$work/err" || fail "the Polish line without a display: $(cat "$work/err")"
lang=C.UTF-8

# Qt's own options still reach Qt: with -platform offscreen the game runs without a display
# (until it is stopped) instead of refusing the option. Its settings go to a scratch home.
status=0
HOME=$work XDG_CONFIG_HOME=$work/.config XDG_STATE_HOME=$work/.local/state timeout 3 \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" -platform offscreen \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
[ "$status" = 124 ] || fail "-platform offscreen ended with $status: $(cat "$work/err")"

echo "command line: help, version, statistics and wrong options without a display, in English" \
    "and Polish; unwritable output fails; no display said in one line; Qt's options pass"
