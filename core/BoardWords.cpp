// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BoardWords.h"

#include "core/ColourNames.h"
#include "core/Plural.h"
#include "core/UProcedury.h"

namespace {

// The markers are named by their look, as a player describes them: dark ones black, pale ones
// white.
constexpr PolishWord Black{"czarny", "czarne", "czarnych"};
constexpr PolishWord White{"biały", "białe", "białych"};

}  // namespace

std::string PegWords(int colour) {
    const std::string_view name = ColourName(colour);
    if (name.empty()) {
        return "puste";
    }
    return std::to_string(colour) + " " + std::string(name);
}

std::string MarkerWords(int exact, int colourOnly) {
    return CountOf(exact, Black) + ", " + CountOf(colourOnly, White);
}

bool IsRowChecked(const GameState& state, int row) {
    if (row < 1 || row > state.rowCount()) {
        return false;
    }
    // While a game runs the last row is the one being filled; once it has ended (won or lost)
    // that row was the last one checked.
    return row < state.rowCount() || !state.inProgress;
}

std::string BoardCellWords(const GameState& state, int row, int column) {
    const int fieldCount = state.settings.fieldCount;
    if (row < 1 || row > MaxAttemptRows || column < 1 || column > fieldCount + 1) {
        return {};
    }
    if (column <= fieldCount) {
        return PegWords(row <= state.rowCount() ? state.row(row)[column].colour : 0);
    }
    if (!IsRowChecked(state, row)) {
        return {};
    }
    // Scoring rewrites the scratch marks; words are worked out on a copy.
    GameState scratch = state;
    const int exact = CountExactMatches(scratch, row);
    const int colourOnly = CountColourOnlyMatches(scratch, row);
    return MarkerWords(exact, colourOnly);
}
