// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows written as digits, and the markers the game itself gives: the reference the solver's
// compact arithmetic is checked against.

#include <string>

#include "core/GameState.h"
#include "core/Solver.h"
#include "core/UProcedury.h"

// Fields 1, 2, ... hold the digits of `colours`.
inline PegRow RowOf(const std::string& colours) {
    PegRow row;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        row[static_cast<int>(i) + 1].colour = colours[i] - '0';
    }
    return row;
}

inline std::string TextOf(const PegRow& row, int fieldCount) {
    std::string text;
    for (int i = 1; i <= fieldCount; ++i) {
        text += std::to_string(row[i].colour);
    }
    return text;
}

// The markers the game gives `guess` against `hidden`.
inline ScoredRow Scored(const GameSettings& settings, const PegRow& guess, const PegRow& hidden) {
    GameState game;
    game.settings = settings;
    game.hiddenRow = hidden;
    game.plansza.push_back(guess);
    const int exact = CountExactMatches(game, 1);
    return {guess, exact, CountColourOnlyMatches(game, 1)};
}
