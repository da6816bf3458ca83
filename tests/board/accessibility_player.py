# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one game as a blind player's screen reader would: through the accessibility tree
alone, never a pixel. Finds the game, starts a game from the GRA drop-down, places colours with
the palette's buttons, checks each row with SPRAWDŹ, reads the markers from the table
"Plansza", and wins within twelve rows; then reads the win screen's words and closes it.
Exits 0 on a win, 1 with a message otherwise."""

import itertools
import re
import sys
import time

import pyatspi
from gi.repository import GLib

LIMIT = 30  # seconds to wait for any one thing
DOUBLE_CLICK = 0.6  # seconds; longer than the desktop's double-click time (0.4 s unless set)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


# The events a screen reader hears: (kind, words of the object).
heard = []


def hear(event):
    try:
        heard.append((event.type, event.source.name))
    except Exception:
        pass


def pump():
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(what, find):
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        pump()
        try:
            found = find()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("no " + what + " within %d s" % LIMIT)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name=None, prefix=None):
    for node in walk(root):
        if node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if prefix is not None and not node.name.startswith(prefix):
            continue
        return node
    return None


def find_showing(root, role, name=None, prefix=None):
    for node in walk(root):
        if node.getRole() == role and showing(node) and \
                (name is None or node.name == name) and \
                (prefix is None or node.name.startswith(prefix)):
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail("%r has no Press action" % node.name)


def game_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Glowolamacz 2.0":
            return app
    return None


MARKERS = re.compile(r"^(\d+) czarn\w*, (\d+) bia\w*$")


def score(guess, hidden):
    exact = sum(g == h for g, h in zip(guess, hidden))
    common = sum(min(guess.count(c), hidden.count(c)) for c in set(guess))
    return exact, common - exact


def wait_to_hear(kind, words):
    wait_for("an event %s %r" % (kind, words),
             lambda: any(k.startswith(kind) and w == words for k, w in heard))


def main():
    pyatspi.Registry.registerEventListener(
        hear, "object:state-changed:focused", "object:property-change:accessible-name")
    app = wait_for("application named 'Glowolamacz 2.0'", game_application)
    frame = wait_for("main window", lambda: find(app, pyatspi.ROLE_FRAME, "Glowolamacz 2.0"))

    press(wait_for("GRA button", lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "GRA")))
    press(wait_for("'Nowa gra' menu item",
                   lambda: find_showing(app, pyatspi.ROLE_MENU_ITEM, prefix="Nowa gra")))

    table = wait_for("table Plansza", lambda: find_showing(app, pyatspi.ROLE_TABLE, "Plansza"))
    palette = wait_for("palette", lambda: find_showing(app, pyatspi.ROLE_TOOL_BAR, "Paleta"))
    check = wait_for("SPRAWDŹ button",
                     lambda: find_showing(app, pyatspi.ROLE_PUSH_BUTTON, "SPRAWDŹ"))
    cells = table.queryTable()
    fields = cells.nColumns - 1
    colours = palette.childCount
    buttons = {}
    for i in range(colours):
        ball = palette.getChildAtIndex(i)
        number, _, colour_name = ball.name.partition(" ")
        if number != str(i + 1) or not colour_name:
            fail("palette button %d is named %r" % (i + 1, ball.name))
        buttons[i + 1] = ball
    if cells.nRows != 12:
        fail("the table has %d rows" % cells.nRows)

    # Every row could be hidden at first; rows without a repeated colour first, as the game's
    # first setting draws, then any.
    everything = list(itertools.product(range(1, colours + 1), repeat=fields))
    candidates = [c for c in everything if len(set(c)) == fields] or everything
    history = []
    last_check = 0.0
    for row in range(12):
        guess = candidates[0]
        for field, colour in enumerate(guess):
            press(buttons[colour])
            wanted = buttons[colour].name
            wait_for("row %d field %d to say %r" % (row + 1, field + 1, wanted),
                     lambda: cells.getAccessibleAt(row, field).name == wanted)
        if row == 0:
            # What a screen reader speaks: the placed colour and the cursor's next cell.
            wait_to_hear("object:property-change:accessible-name", buttons[guess[0]].name)
            wait_to_hear("object:state-changed:focused", "puste")
        # SPRAWDŹ takes a press as it takes a click: one within the double-click time of the
        # check before is the second half of a double-click and is ignored.
        time.sleep(max(0.0, last_check + DOUBLE_CLICK - time.monotonic()))
        press(check)
        last_check = time.monotonic()
        said = wait_for("markers of row %d" % (row + 1),
                        lambda: cells.getAccessibleAt(row, fields).name)
        if row == 0:
            wait_to_hear("object:property-change:accessible-name", said)
        match = MARKERS.match(said)
        if not match:
            fail("row %d's markers read %r" % (row + 1, said))
        markers = (int(match.group(1)), int(match.group(2)))
        print("row %d: %s -> %s" % (row + 1, " ".join(map(str, guess)), said))
        if markers[0] == fields:
            words = wait_for("win screen's words", lambda: find_showing(
                app, pyatspi.ROLE_LABEL, prefix="GRATULACJE"))
            print("win screen: " + words.name)
            found = wait_for("the row found, in words", lambda: find_showing(
                app, pyatspi.ROLE_LABEL, prefix="Odgadnięte w"))
            wanted = "Odgadnięte w %d. próbie: %s" % (
                row + 1, ", ".join(buttons[c].name for c in guess))
            if found.name != wanted:
                fail("the win screen says %r, not %r" % (found.name, wanted))
            print("win screen: " + found.name)
            screen = wait_for("win screen",
                              lambda: find_showing(app, pyatspi.ROLE_DIALOG, "KONIEC GRY"))
            press(wait_for("win screen's close button",
                           lambda: find(screen, pyatspi.ROLE_PUSH_BUTTON, "Zamknij")))
            wait_for("the win screen to close", lambda: not showing(screen))
            return 0
        history.append((guess, markers))
        candidates = [c for c in candidates if score(c, guess) == markers]
        if not candidates:
            candidates = [c for c in everything
                          if all(score(c, g) == m for g, m in history)]
        if not candidates:
            fail("no row agrees with the markers read so far: %r" % history)
    fail("not won within twelve rows")


sys.exit(main())
