// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Written by solver_openings (tools/solver); regenerate rather than edit.
#include "core/OpeningRows.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<Opening, 40> Openings{{
    {4, 4, false, "1123"},
    {4, 5, false, "1123"},
    {4, 6, false, "1123"},
    {4, 7, false, "1234"},
    {4, 8, false, "1234"},
    {5, 5, false, "11223"},
    {5, 6, false, "12345"},
    {5, 7, false, "12345"},
    {5, 8, false, "11234"},
    {6, 6, false, "123456"},
    {6, 7, false, "112233"},
    {6, 8, false, "112234"},
    {7, 7, false, "1234567"},
    {7, 8, false, "1122334"},
    {8, 8, false, "12345678"},
    {4, 4, true, "1123"},
    {4, 5, true, "1123"},
    {4, 6, true, "1123"},
    {4, 7, true, "1123"},
    {4, 8, true, "1234"},
    {5, 4, true, "11223"},
    {5, 5, true, "11223"},
    {5, 6, true, "11223"},
    {5, 7, true, "11223"},
    {5, 8, true, "11234"},
    {6, 4, true, "111223"},
    {6, 5, true, "112233"},
    {6, 6, true, "112233"},
    {6, 7, true, "112233"},
    {6, 8, true, "112233"},
    {7, 4, true, "1112223"},
    {7, 5, true, "1112223"},
    {7, 6, true, "1112233"},
    {7, 7, true, "1112233"},
    {7, 8, true, "1122334"},
    {8, 4, true, "11112223"},
    {8, 5, true, "11122233"},
    {8, 6, true, "11122233"},
    {8, 7, true, "11122233"},
    {8, 8, true, "11223344"},
}};
// clang-format on

}  // namespace

// The 40 entries are 15 settings without repeats and 25 with them, exactly the combinations
// IsValidSettings accepts. A lookup by fields, colours and repeats therefore matches at most one
// entry, and the scan order does not matter. The span views a namespace-scope constexpr array, so
// it stays valid for the whole run and callers never own or copy the rows.
std::span<const Opening> OpeningTable() {
    // Each row string holds fieldCount digits, and OpeningRowFromTable turns digit d into colour d
    // by subtracting '0'.
    return Openings;
}
