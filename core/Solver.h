// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint: the row worth trying next, worked out from the checked rows and their markers alone.

#include <cstdint>
#include <optional>
#include <span>

#include "core/GameState.h"

struct ScoredRow {
    PegRow guess;        // fields 1..fieldCount hold colours 1..colourCount
    int exact = 0;       // dark markers
    int colourOnly = 0;  // pale markers
};

// The best next row to try for a board of `settings`, given every checked row and its markers.
// Never looks at a hidden row. Deterministic: the same input gives the same row.
//
// The row may be one that can no longer be hidden when it tells more than any that can; among
// equally good rows it takes one that still can. With one possible row left, it is that row.
// Checked rows holding a colour outside 1..colourCount are ignored; when no hidden row fits all
// the markers (or a row has markers no row can earn), the result is the opening row. Settings that
// IsValidSettings refuses give an all-empty row. Uses at most two threads; the result does not
// depend on their timing.
PegRow SuggestGuess(const GameSettings& settings, std::span<const ScoredRow> checked);

// How many rows that can be hidden on a board of `settings` earn every checked row's markers
// (checked rows with a colour outside 1..colourCount are left out, as above). 0 when a row has
// markers no row can earn, or for settings IsValidSettings refuses. Uses at most two threads.
std::uint64_t CountPossibleRows(const GameSettings& settings, std::span<const ScoredRow> checked);

// ---- the solver's compact rows, shared with its tools ----

// A row as one number: colour - 1 of field i in bits 3(i-1) .. 3i-1.
using RowCode = std::uint32_t;
RowCode EncodeRow(const PegRow& row, int fieldCount);
PegRow DecodeRow(RowCode code, int fieldCount);
// The markers of `guess` against `hidden`, as exact * 9 + colourOnly.
int MarkerIndex(RowCode guess, RowCode hidden, int fieldCount);
// The opening row worked out from scratch: of one row per shape of colour repeats, the one that
// splits every possible hidden row best. Takes seconds on the biggest boards, so the game reads
// a committed table made with it (tools/solver).
RowCode ComputeOpeningRow(const GameSettings& settings);
// The committed opening row of `settings` (core/OpeningRows); nothing for a setting the table
// does not hold.
std::optional<RowCode> OpeningRowFromTable(const GameSettings& settings);
