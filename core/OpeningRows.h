// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's first row for each setting, worked out once by computeOpeningRow and committed;
// `solver_openings > core/OpeningRows.cpp` (tools/solver) writes the table again.

#include <optional>

#include "core/GameState.h"
#include "core/Solver.h"

// The committed opening row of `settings`; nothing for a setting the table does not hold.
std::optional<RowCode> openingRowFromTable(const GameSettings& settings);
