// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UProcedury.h"

#include <array>
#include <utility>

// The seed stays 0 until the first Reseed, so Random before any Reseed runs from seed 0.
RandomSource::RandomSource(Clock utcMillisOfDay) : m_clock(std::move(utcMillisOfDay)) {}

void RandomSource::Reseed() {
    // The seed is the clock reading itself, so two draws within the same millisecond give the same
    // sequence.
    m_seed = m_clock();
}

std::uint32_t RandomSource::Random(std::uint32_t n) {
    // Unsigned arithmetic wraps, which gives the step modulo 2^32 with no explicit mask.
    m_seed = m_seed * 134775813u + 1u;
    // The seed is below 2^32, so the product shifted right by 32 is below n. For example, seed
    // 2^31 and n 8 give (2^31 * 8) >> 32 = 4, and n 0 gives 0.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_seed) * n) >> 32);
}

namespace {

// 1 + random(colourCount), as a colour number.
int RandomColour(RandomSource& random, std::int32_t colourCount) {
    // This gives a value in 1..colourCount. With colourCount 6, Random gives 0..5 and the colour
    // is 1..6.
    return static_cast<int>(random.Random(static_cast<std::uint32_t>(colourCount))) + 1;
}

}  // namespace

void DrawHiddenRowWithoutRepeats(GameState& state, RandomSource& random) {
    random.Reseed();
    ClearHiddenRow(state);
    // Index 0 is unused, so positions and colours are both numbered from 1.
    std::array<int, SlotsPerRow + 1> v{};  // v[1..8]
    for (int k = 1; k <= SlotsPerRow; ++k) {
        v[static_cast<std::size_t>(k)] = k;
    }
    const std::int32_t colourCount = state.settings.colourCount;
    // Each swap exchanges two positions in 1..colourCount, and a and b may be equal, which makes
    // that swap do nothing. Swapping keeps the values distinct, so the hidden row never repeats a
    // colour. With colourCount 6 and fieldCount 4, there are five swaps among positions 1..6, and
    // positions 1..4 are kept.
    for (int counter = 1; counter < colourCount; ++counter) {
        const int a = RandomColour(random, colourCount);
        const int b = RandomColour(random, colourCount);
        std::swap(v[static_cast<std::size_t>(a)], v[static_cast<std::size_t>(b)]);
    }
    // Only the first fieldCount positions are copied; the other fields are left as ClearHiddenRow
    // set them.
    for (int i = 1; i <= state.settings.fieldCount; ++i) {
        state.hiddenRow[i].colour = v[static_cast<std::size_t>(i)];
    }
}

void DrawHiddenRowWithRepeats(GameState& state, RandomSource& random) {
    random.Reseed();
    ClearHiddenRow(state);
    std::array<int, SlotsPerRow + 1> v{};
    // Eight draws whatever the number of fields: the sequence of a seed must not depend on it.
    for (int k = 1; k <= SlotsPerRow; ++k) {
        v[static_cast<std::size_t>(k)] = RandomColour(random, state.settings.colourCount);
    }
    for (int i = 1; i <= state.settings.fieldCount; ++i) {
        state.hiddenRow[i].colour = v[static_cast<std::size_t>(i)];
    }
}

bool IsLastRowComplete(const GameState& state) {
    // An empty board has no last row, so it counts as not complete.
    if (state.plansza.empty()) {
        return false;
    }
    const PegRow& last = state.plansza.back();
    for (int i = 1; i <= state.settings.fieldCount; ++i) {
        // Colour 0 marks an empty field.
        if (last[i].colour == 0) {
            return false;
        }
    }
    return true;
}

int CountExactMatches(GameState& state, int row) {
    PegRow& attempt = state.row(row);
    int count = 0;
    for (int i = 1; i <= state.settings.fieldCount; ++i) {
        // Every field's mark is overwritten, including marks from an earlier scoring, so this must
        // run before CountColourOnlyMatches for the same row.
        const std::uint8_t mark = attempt[i].colour == state.hiddenRow[i].colour ? 1 : 0;
        attempt[i].matched = mark;
        state.hiddenRow[i].matched = mark;
        count += mark;
    }
    return count;
}

int CountColourOnlyMatches(GameState& state, int row) {
    PegRow& attempt = state.row(row);
    const int fieldCount = state.settings.fieldCount;
    int count = 0;
    for (int i = 1; i <= fieldCount; ++i) {
        // Fields already marked as exact matches take no part in the colour-only count.
        if (attempt[i].matched != 0) {
            continue;
        }
        for (int j = 1; j <= fieldCount; ++j) {
            PegSlot& hidden = state.hiddenRow[j];
            // Each hidden field pairs with at most one attempt field, and the break counts an
            // attempt field once. For example, with hidden 1 2 3 4 and attempt 2 5 2 6, the first
            // 2 takes hidden field 2. The second 2 then finds that field already marked, so the
            // result is 1.
            if (hidden.matched == 0 && hidden.colour == attempt[i].colour) {
                hidden.matched = 1;
                attempt[i].matched = 1;
                ++count;
                break;
            }
        }
    }
    return count;
}
