// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM (shutdown, kill), SIGHUP (the terminal or session went away) and SIGINT (Ctrl+C) end
// the program the ordinary way, so what runs on the way out (aboutToQuit) still runs.

// From now on each of the three signals ends every running event loop (modal ones included)
// with exit code 0; the message loop then returns as after quit(). The first signal is handled
// so; a second one of the same kind takes the system's default action, so a program stuck on
// its way out can still be stopped. Call once, after the application object exists.
void EndLoopOnTerminationSignals();
