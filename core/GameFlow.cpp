// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GameFlow.h"

#include "core/BoardGeometry.h"

namespace {

// The peg of a field, if it holds one, over whatever field picture was just drawn there.
void DrawPegIfFilled(GameState& state, GameEffects& effects, int field) {
    const int colour = state.row(state.currentRow)[field].colour;
    if (colour != 0) {
        effects.DrawPeg(colour, field, state.currentRow);
    }
}

// Fills the row being filled with `colours`, field by field as palette clicks would, so the
// cursor ends on the last field.
void FillCurrentRow(GameState& state, GameEffects& effects, const PegRow& colours) {
    MoveCursorTo(state, effects, 1);
    for (int field = 1; field <= state.settings.fieldCount; ++field) {
        PlaceColourNumber(state, effects, colours[field].colour);
    }
}

}  // namespace

void NewGame(GameState& state, GameEffects& effects, RandomSource& random) {
    effects.LoadGameImages();
    ClearAttemptRows(state);
    if (state.settings.repeatsAllowed) {
        DrawHiddenRowWithRepeats(state, random);
    } else {
        DrawHiddenRowWithoutRepeats(state, random);
    }
    AddAttemptRow(state);
    effects.DrawEmptyFields(1, AttemptSide);
    state.currentField = 1;
    effects.DrawCursorField(1, 1);
    effects.ShowPlayPanels();
    effects.RepaintNow();
    effects.PlaySound(SoundLosowanie);
    state.inProgress = true;
}

void PlaceColour(GameState& state, GameEffects& effects, int x) {
    int colour = ColourAtPaletteX(state.settings.colourCount, x);
    if (colour == -1) {
        colour = 0;  // a click beside the balls empties the field
    }
    PlaceColourNumber(state, effects, colour);
}

void PlaceColourNumber(GameState& state, GameEffects& effects, int colour) {
    if (state.currentField > state.settings.fieldCount) {
        return;
    }
    state.row(state.currentRow)[state.currentField].colour = colour;
    // On the last field the cursor stays put, and a further colour replaces that field's colour
    // again: its frame stays, so the player sees where the next key will act.
    if (state.currentField == state.settings.fieldCount) {
        effects.DrawCursorField(state.currentField, state.currentRow);
        effects.DrawPeg(colour, state.currentField, state.currentRow);
        return;
    }
    effects.DrawField(state.currentField, state.currentRow);
    effects.DrawPeg(colour, state.currentField, state.currentRow);
    ++state.currentField;
    effects.DrawCursorField(state.currentField, state.currentRow);
    DrawPegIfFilled(state, effects, state.currentField);
}

bool SelectField(GameState& state, GameEffects& effects, int x, int y) {
    const int left = AttemptSideRight - FieldPitch * state.settings.fieldCount;
    const int row = state.currentRow;
    const bool hit =
        left < x && x < AttemptSideRight && FieldPitch * row - 15 < y && y < FieldPitch * row + 19;
    if (!hit) {
        return false;
    }
    MoveCursorTo(state, effects, (x - left) / FieldPitch + 1);
    return true;
}

void MoveCursorTo(GameState& state, GameEffects& effects, int field) {
    if (field < 1 || field > state.settings.fieldCount) {
        return;
    }
    const int row = state.currentRow;
    effects.DrawField(state.currentField, row);
    DrawPegIfFilled(state, effects, state.currentField);
    state.currentField = field;
    effects.DrawCursorField(state.currentField, row);
    DrawPegIfFilled(state, effects, state.currentField);
}

void ClearCurrentField(GameState& state, GameEffects& effects) {
    const int field = state.currentField;
    if (field < 1 || field > state.settings.fieldCount) {
        return;
    }
    state.row(state.currentRow)[field].colour = 0;
    effects.DrawCursorField(field, state.currentRow);
}

void ClearPreviousField(GameState& state, GameEffects& effects) {
    const int field = state.currentField;
    if (field < 1 || field > state.settings.fieldCount) {
        return;
    }
    // After the last field is filled the cursor stays on it: the colour the player would take
    // back is that field's own, not the one before it.
    if (field == state.settings.fieldCount && state.row(state.currentRow)[field].colour != 0) {
        ClearCurrentField(state, effects);
        return;
    }
    if (field == 1) {
        return;
    }
    // Emptied first, so the board-click effects leave an empty highlighted field.
    state.row(state.currentRow)[field - 1].colour = 0;
    MoveCursorTo(state, effects, field - 1);
}

void CheckRow(GameState& state, GameEffects& effects) {
    if (!state.inProgress) {
        return;
    }
    if (!IsLastRowComplete(state)) {
        effects.ShowMessageBox(NoticeBox, InfoIcon, IncompleteRowText);
        return;
    }
    const int row = state.currentRow;
    const int exact = CountExactMatches(state, row);
    const int colourOnly = CountColourOnlyMatches(state, row);
    effects.DrawEmptyFields(row, ScoringSide);
    effects.DrawMarkers(row, exact, colourOnly);

    if (exact >= state.settings.fieldCount) {
        // The winning row keeps its highlighted field.
        effects.RepaintNow();
        effects.Pause(EndOfGamePauseMs);
        effects.PlaySound(SoundLosowanie);
        state.inProgress = false;
        effects.ShowWinScreen();
        return;
    }

    const int field = state.currentField;
    effects.DrawField(field, row);
    effects.DrawPeg(state.row(row)[field].colour, field, row);

    if (row >= MaxAttemptRows) {
        // The hidden row takes the place of the last row's markers.
        effects.DrawEmptyFields(row, ScoringSide);
        effects.RevealHiddenRow();
        effects.RepaintNow();
        effects.Pause(EndOfGamePauseMs);
        effects.PlaySound(SoundPrzegral);
        state.inProgress = false;
        effects.ShowLossScreen();
        return;
    }

    AddAttemptRow(state);
    effects.DrawEmptyFields(state.currentRow, AttemptSide);
    state.currentField = 1;
    effects.DrawCursorField(1, state.currentRow);
    effects.PlaySound(SoundPrzegral);
}

void RestoreBoard(GameState& state, GameEffects& effects) {
    if (state.plansza.empty()) {
        return;  // nothing to repaint, and no row to put the cursor in
    }
    for (int r = 1; r <= state.rowCount(); ++r) {
        state.currentRow = r;
        effects.DrawEmptyFields(r, AttemptSide);
        effects.DrawRowPegs(r);
        if (r == state.rowCount()) {
            // The last row is the one being filled and has never been checked: scoring it here
            // would hand out markers for free. Its scoring side stays bare, as in play.
            break;
        }
        const int exact = CountExactMatches(state, r);
        const int colourOnly = CountColourOnlyMatches(state, r);
        effects.DrawEmptyFields(r, ScoringSide);
        effects.DrawMarkers(r, exact, colourOnly);
    }
    state.currentField = 1;
    effects.DrawCursorField(1, state.currentRow);
    DrawPegIfFilled(state, effects, 1);
}

std::vector<ScoredRow> CheckedRows(const GameState& state) {
    // Scoring rewrites the scratch marks; the markers are worked out on a copy so asking for
    // a hint leaves the game exactly as it was.
    GameState scratch = state;
    std::vector<ScoredRow> checked;
    for (int r = 1; r < scratch.rowCount(); ++r) {
        const int exact = CountExactMatches(scratch, r);
        const int colourOnly = CountColourOnlyMatches(scratch, r);
        checked.push_back({scratch.row(r), exact, colourOnly});
    }
    return checked;
}

void FillSuggestedRow(GameState& state, GameEffects& effects) {
    if (!state.inProgress || state.plansza.empty()) {
        return;
    }
    FillCurrentRow(state, effects, SuggestGuess(state.settings, CheckedRows(state)));
}

void RepeatPreviousRow(GameState& state, GameEffects& effects) {
    if (!state.inProgress || state.rowCount() < 2) {
        return;
    }
    FillCurrentRow(state, effects, state.row(state.currentRow - 1));
}
