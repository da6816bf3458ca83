#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glowolamacz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game won through the accessibility tree alone, as with a screen reader: the game runs in a
# real window with a private session bus and accessibility bus, and accessibility_player.py
# plays it by the buttons' actions and the table's words (never a pixel).
set -euo pipefail
test_name=real_window_accessibility
here=$(dirname "$0")
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
if ! command -v dbus-run-session >/dev/null || [ ! -x "$launcher" ] ||
    ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "$test_name skipped: needs dbus-run-session, $launcher and python3-pyatspi" \
        "(tools/install-deps.sh installs them)"
    exit 77
fi

if [ "${GLOW_IN_SESSION:-}" != 1 ]; then
    # Again, inside a private session bus that nothing else on the machine shares.
    GLOW_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
source "$here/real_window_common.sh"

"$launcher" --launch-immediately &
bus=$!
trap 'kill $bus 2>/dev/null || true; cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
"$python" "$here/accessibility_player.py" || fail "the game was not won through the tree"

# After the win nothing asks: the title strip's close button ends the program.
"$python" - <<'PY' || fail "the close button was not found"
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
app = next(a for a in apps if a is not None and a.name == "Glowolamacz 2.0")
frame = app.getChildAtIndex(0)
for i in range(frame.childCount):
    node = frame.getChildAtIndex(i)
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Zamknij":
        node.queryAction().doAction(0)
        break
else:
    raise SystemExit(1)
PY
expect_exit "the close button"
echo "won through the accessibility tree"
