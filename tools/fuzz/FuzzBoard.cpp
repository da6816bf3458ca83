// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Continuing a game from any bytes: a load either leaves the game untouched or gives a game that
// can be played and saved, and that comes back the same from its own file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/UZapis.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

GameState Sentinel() {
    GameState state;
    state.settings = {7, 5, true};
    state.hiddenRow[1].colour = 9;
    state.hiddenRow[1].matched = 1;
    state.plansza.resize(2);
    state.currentRow = 2;
    state.currentField = 4;
    state.inProgress = true;
    return state;
}

bool SameGame(const GameState& a, const GameState& b) {
    return a.settings == b.settings && a.hiddenRow == b.hiddenRow && a.plansza == b.plansza &&
           a.currentRow == b.currentRow && a.currentField == b.currentField &&
           a.inProgress == b.inProgress;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameState state = Sentinel();
    SetEncryptValues(size % 2 == 0);
    if (!LoadGameFromBytes(bytes, state)) {
        Check(SameGame(state, Sentinel()));
        return 0;
    }
    Check(IsValidSettings(state.settings));
    Check(state.rowCount() >= 1 && state.rowCount() <= MaxAttemptRows);
    Check(state.currentRow == state.rowCount() && state.currentField == 1);

    const bool encrypted = GetEncryptValues();
    const std::string saved = SaveGameToBytes(state, "12:00:00");
    GameState reloaded = Sentinel();
    SetEncryptValues(!encrypted);
    Check(LoadGameFromBytes(saved, reloaded));
    Check(GetEncryptValues() == encrypted);
    reloaded.inProgress = state.inProgress;
    Check(SameGame(reloaded, state));
    return 0;
}
