// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Polish names of the eight peg colours: one list for everything that names a colour to the
// player (the palette's hover text, the screen reader), so they never disagree.

#include <string>
#include <string_view>

// The name of colour 1..8 in UTF-8 ("czerwony"), lower case; empty for any other number.
std::string_view ColourName(int colour);

// The colour's number and name as the palette shows them: "1 — czerwony"; empty outside 1..8.
std::string ColourLabel(int colour);
