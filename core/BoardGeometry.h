// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel geometry of the board picture (640 x 448) and the palette strip (281 x 47), shared by
// the game flow's hit tests and the board painter.

#include <string>

#include "core/GameState.h"

inline constexpr int BoardWidth = 640;
inline constexpr int BoardHeight = 448;
inline constexpr int PaletteWidth = 281;
inline constexpr int PaletteHeight = 47;
inline constexpr int FieldSize = 32;
inline constexpr int FieldPitch = 34;
inline constexpr int PegSize = 28;
inline constexpr int PalettePitch = 30;
inline constexpr int AttemptSideRight = 296;  // hit area of the current row ends before it

// Top of the fields of attempt row r (1..12): 19 for row 1, 393 for row 12.
constexpr int RowTop(int row) {
    return 19 + FieldPitch * (row - 1);
}
// Left edge of attempt-side field f of a row with F fields; right-aligned, field F at 262.
constexpr int AttemptFieldLeft(int fieldCount, int field) {
    return 24 + FieldPitch * (SlotsPerRow - fieldCount + field - 1);
}
// Left edge of scoring-side position k (left-aligned from 345).
constexpr int ScoringFieldLeft(int position) {
    return 345 + FieldPitch * (position - 1);
}
// A peg sits 2 px into its field.
constexpr int PegLeft(int fieldCount, int field) {
    return AttemptFieldLeft(fieldCount, field) + 2;
}
constexpr int PegTop(int row) {
    return RowTop(row) + 2;
}
// Markers sit one pixel right and two below the scoring field's corner.
constexpr int MarkerLeft(int position) {
    return 346 + FieldPitch * (position - 1);
}
// The revealed hidden row takes row 12 of the scoring side.
constexpr int RevealedPegLeft(int position) {
    return 347 + FieldPitch * (position - 1);
}
inline constexpr int RevealedPegTop = 395;

// Palette: colour 1's zone begins after L = 21 + 30 (8 - K); the last zone ends before x = 261.
constexpr int PaletteZoneStart(int colourCount) {
    return 21 + PalettePitch * (SlotsPerRow - colourCount);
}

// The colour number 1..colourCount under palette x, or -1 beside the balls.
int ColourAtPaletteX(int colourCount, int x);
// Each colour of hidden-row fields 1..fieldCount followed by one blank ("3 1 4 1 ").
std::string HiddenRowText(const GameState& state);
