// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's first row for each setting, worked out once by ComputeOpeningRow and committed;
// `solver_openings > core/OpeningRows.cpp` (tools/solver) writes the table again.

#include <span>
#include <string_view>

struct Opening {
    int fieldCount;
    int colourCount;
    bool repeatsAllowed;
    std::string_view row;  // colours of fields 1..fieldCount, as digits
};

// Every valid setting's opening row, as committed.
std::span<const Opening> OpeningTable();
