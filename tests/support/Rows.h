// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building and reading peg rows in tests.

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameState.h"

// A row whose fields 1, 2, ... hold `colours`; the rest stay empty.
inline PegRow MakeRow(const std::vector<int>& colours) {
    PegRow row;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        row[static_cast<int>(i) + 1].colour = colours[i];
    }
    return row;
}

// The colours of fields 1..count.
inline std::vector<int> Colours(const PegRow& row, int count) {
    std::vector<int> out;
    for (int i = 1; i <= count; ++i) {
        out.push_back(row[i].colour);
    }
    return out;
}

// The colours of every field of `rows`; the scoring's scratch marks are not part of a saved game.
inline std::vector<std::vector<int>> Colours(const std::vector<PegRow>& rows) {
    std::vector<std::vector<int>> result;
    for (const PegRow& row : rows) {
        std::vector<int>& cells = result.emplace_back();
        for (int slot = 1; slot <= SlotsPerRow; ++slot) {
            cells.push_back(row[slot].colour);
        }
    }
    return result;
}

// A game continued from `saved`: running, with its settings, hidden row and rows, on row 2's
// first field (the saved games of the window tests hold one checked row).
inline void ExpectContinuedFrom(const GameState& state, const GameState& saved) {
    EXPECT_TRUE(state.inProgress);
    EXPECT_EQ(state.settings, saved.settings);
    EXPECT_EQ(Colours({state.hiddenRow}), Colours({saved.hiddenRow}));
    EXPECT_EQ(Colours(state.plansza), Colours(saved.plansza));
    EXPECT_EQ(state.currentRow, 2);
    EXPECT_EQ(state.currentField, 1);
}
