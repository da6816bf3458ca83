// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardGeometry.h"

int ColourAtPaletteX(int colourCount, int x) {
    const int start = PaletteZoneStart(colourCount);
    // A click exactly on the zone start counts as beside the balls, not colour 1.
    if (x <= start) {
        return -1;
    }
    // With 8 colours the start is 21, so x = 50 gives 29 / 30 + 1 = 1, and x = 261 gives 9, which
    // is past the last colour.
    const int colour = (x - start) / PalettePitch + 1;
    return colour > colourCount ? -1 : colour;
}

std::string HiddenRowText(const GameState& state) {
    std::string text;
    // Fields count from 1, so element 0 of hiddenRow is never read.
    for (int i = 1; i <= state.settings.fieldCount; ++i) {
        text += std::to_string(state.hiddenRow[i].colour);
        text += ' ';
    }
    return text;
}
