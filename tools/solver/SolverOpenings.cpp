// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes core/OpeningRows.cpp to standard output: the opening row of every valid setting,
// worked out from scratch. Usage: solver_openings > core/OpeningRows.cpp
#include <iostream>
#include <string>

#include "core/RowCode.h"
#include "core/Solver.h"

// Prints a C++ source file to standard output: a fixed header, then one table entry for each valid
// combination of field count, colour count and repeat rule, holding the solver's opening row as a
// digit string, then an accessor that returns the table. Entries are gathered in a string first,
// because the array's declared length has to be printed before them. Progress goes to standard
// error so it stays out of the generated file.
int main() {
    std::cout << R"(// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Written by solver_openings (tools/solver); regenerate rather than edit.
#include "core/OpeningRows.h"

#include <array>

namespace {

)";
    std::string entries;
    int count = 0;
    // Settings without repeats come first, so the table lists them before those with repeats.
    for (int repeats = 0; repeats <= 1; ++repeats) {
        for (int fields = MinFieldCount; fields <= MaxFieldCount; ++fields) {
            for (int colours = MinColourCount; colours <= MaxColourCount; ++colours) {
                const GameSettings settings{fields, colours, repeats != 0};
                if (!IsValidSettings(settings)) {
                    continue;
                }
                // The decoded row is indexed from 1 to fields, which is why the loop below starts
                // at 1.
                const PegRow row = DecodeRow(ComputeOpeningRow(settings), fields);
                std::string digits;
                for (int i = 1; i <= fields; ++i) {
                    // Each colour becomes the character '0' plus its number, so colours 2, 1, 3
                    // give "213".
                    digits += static_cast<char>('0' + row[i].colour);
                }
                entries += "    {" + std::to_string(fields) + ", " + std::to_string(colours) +
                           ", " + (repeats != 0 ? "true" : "false") + ", \"" + digits + "\"},\n";
                ++count;
                std::cerr << fields << "x" << colours << (repeats != 0 ? " repeats " : " ")
                          << digits << '\n';
            }
        }
    }
    // The array size comes from count, which grows by one with each entry, so it matches the
    // number of initialisers.
    std::cout << "// clang-format off\nconstexpr std::array<Opening, " << count << "> Openings{{\n"
              << entries << R"(}};
// clang-format on

}  // namespace

std::span<const Opening> OpeningTable() {
    return Openings;
}
)";
    return 0;
}
