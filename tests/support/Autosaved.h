// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the autosave in tests, as "Kontynuacja gry" reads any board file.

#include <optional>
#include <string>

#include "core/GameState.h"
#include "persistence/UZapis.h"

// The game in the board file at `path`; nothing when there is none or it does not load. The
// encryption flag of the player's saves is left as it was.
inline std::optional<GameState> BoardFileGame(const std::string& path) {
    const bool flag = GetEncryptValues();
    GameState game;
    const bool loaded = LoadGame(path, game);
    SetEncryptValues(flag);
    return loaded ? std::optional(game) : std::nullopt;
}
