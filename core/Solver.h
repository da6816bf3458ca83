// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint: the row worth trying next, worked out from the checked rows and their markers alone.

#include <cstdint>
#include <span>

#include "core/GameState.h"
#include "core/RowCode.h"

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

// How many rows the game could have hidden that earn every checked row its markers. Checked
// rows are read as SuggestGuess reads them (a row holding a colour outside 1..colourCount is
// ignored); a row with markers no row can earn, or settings IsValidSettings refuses, give 0.
// Walks every possible row: under 50 ms on 8 fields and 8 colours after one checked row, in an
// optimised build. Uses at most two threads.
std::uint64_t CountPossibleRows(const GameSettings& settings, std::span<const ScoredRow> checked);

// The opening row worked out from scratch: of one row per shape of colour repeats, the one that
// splits every possible hidden row best. Takes seconds on the biggest boards, so the game reads
// a committed table made with it (core/OpeningRows, written by tools/solver).
RowCode ComputeOpeningRow(const GameSettings& settings);
