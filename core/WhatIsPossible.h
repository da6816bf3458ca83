// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is still possible: how many hidden rows agree with every checked row, and whether the row
// being filled could be the hidden one.

#include <cstdint>
#include <optional>
#include <string>

#include "core/GameEffects.h"
#include "core/GameState.h"

// Why the complete row being filled cannot be the hidden row: the first checked row whose
// markers it contradicts, with the markers it would give and the ones that row got, or the
// repeated colour of a board without repeats. Nothing when the row is not complete (a field
// empty or outside the colours in play) or could be the hidden row.
std::optional<std::string> ContradictionText(const GameState& state);

// "Pasuje jeszcze 1 układ." / "Pasują jeszcze 3 układy." / "Pasuje jeszcze 25 układów."; for 0
// "Nie pasuje już żaden układ."
std::string PossibleRowsText(std::uint64_t count);

// The notice's text (UTF-8): the count of hidden rows that agree with every checked row,
// followed by the contradiction when there is one.
std::string WhatIsPossibleText(const GameState& state);

// I: shows that text in a notice. Needs a running game.
void ShowWhatIsPossible(const GameState& state, GameEffects& effects);
