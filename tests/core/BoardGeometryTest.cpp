// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where things lie on the board and the palette, and the hidden-row text.
#include "core/BoardGeometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "core/GameState.h"
#include "tests/support/Rows.h"

namespace {}  // namespace

// The cases put the first zone's left edge at 22 + 30 × (8 − colours), so 4 colours start at 142,
// and any x before it or from 261 on gives -1.
TEST(BoardGeometryPaletteHitTest, ZonesStartAfterTheLeftMarginAndEndBefore261) {
    struct Case {
        int colours, x, colour;
    };
    const Case cases[] = {
        {4, 141, -1}, {4, 142, 1}, {4, 170, 1}, {4, 171, 2}, {4, 260, 4},  {4, 261, -1},
        {4, 0, -1},   {8, 21, -1}, {8, 22, 1},  {8, 51, 2},  {8, 260, 8},  {8, 261, -1},
        {8, 280, -1}, {6, 81, -1}, {6, 82, 1},  {6, 231, 6}, {5, 111, -1}, {7, 52, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColourAtPaletteX(c.colours, c.x), c.colour)
            << c.colours << " colours, x = " << c.x;
    }
}

TEST(BoardGeometryArithmetic, FieldPlacesAndHiddenRowText) {
    // Attempt fields step 34 px apart, so field 4 of four starts at 160 + 3 × 34 = 262.
    EXPECT_EQ(AttemptFieldLeft(4, 1), 160);
    EXPECT_EQ(AttemptFieldLeft(4, 4), 262);
    EXPECT_EQ(AttemptFieldLeft(8, 1), 24);
    // These values match 345 + 34 × (n − 1), the left of the n-th scoring field: 4 gives 447.
    EXPECT_EQ(ScoringFieldLeft(4), 447);
    EXPECT_EQ(ScoringFieldLeft(8), 583);
    // Rows step 34 px from 19, so 19 + 11 × 34 = 393, and pegs sit 2 px lower.
    EXPECT_EQ(RowTop(12), 393);
    EXPECT_EQ(PegTop(12), 395);

    GameState state;
    state.settings.fieldCount = 5;
    EXPECT_EQ(HiddenRowText(state), "0 0 0 0 0 ") << "before the first game";
    // Only fieldCount colours are written, each followed by a space, so the sixth value 9 is
    // dropped.
    state.hiddenRow = MakeRow({3, 1, 4, 1, 5, 9});
    EXPECT_EQ(HiddenRowText(state), "3 1 4 1 5 ");
}
