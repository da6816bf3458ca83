// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flow of one game, from the first row to a win or a loss. Each operation changes the
// GameState and asks `effects` for everything else, in a fixed order.

#include <vector>

#include "core/GameEffects.h"
#include "core/GameState.h"
#include "core/Solver.h"
#include "core/UProcedury.h"

inline constexpr const char* IncompleteRowText = "Uzupełnij kolorami wszystkie pola.";

// Discards any running game, draws a hidden row for the settings in force and starts row 1.
void NewGame(GameState& state, GameEffects& effects, RandomSource& random);
// Puts the colour under palette x into the current field and moves the cursor on; on the last
// field the cursor and its highlight stay.
void PlaceColour(GameState& state, GameEffects& effects, int x);
// The same for a colour given by number (0 empties the field): the keyboard's and the hint's way
// of placing a colour, with the effects of a palette click.
void PlaceColourNumber(GameState& state, GameEffects& effects, int colour);
// Moves the cursor to the field of the current row under board (x, y); false when none is hit.
bool SelectField(GameState& state, GameEffects& effects, int x, int y);
// Moves the cursor to `field` (1..fieldCount) of the current row with the effects of a board
// click on it; any other field number does nothing.
void MoveCursorTo(GameState& state, GameEffects& effects, int field);
// Empties the current field and shows the highlight on it; the cursor stays (the keyboard's
// Delete).
void ClearCurrentField(GameState& state, GameEffects& effects);
// The keyboard's Backspace: takes back the colour before the cursor. On a filled last field
// (where the cursor stays after the row was filled) that field is emptied; otherwise the cursor
// moves one field left, with the effects of a board click there, and that field is emptied.
// On the first field nothing happens.
void ClearPreviousField(GameState& state, GameEffects& effects);
// Checks the current row: refuses an incomplete one, scores it, wins, loses or goes on.
void CheckRow(GameState& state, GameEffects& effects);
// Repaints a game read from a board file row by row and puts the cursor on field 1 of the last.
// Every row but the last is scored again; the last is the row being filled and gets its pegs
// only, so its scoring side looks as it does in play until the row is checked.
void RestoreBoard(GameState& state, GameEffects& effects);

// The rows checked so far (every row but the one being filled) with the markers they earned.
std::vector<ScoredRow> CheckedRows(const GameState& state);
// The hint: fills the current row with SuggestGuess for the checked rows, field by field as
// palette clicks would, so the cursor ends on the last field. Needs a running game.
void FillSuggestedRow(GameState& state, GameEffects& effects);
// R: fills the current row with the colours of the last checked row, the same way, so the
// cursor ends on the last field. Nothing before the first check or without a running game.
void RepeatPreviousRow(GameState& state, GameEffects& effects);
