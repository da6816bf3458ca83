#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the real game with SIGKILL at random moments and checks what comes back.

The game runs under Xvfb in a scratch home and is played with xdotool: a long stream of colours
(digits) and checked rows (Enter on a full row), now and then the hidden row itself (a win), and
twelve rows lose. A model of the game follows every key sent. At a random moment the game is
killed (sometimes while it is still starting and restoring); then the autosave must load, must
be one of the states the model passed through since the last start, and must hold every row
whose check was sent more than MARGIN seconds before the kill. A game that ended that long ago
must have no autosave. Then the game is started again and must go on from the autosave.

Usage: tools/autosave/kill-test.py [kills] [game] [board dump]   (needs Xvfb and xdotool)
  kills       how many times to kill the game (default 200)
  game        default build/dev/board/glowolamacz
  board dump  default build/dev/tools/autosave/glow_board_dump
Not a CI test: it takes about three seconds per kill.
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

MARGIN = 1.5  # seconds a checked row may take to reach the disk on a loaded machine
TITLE = r"^Glowolamacz 2\.0$"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Game:
    """The model of one game: what the board holds after each key sent."""

    def __init__(self, fields, hidden, rows):
        self.fields = fields
        self.hidden = hidden          # list of colours, fields long
        self.rows = [list(r) for r in rows]
        self.cursor = 1               # a continued game puts the cursor on field 1
        self.ended = False
        self.checked_at = []          # send time of each check of this run
        self.snapshots = [self.snapshot()]

    def snapshot(self):
        return (tuple(tuple(r) for r in self.rows), self.ended)

    def checked(self):
        return len(self.rows) - (0 if self.ended else 1)

    def place(self, colour):
        self.rows[-1][self.cursor - 1] = colour
        if self.cursor < self.fields:
            self.cursor += 1
        self.snapshots.append(self.snapshot())

    def check(self, when):
        row = self.rows[-1]
        if row == self.hidden or len(self.rows) == 12:
            self.ended = True
        else:
            self.rows.append([0] * self.fields)
            self.cursor = 1
        self.checked_at.append(when)
        self.snapshots.append(self.snapshot())


def dump(tool, path):
    """The game in a board file: (fields, colours, hidden, rows); None when it does not load."""
    if not os.path.exists(path):
        return None
    result = subprocess.run([tool, path], capture_output=True, text=True)
    if result.returncode != 0:
        return "broken"
    lines = result.stdout.split()
    fields, colours = int(lines[0]), int(lines[1])
    to_row = lambda text: [int(c) for c in text[:fields]]
    return fields, colours, to_row(lines[3]), [to_row(t) for t in lines[4:]]


def main():
    kills = int(sys.argv[1]) if len(sys.argv) > 1 else 200
    game_path = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else
                                "build/dev/board/glowolamacz")
    tool = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else
                           "build/dev/tools/autosave/glow_board_dump")
    # A virtual X server of its own; -displayfd lets it take a free display number itself, so
    # other X servers started at the same moment cannot end up on the same one. -noreset: when
    # its last client leaves (the game killed), Xvfb would start over and refuse the next game.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1024x768x24", "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as number:
        display = number.readline().strip()
    if not display:
        fail("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + display

    work = tempfile.mkdtemp(prefix="glow-kill-")
    home = os.path.join(work, "home")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_STATE_HOME=home + "/.local/state", QT_QPA_PLATFORM="xcb",
               ALSOFT_DRIVERS="null", QT_NO_XDG_DESKTOP_PORTAL="1")
    autosave = home + "/.local/state/Tervik/Zgadulator/Przerwana.txv"
    rng = random.Random(int(os.environ.get("GLOW_KILL_TEST_SEED", time.time())))
    counts = {"kills": 0, "restored": 0, "fresh": 0, "during start": 0, "won": 0, "lost": 0,
              "no autosave (ended)": 0}

    def xdotool(*args):
        subprocess.run(["xdotool", *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    process = None
    try:
        for kill in range(kills):
            if kill > 0 and kill % 20 == 0:
                print("%d kills, all autosaves good so far" % kill, flush=True)
            before = dump(tool, autosave)
            if before == "broken":
                fail("kill %d: the autosave does not load" % kill)
            errors = open(os.path.join(work, "stderr.txt"), "w")
            process = subprocess.Popen([game_path], env=env, stdout=subprocess.DEVNULL,
                                       stderr=errors)
            if rng.random() < 0.1:
                # Killed while it starts (and restores): the autosave must stay as it was.
                time.sleep(rng.uniform(0.0, 0.6))
                process.kill()
                process.wait()
                counts["during start"] += 1
                counts["kills"] += 1
                after = dump(tool, autosave)
                if after != before:
                    fail("kill %d: killed while starting, the autosave changed" % kill)
                continue

            # A search can fail while other windows come and go: ask again until one is found.
            window = None
            deadline = time.time() + 30
            while window is None and time.time() < deadline and process.poll() is None:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                                       capture_output=True, text=True)
                window = found.stdout.split()[0] if found.stdout.split() else None
                if window is None:
                    time.sleep(0.1)
            if window is None:
                status = process.poll()
                with open(os.path.join(work, "stderr.txt")) as text:
                    said = text.read()[-2000:]
                fail("kill %d: the main window did not appear (the game %s)\n%s"
                     % (kill, "is still running" if status is None else
                        "ended with %s" % status, said))
            # Keys go to the window under the pointer (no window manager): the title strip.
            xdotool("mousemove", "--window", window, "300", "28")

            if before is None:
                xdotool("key", "F2")
                deadline = time.time() + 20
                while time.time() < deadline and dump(tool, autosave) in (None, "broken"):
                    time.sleep(0.05)
                before = dump(tool, autosave)
                if before in (None, "broken"):
                    fail("kill %d: a new game wrote no autosave" % kill)
                if len(before[3]) != 1 or any(before[3][0]):
                    fail("kill %d: the new game's autosave is not an empty first row" % kill)
                counts["fresh"] += 1
            else:
                counts["restored"] += 1
            fields, colours, hidden, rows = before
            model = Game(fields, hidden, rows)

            # Keys until a random moment, then SIGKILL.
            kill_at = time.time() + rng.uniform(0.2, 3.0)
            winning = rng.random() < 0.08
            while time.time() < kill_at and not model.ended:
                row = model.rows[-1]
                if 0 not in row and model.cursor == fields and rng.random() < 0.6:
                    xdotool("key", "Return")
                    model.check(time.time())
                    if model.ended:
                        counts["won" if model.rows[-1] == hidden else "lost"] += 1
                    winning = rng.random() < 0.08
                else:
                    colour = (hidden[model.cursor - 1] if winning else
                              rng.randint(1, colours))
                    xdotool("key", str(colour))
                    model.place(colour)
                time.sleep(rng.uniform(0.0, 0.25))
            while time.time() < kill_at:
                time.sleep(0.02)
            killed = time.time()
            process.kill()
            process.wait()
            counts["kills"] += 1

            after = dump(tool, autosave)
            if after == "broken":
                fail("kill %d: the autosave does not load after the kill" % kill)
            old_checks = sum(1 for t in model.checked_at if t < killed - MARGIN)
            # The checked rows of the model at (kill - MARGIN): the start's plus those checks.
            first = model.snapshots[0]
            must_hold = len(first[0]) - (0 if first[1] else 1) + old_checks
            ended_long_ago = model.ended and model.checked_at[-1] < killed - MARGIN
            if after is None:
                # Gone only once the game has ended (if only just, it may still be there).
                if not model.ended:
                    fail("kill %d: the autosave is gone while the game ran" % kill)
                counts["no autosave (ended)"] += 1
                continue
            if ended_long_ago:
                fail("kill %d: a game that ended %.1f s before the kill is still kept"
                     % (kill, killed - model.checked_at[-1]))
            if after[2] != hidden:
                fail("kill %d: the autosave holds another hidden row" % kill)
            state = (tuple(tuple(r) for r in after[3]), False)
            if state not in model.snapshots:
                fail("kill %d: the autosave %r is no state the game passed through"
                     % (kill, after[3]))
            if len(after[3]) - 1 < must_hold:
                fail("kill %d: %d checked rows kept, %d were checked %.1f s before the kill"
                     % (kill, len(after[3]) - 1, must_hold, MARGIN))
            if os.path.exists(autosave + ".uszkodzony"):
                fail("kill %d: an autosave was set aside" % kill)
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    print("kill test passed: " + ", ".join("%s %d" % item for item in counts.items()))


if __name__ == "__main__":
    main()
