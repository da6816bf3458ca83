// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RowHistory.h"

namespace {

// Repaints the row being filled as `target` has it, with its cursor field highlighted as a board
// click on it shows it.
void Restore(GameState& state, GameEffects& effects, const RowSnapshot& target) {
    const int row = state.currentRow;
    state.row(row) = target.pegs;
    state.currentField = target.field;
    effects.DrawEmptyFields(row, AttemptSide);
    effects.DrawRowPegs(row);
    effects.DrawCursorField(target.field, row);
    const int colour = target.pegs[target.field].colour;
    if (colour != 0) {
        effects.DrawPeg(colour, target.field, row);
    }
}

// A step is only taken for the row it was recorded in, in a running game.
bool Usable(const GameState& state, const RowSnapshot& step) {
    return state.inProgress && !state.plansza.empty() && step.row == state.currentRow &&
           step.field >= 1 && step.field <= state.settings.fieldCount;
}

using Take = bool (RowHistory::*)(const RowSnapshot& now, RowSnapshot& target);

void TakeStep(GameState& state, GameEffects& effects, RowHistory& history, Take take) {
    if (!state.inProgress || state.plansza.empty()) {
        return;
    }
    RowSnapshot target;
    if (!(history.*take)(SnapshotOfCurrentRow(state), target)) {
        return;
    }
    // A step left from another row or game (a caller that forgot to clear) is dropped whole.
    if (!Usable(state, target)) {
        history.clear();
        return;
    }
    Restore(state, effects, target);
}

}  // namespace

RowSnapshot SnapshotOfCurrentRow(const GameState& state) {
    return {state.currentRow, state.row(state.currentRow), state.currentField};
}

void RowHistory::clear() {
    m_undo.clear();
    m_redo.clear();
}

void RowHistory::record(const RowSnapshot& before, const RowSnapshot& after) {
    // Moving the cursor alone is no change worth a step.
    if (before.pegs == after.pegs) {
        return;
    }
    // Steps of another row are of no use any more.
    if (!m_undo.empty() && m_undo.back().row != before.row) {
        m_undo.clear();
    }
    m_undo.push_back(before);
    m_redo.clear();
}

bool RowHistory::takeUndo(const RowSnapshot& now, RowSnapshot& target) {
    if (m_undo.empty()) {
        return false;
    }
    target = m_undo.back();
    m_undo.pop_back();
    m_redo.push_back(now);
    return true;
}

bool RowHistory::takeRedo(const RowSnapshot& now, RowSnapshot& target) {
    if (m_redo.empty()) {
        return false;
    }
    target = m_redo.back();
    m_redo.pop_back();
    m_undo.push_back(now);
    return true;
}

void UndoRowChange(GameState& state, GameEffects& effects, RowHistory& history) {
    TakeStep(state, effects, history, &RowHistory::takeUndo);
}

void RedoRowChange(GameState& state, GameEffects& effects, RowHistory& history) {
    TakeStep(state, effects, history, &RowHistory::takeRedo);
}
