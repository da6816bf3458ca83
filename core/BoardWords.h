// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board in words, for a player who cannot see it: what a screen reader says for each field
// of the twelve rows and for each row's markers. Polish, UTF-8.

#include <string>

#include "core/GameState.h"

// "3 zielony" for colour 3, "puste" for an empty field (0) or any number outside 1..8.
std::string PegWords(int colour);

// The markers of a checked row: "2 czarne, 1 biały", "0 czarnych, 0 białych".
std::string MarkerWords(int exact, int colourOnly);

// True when attempt row `row` (1..12) has been checked and shows its markers: every row before
// the one being filled, and the last row too once the game has ended on it. A row restored from
// a board file and not yet checked again is not.
bool IsRowChecked(const GameState& state, int row);

// The words of one cell of the board seen as a table of 12 rows and fieldCount + 1 columns:
// columns 1..fieldCount the pegs of the row (PegWords), the last column its markers
// (MarkerWords) or nothing for a row not checked. Rows the game has not reached are empty
// fields. Empty for a cell outside the table.
std::string BoardCellWords(const GameState& state, int row, int column);
