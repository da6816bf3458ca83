// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program behind its entry point: the application, the seven windows created once
// in their fixed order, and the message loop. The game's main and the start-up probe in tools/
// both run it.

#include <functional>

class TFGlowny;

// Runs the program until it ends and returns its exit code. `atStart`, when given, sees the main
// window once every window exists and the main window has been shown, before the message loop
// runs (so before the first paint).
int RunProgram(int& argc, char** argv, const std::function<void(TFGlowny&)>& atStart = {});
