// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's rows in compact form: a row as one number, how often each colour appears in it
// as one word, the game's markers as one small number, and the game's scoring on such rows in
// a few word operations. The scoring is the solver's inner loop, so it is defined here, inline.

#include <cstdint>

#include "core/GameState.h"

// ---- rows ----

// A row as one number: colour - 1 of field i in bits 3(i-1) .. 3i-1 (field i is "group" i - 1).
using RowCode = std::uint32_t;

// Fields 1..fieldCount of `row` must hold colours 1..8.
RowCode EncodeRow(const PegRow& row, int fieldCount);
// Fields 1..fieldCount get colours 1..8; the others stay empty.
PegRow DecodeRow(RowCode code, int fieldCount);

// Bit 3i set for each of the first `fieldCount` groups: the mask the helpers below take.
constexpr RowCode FieldLowBits(int fieldCount) {
    RowCode bits = 0;
    for (int i = 0; i < fieldCount; ++i) {
        bits |= 1u << (3 * i);
    }
    return bits;
}

// How many groups have their low bit set in `lowBits` (bits 3i only). A plain popcount is a
// library call on the baseline x86-64 this is built for: adjacent groups are added into 6-bit
// fields, and one multiplication sums the four fields into bits 18..23.
inline int CountFields(RowCode lowBits) {
    const RowCode pairs = (lowBits + (lowBits >> 3)) & 0x1C71C7u;
    return static_cast<int>(((pairs * 0x41041u) >> 18) & 0x3Fu);
}

// The low bit of each group among `fields` (low bits) where `a` and `b` hold different colours.
inline RowCode DifferingFields(RowCode a, RowCode b, RowCode fields) {
    const RowCode x = a ^ b;
    return (x | x >> 1 | x >> 2) & fields;
}

// A fixed pseudo-random number per row: samples taken by it are spread over the whole board
// and do not depend on the order (or the thread) the rows were found in.
inline std::uint32_t RowHash(RowCode code) {
    std::uint32_t h = code * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return h;
}

// ---- colour counts ----

// Byte k: how often colour k + 1 appears, 0..8. Counts stay below 0x80, so one subtraction of
// two words subtracts all eight bytes without borrows between them.
using ColourCounts = std::uint64_t;

inline constexpr ColourCounts ByteHighBits = 0x8080808080808080ull;
inline constexpr ColourCounts ByteLowBits = 0x0101010101010101ull;

ColourCounts CountColours(RowCode code, int fieldCount);

// One more peg of colour index `colour`.
constexpr ColourCounts WithColour(ColourCounts counts, int colour) {
    return counts + (1ull << (8 * colour));
}

// The colours two rows have in common: the sum over the colours of the smaller count.
inline int CommonColours(ColourCounts a, ColourCounts b) {
    // The high bit of each byte of (a | 0x80) - b says a >= b there.
    const ColourCounts aNotSmaller = ((((a | ByteHighBits) - b) & ByteHighBits) >> 7) * 0xFFu;
    const ColourCounts smaller = (b & aNotSmaller) | (a & ~aNotSmaller);
    return static_cast<int>((smaller * ByteLowBits) >> 56);
}

// Bit k set when colour index k appears fewer times in `counts` than in `guessCounts`: one
// more peg of that colour would add a common colour.
inline unsigned ColoursFewerThan(ColourCounts counts, ColourCounts guessCounts) {
    const ColourCounts t = (guessCounts | ByteHighBits) - (counts + ByteLowBits);
    return static_cast<unsigned>((((t & ByteHighBits) >> 7) * 0x0102040810204080ull) >> 56);
}

// ---- markers ----

// The markers of a scored row as one number, so that rows can be counted by their markers in
// an array: exact * 9 + colourOnly, each 0..8.
inline constexpr int MarkerCodeCount = 81;
constexpr int MarkerCode(int exact, int colourOnly) {
    return exact * 9 + colourOnly;
}
constexpr int ExactOf(int markerCode) {
    return markerCode / 9;
}
constexpr int ColourOnlyOf(int markerCode) {
    return markerCode % 9;
}

// ---- scoring ----

struct CompactRow {
    RowCode code = 0;
    ColourCounts counts = 0;
};
CompactRow MakeCompactRow(RowCode code, int fieldCount);

// The game's scoring on compact rows: equal groups are dark markers, and the common colours
// less the dark ones are pale.
class Scorer {
public:
    explicit Scorer(int fieldCount)
        : m_fieldCount(fieldCount), m_lowBits(FieldLowBits(fieldCount)) {}

    // The marker code `guess` earns against `hidden`.
    int operator()(const CompactRow& guess, const CompactRow& hidden) const {
        const int exact =
            m_fieldCount - CountFields(DifferingFields(guess.code, hidden.code, m_lowBits));
        return MarkerCode(exact, CommonColours(guess.counts, hidden.counts) - exact);
    }
    int fieldCount() const { return m_fieldCount; }

private:
    int m_fieldCount;
    RowCode m_lowBits;
};

// The marker code of `guess` against `hidden`, for rows of `fieldCount` fields.
int MarkerCodeOf(RowCode guess, RowCode hidden, int fieldCount);
