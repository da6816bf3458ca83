// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo for the row being filled. Each change to that row (a colour placed, a field
// emptied, a row filled by the hint or repeated) is one step; the cursor alone moving is not a
// change. Checked rows never change: the history belongs to one row of one game and is emptied
// when the row is checked and when a game starts, is continued or restored.

#include <utility>
#include <vector>

#include "core/GameEffects.h"
#include "core/GameState.h"

// What the row being filled shows: its pegs and its cursor.
struct RowSnapshot {
    int row = 0;
    PegRow pegs;
    int field = 1;

    friend bool operator==(const RowSnapshot&, const RowSnapshot&) = default;
};

RowSnapshot SnapshotOfCurrentRow(const GameState& state);

class RowHistory {
public:
    // Forgets every step.
    void clear();
    // Keeps `before` as the step that undoes the change to `after`; a new change drops what
    // could be redone. Nothing is kept when no peg changed.
    void record(const RowSnapshot& before, const RowSnapshot& after);
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // The snapshot to go back to from `now`, which becomes redoable; false when there is none.
    bool takeUndo(const RowSnapshot& now, RowSnapshot& target);
    // The snapshot to go forward to from `now`, which becomes undoable again.
    bool takeRedo(const RowSnapshot& now, RowSnapshot& target);

private:
    std::vector<RowSnapshot> m_undo;
    std::vector<RowSnapshot> m_redo;
};

// Runs `change` on the row being filled of a running game and keeps one undo step for it.
template <typename Change>
void ChangeRow(GameState& state, RowHistory& history, Change&& change) {
    if (!state.inProgress || state.plansza.empty()) {
        std::forward<Change>(change)();
        return;
    }
    const RowSnapshot before = SnapshotOfCurrentRow(state);
    std::forward<Change>(change)();
    // A change that ended the row (a check) leaves nothing to undo.
    if (state.inProgress && state.currentRow == before.row) {
        history.record(before, SnapshotOfCurrentRow(state));
    } else {
        history.clear();
    }
}

// Ctrl+Z: puts the row being filled back as it was before its last change, pegs and cursor, and
// repaints it. Does nothing without a running game or a step to take back.
void UndoRowChange(GameState& state, GameEffects& effects, RowHistory& history);
// Ctrl+Y: puts back the change the last undo took back.
void RedoRowChange(GameState& state, GameEffects& effects, RowHistory& history);
