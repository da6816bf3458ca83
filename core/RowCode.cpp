// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RowCode.h"

RowCode EncodeRow(const PegRow& row, int fieldCount) {
    RowCode code = 0;
    for (int i = 1; i <= fieldCount; ++i) {
        // Field i's colour minus one lands in bits 3(i-1)..3i-1: colours 3 and 1 in fields 1 and 2
        // give 2 | 0<<3 = 2.
        code |= static_cast<RowCode>(row[i].colour - 1) << (3 * (i - 1));
    }
    return code;
}

PegRow DecodeRow(RowCode code, int fieldCount) {
    PegRow row;
    for (int i = 1; i <= fieldCount; ++i) {
        // Masking with 7 isolates one three-bit group, and adding one turns index 0..7 back into
        // colour 1..8.
        row[i].colour = static_cast<std::int32_t>((code >> (3 * (i - 1))) & 7u) + 1;
    }
    return row;
}

ColourCounts CountColours(RowCode code, int fieldCount) {
    ColourCounts counts = 0;
    for (int i = 0; i < fieldCount; ++i) {
        // The group value is the colour index, so byte k counts colour k + 1.
        counts = WithColour(counts, static_cast<int>((code >> (3 * i)) & 7u));
    }
    return counts;
}

CompactRow MakeCompactRow(RowCode code, int fieldCount) {
    return {code, CountColours(code, fieldCount)};
}

int MarkerCodeOf(RowCode guess, RowCode hidden, int fieldCount) {
    // Both rows' colour counts are rebuilt on every call. Loops that score many rows keep
    // CompactRows and one Scorer instead.
    return Scorer(fieldCount)(MakeCompactRow(guess, fieldCount),
                              MakeCompactRow(hidden, fieldCount));
}
