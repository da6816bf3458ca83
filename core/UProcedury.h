// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the game: the random source, drawing the hidden row, the completeness test
// and the scoring of an attempt row.

#include <cstdint>
#include <functional>

#include "core/GameState.h"

// The game's own generator. Each draw reseeds it from the UTC time of day in milliseconds;
// every step is seed = seed * 134775813 + 1 (mod 2^32), and Random(n) is the upper 32 bits of
// the 64-bit product seed * n. The clock is passed in so tests can fix it.
class RandomSource {
public:
    using Clock = std::function<std::uint32_t()>;  // UTC time of day in ms, 0..86'399'999

    explicit RandomSource(Clock utcMillisOfDay);

    void Reseed();
    // One step; a value in 0..n-1 (0 when n is 0).
    std::uint32_t Random(std::uint32_t n);
    std::uint32_t seed() const { return m_seed; }

private:
    Clock m_clock;
    std::uint32_t m_seed = 0;
};

// colourCount - 1 random transpositions of 1..8, the first fieldCount positions taken. Not a
// uniform shuffle (the unshuffled order is the likeliest); that bias is the game's own.
void DrawHiddenRowWithoutRepeats(GameState& state, RandomSource& random);
// Always eight draws of 1..colourCount; draws beyond fieldCount are discarded.
void DrawHiddenRowWithRepeats(GameState& state, RandomSource& random);

// True when fields 1..fieldCount of the last attempt row all hold a colour.
bool IsLastRowComplete(const GameState& state);
// Right colour in the right place; rewrites the marks of fields 1..fieldCount of both rows.
int CountExactMatches(GameState& state, int row);
// Right colour in the wrong place, using the marks left by CountExactMatches for the same row.
int CountColourOnlyMatches(GameState& state, int row);
