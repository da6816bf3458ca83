// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GameState.h"

// Example: 6 fields and 5 colours pass both range checks but are valid only with repeats, because
// a draw without repeats needs a different colour for each field.
bool IsValidSettings(std::int32_t fieldCount, std::int32_t colourCount, bool repeatsAllowed) {
    if (fieldCount < MinFieldCount || fieldCount > MaxFieldCount) {
        return false;
    }
    if (colourCount < MinColourCount || colourCount > MaxColourCount) {
        return false;
    }
    return repeatsAllowed || colourCount >= fieldCount;
}

void ClearHiddenRow(GameState& state) {
    state.hiddenRow = PegRow{};
}

void ClearAttemptRows(GameState& state) {
    state.plansza.clear();
}

void AddAttemptRow(GameState& state) {
    // The new row's 1-based number equals the new size, so a third append sets currentRow to 3.
    state.plansza.emplace_back();
    state.currentRow = state.rowCount();
}
