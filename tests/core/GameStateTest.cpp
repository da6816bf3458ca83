// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board parameters that can be drawn, and the rows of the game state.
#include "core/GameState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "tests/support/Rows.h"

namespace {}  // namespace

// Without repeats there must be at least as many colours as fields, as 5 and 8 passes but 8 and 7
// fails. With repeats fewer colours are allowed, as in 8 and 4. Three fields, nine fields, three
// colours and nine colours are all refused.
TEST(GameStateSettingsRule, AcceptsOnlyDrawableBoards) {
    struct Case {
        int fields, colours;
        bool repeats, valid;
    };
    const Case cases[] = {
        {4, 4, false, true},  {8, 8, false, true}, {6, 6, false, true}, {5, 8, false, true},
        {8, 7, false, false},  // without repeats every field needs its own colour
        {8, 7, true, true},   {8, 4, true, true},  {3, 6, true, false}, {9, 8, true, false},
        {6, 3, true, false},  {6, 9, true, false}, {0, 0, true, false}, {-6, 6, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidSettings(c.fields, c.colours, c.repeats), c.valid)
            << c.fields << " fields, " << c.colours << " colours, repeats " << c.repeats;
    }
}

TEST(GameStateRows, AddAndClearKeepTheirContracts) {
    GameState state;
    state.currentField = 3;
    // Each added row becomes the current row: currentRow follows the row count, 1 and then 2.
    AddAttemptRow(state);
    state.row(1)[2].colour = 5;
    AddAttemptRow(state);
    EXPECT_EQ(state.currentRow, 2);
    EXPECT_EQ(state.row(1)[2].colour, 5) << "adding a row must not touch earlier rows";
    EXPECT_EQ(state.row(2), PegRow{}) << "a new row is all empty";
    EXPECT_EQ(state.currentField, 3) << "adding a row leaves the cursor alone";

    // After clearing, currentRow still says 2 while there are no rows at all. Only the next
    // AddAttemptRow sets it back to 1.
    ClearAttemptRows(state);
    EXPECT_TRUE(state.plansza.empty());
    EXPECT_EQ(state.currentRow, 2) << "clearing leaves currentRow as it was";
    AddAttemptRow(state);
    EXPECT_EQ(state.currentRow, 1);

    state.hiddenRow = MakeRow({1, 2, 3, 4, 5, 6, 7, 8});
    state.hiddenRow[3].matched = 1;
    // Clearing resets the colours and the matched marks alike, so the whole row equals a default
    // PegRow.
    ClearHiddenRow(state);
    EXPECT_EQ(state.hiddenRow, PegRow{});
}
