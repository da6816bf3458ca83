#pragma once
// The flow of one game, from the first row to a win or a loss. Each operation changes the
// GameState and asks `effects` for everything else, in a fixed order.

#include "core/GameEffects.h"
#include "core/GameState.h"
#include "core/UProcedury.h"

inline constexpr const char* IncompleteRowText = "Uzupełnij kolorami wszystkie pola.";

// Discards any running game, draws a hidden row for the settings in force and starts row 1.
void NewGame(GameState& state, GameEffects& effects, RandomSource& random);
// Puts the colour under palette x into the current field and moves the cursor on.
void PlaceColour(GameState& state, GameEffects& effects, int x);
// Moves the cursor to the field of the current row under board (x, y); false when none is hit.
bool SelectField(GameState& state, GameEffects& effects, int x, int y);
// Checks the current row: refuses an incomplete one, scores it, wins, loses or goes on.
void CheckRow(GameState& state, GameEffects& effects);
// Repaints a game read from a board file row by row and puts the cursor on field 1 of the last.
void RestoreBoard(GameState& state, GameEffects& effects);
