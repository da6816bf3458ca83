// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules: the random source, drawing the hidden row, a complete row, and scoring.
#include "core/UProcedury.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "core/GameState.h"
#include "tests/support/Rows.h"

namespace {

// Collects the matched flag of fields 1 to count; rows are indexed from 1, like every row in these
// tests.
std::vector<int> Marks(const PegRow& row, int count) {
    std::vector<int> out;
    for (int i = 1; i <= count; ++i) {
        out.push_back(row[i].matched);
    }
    return out;
}

// Milliseconds since midnight, e.g. 12:34:56.789 gives ((754 * 60 + 56) * 1000) + 789 = 45296789;
// the day's last value, 86399999, fits in 32 bits.
constexpr std::uint32_t ClockAt(int h, int m, int s, int ms) {
    return static_cast<std::uint32_t>(((h * 60 + m) * 60 + s) * 1000 + ms);
}

}  // namespace

// The clock is a callback, so the test drives the seed by changing the captured variable.
TEST(UProceduryRandomSource, StepsAreTheLinearCongruentialSequence) {
    std::uint32_t now = 12345;
    RandomSource random([&] { return now; });
    random.Reseed();
    // seed' = seed * 134775813 + 1 (mod 2^32); result = (seed' * n) >> 32.
    const std::uint32_t expected[] = {385, 289, 79, 553, 633};
    for (std::uint32_t e : expected) {
        EXPECT_EQ(random.Random(1000), e);
    }
    // Reseeding reads the clock again.
    now = 0;
    random.Reseed();
    // Reseed takes the clock value unchanged as the seed.
    EXPECT_EQ(random.seed(), 0u);
    EXPECT_EQ(random.Random(6), 0u);  // seed 1: 6 >> 32
    EXPECT_EQ(random.seed(), 1u);
}

// Rows pinned for given clocks: any change to how the draws consume random numbers, or in what
// order, changes these rows. With clock 0 and 8 colours without repeats, the 4-field row is the
// first four fields of the 8-field row.
TEST(UProceduryHiddenRowDraw, FixedClocksGiveFixedRows) {
    struct Case {
        std::uint32_t clock;
        int fields, colours;
        bool repeats;
        std::vector<int> row;
    };
    const Case cases[] = {
        {0, 6, 6, false, {5, 1, 3, 4, 6, 2}},
        {0, 4, 8, false, {2, 6, 4, 1}},
        {0, 8, 8, false, {2, 6, 4, 1, 5, 3, 7, 8}},
        {ClockAt(12, 34, 56, 789), 6, 6, false, {1, 3, 5, 2, 4, 6}},
        {ClockAt(12, 34, 56, 789), 4, 8, false, {7, 8, 1, 6}},
        {ClockAt(23, 59, 59, 999), 8, 8, false, {3, 1, 8, 4, 5, 6, 2, 7}},
        {ClockAt(7, 0, 0, 1), 6, 6, false, {6, 1, 3, 4, 5, 2}},
        {1000, 4, 4, false, {3, 2, 1, 4}},
        {0, 6, 6, true, {1, 1, 6, 2, 2, 5}},
        {0, 4, 8, true, {1, 1, 7, 2}},
        {0, 8, 4, true, {1, 1, 4, 1, 2, 3, 2, 1}},
        {ClockAt(12, 34, 56, 789), 6, 6, true, {3, 2, 3, 1, 5, 3}},
        {ClockAt(23, 59, 59, 999), 4, 8, true, {6, 8, 3, 2}},
        {ClockAt(7, 0, 0, 1), 8, 4, true, {3, 4, 1, 4, 1, 1, 4, 2}},
    };
    for (const Case& c : cases) {
        GameState state;
        state.settings = {c.fields, c.colours, c.repeats};
        // Prefilled with 8 in every slot, so slots above the field count must come out 0, which
        // the loop below checks.
        state.hiddenRow = MakeRow({8, 8, 8, 8, 8, 8, 8, 8});  // must be cleared by the draw
        RandomSource random([&] { return c.clock; });
        if (c.repeats) {
            DrawHiddenRowWithRepeats(state, random);
        } else {
            DrawHiddenRowWithoutRepeats(state, random);
        }
        EXPECT_EQ(Colours(state.hiddenRow, c.fields), c.row)
            << "clock " << c.clock << ", " << c.fields << "/" << c.colours;
        for (int i = c.fields + 1; i <= SlotsPerRow; ++i) {
            EXPECT_EQ(state.hiddenRow[i].colour, 0) << "slot " << i << " above the fields";
        }
    }
}

// Colours start at the field count because a row without repeats needs at least as many colours as
// fields. The clock steps by 86659 ms, giving 998 clocks across one day per board.
TEST(UProceduryHiddenRowDraw, WithoutRepeatsEveryAllowedBoardGetsDistinctColoursInRange) {
    for (int fields = MinFieldCount; fields <= MaxFieldCount; ++fields) {
        for (int colours = fields; colours <= MaxColourCount; ++colours) {
            for (std::uint32_t clock = 0; clock < 86'400'000; clock += 86'400'000 / 997) {
                GameState state;
                state.settings = {fields, colours, false};
                RandomSource random([&] { return clock; });
                DrawHiddenRowWithoutRepeats(state, random);
                std::set<int> seen;
                for (int i = 1; i <= fields; ++i) {
                    const int colour = state.hiddenRow[i].colour;
                    ASSERT_GE(colour, 1);
                    ASSERT_LE(colour, colours);
                    seen.insert(colour);
                }
                ASSERT_EQ(static_cast<int>(seen.size()), fields)
                    << fields << "/" << colours << " at clock " << clock;
            }
        }
    }
}

// The clocks were picked so that the draw with repeats yields a row of one colour repeated,
// showing such rows are not excluded.
TEST(UProceduryHiddenRowDraw, WithRepeatsAllEqualRowsArePossible) {
    struct Case {
        std::uint32_t clock;
        int fields, colours;
        int colour;
    };
    const Case cases[] = {{20, 4, 4, 3}, {1555396, 8, 8, 2}};
    for (const Case& c : cases) {
        GameState state;
        state.settings = {c.fields, c.colours, true};
        RandomSource random([&] { return c.clock; });
        DrawHiddenRowWithRepeats(state, random);
        EXPECT_EQ(Colours(state.hiddenRow, c.fields),
                  std::vector<int>(static_cast<std::size_t>(c.fields), c.colour));
    }
}

// Only plansza.back() and its fields 1 to fieldCount count; colour 0 is an empty field, and with
// no rows at all the answer is false.
TEST(UProceduryRowCompleteness, LooksAtTheFieldsInPlayOfTheLastRow) {
    GameState state;
    state.settings.fieldCount = 4;
    EXPECT_FALSE(IsLastRowComplete(state)) << "no row at all";
    state.plansza = {MakeRow({1, 2, 3, 4}), MakeRow({1, 2, 0, 4})};
    EXPECT_FALSE(IsLastRowComplete(state)) << "an empty field in the last row";
    state.plansza.back()[3].colour = 2;
    EXPECT_TRUE(IsLastRowComplete(state)) << "slots above the fields stay empty";
    state.settings.fieldCount = 5;
    // Field 5 of the last row was never filled, so widening the board makes the same row
    // incomplete.
    EXPECT_FALSE(IsLastRowComplete(state));
}

// In "one exact, one colour only" (hidden 1 2 3 4, attempt 1 1 2 2), field 1 is exact, so attempt
// field 2 finds no free hidden 1. Attempt field 3 takes hidden field 2, leaving attempt field 4
// unmatched.
TEST(UProceduryScoring, CountsAndMarksFollowTheTieBreaks) {
    struct Case {
        const char* name;
        int fields;
        std::vector<int> hidden, attempt;
        int exact, colourOnly;
        std::vector<int> attemptMarks, hiddenMarks;
    };
    const Case cases[] = {
        {"one exact, one colour only",
         4,
         {1, 2, 3, 4},
         {1, 1, 2, 2},
         1,
         1,
         {1, 0, 1, 0},
         {1, 1, 0, 0}},
        {"pairs swapped", 4, {1, 1, 2, 2}, {2, 2, 1, 1}, 0, 4, {1, 1, 1, 1}, {1, 1, 1, 1}},
        {"the hidden row itself",
         6,
         {1, 2, 3, 4, 5, 6},
         {1, 2, 3, 4, 5, 6},
         6,
         0,
         {1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1}},
        {"repeats on both sides", 4, {1, 1, 2, 3}, {1, 2, 1, 1}, 1, 2, {1, 1, 1, 0}, {1, 1, 1, 0}},
        {"lowest hidden field taken first",
         4,
         {2, 3, 2, 2},
         {1, 2, 4, 4},
         0,
         1,
         {0, 1, 0, 0},
         {1, 0, 0, 0}},
        {"nothing in common", 4, {1, 2, 3, 4}, {5, 5, 6, 6}, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"all reversed, eight fields",
         8,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {8, 7, 6, 5, 4, 3, 2, 1},
         0,
         8,
         {1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        GameState state;
        // Eight colours with repeats allowed, so every colour the cases use is in range.
        state.settings = {c.fields, 8, true};
        state.hiddenRow = MakeRow(c.hidden);
        // Row 1 is a full row of 8s whose marks must survive scoring of row 2.
        state.plansza = {MakeRow({8, 8, 8, 8, 8, 8, 8, 8}), MakeRow(c.attempt)};
        // Marks left over from an earlier scoring must not leak into this one.
        for (int i = 1; i <= SlotsPerRow; ++i) {
            state.hiddenRow[i].matched = 1;
            state.row(1)[i].matched = 1;
            state.row(2)[i].matched = 1;
        }
        // Exact matches are counted before colour-only ones, and the expected marks assume the
        // fields taken as exact are no longer free.
        const int exact = CountExactMatches(state, 2);
        const int colourOnly = CountColourOnlyMatches(state, 2);
        EXPECT_EQ(exact, c.exact) << c.name;
        EXPECT_EQ(colourOnly, c.colourOnly) << c.name;
        EXPECT_EQ(Marks(state.row(2), c.fields), c.attemptMarks) << c.name;
        EXPECT_EQ(Marks(state.hiddenRow, c.fields), c.hiddenMarks) << c.name;
        EXPECT_EQ(Marks(state.row(1), c.fields),
                  std::vector<int>(static_cast<std::size_t>(c.fields), 1))
            << c.name << ": another row's marks are not touched";
    }
}
