// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's compact rows against the game's own scoring, and the word tricks under it on the
// rows where they could go wrong: eight pegs of one colour, colours that differ in one bit only.
#include "core/RowCode.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "tests/support/Scoring.h"

namespace {

RowCode CodeOf(const std::string& digits) {
    return EncodeRow(RowOf(digits), static_cast<int>(digits.size()));
}

ColourCounts CountsOf(const std::string& digits) {
    return CountColours(CodeOf(digits), static_cast<int>(digits.size()));
}

TEST(RowCode, CompactRowsScoreAsTheGameDoes) {
    std::mt19937 pick(7);
    for (int fields = MinFieldCount; fields <= MaxFieldCount; ++fields) {
        const GameSettings s{fields, 8, true};
        for (int k = 0; k < 400; ++k) {
            PegRow guess;
            PegRow hidden;
            // Few colours now and then, so that rows with many repeats come up.
            const unsigned colours = k % 3 == 0 ? 2u : 8u;
            for (int i = 1; i <= fields; ++i) {
                guess[i].colour = static_cast<int>(pick() % colours) + 1;
                hidden[i].colour = static_cast<int>(pick() % 8u) + 1;
            }
            const ScoredRow want = Scored(s, guess, hidden);
            EXPECT_EQ(MarkerCodeOf(EncodeRow(guess, fields), EncodeRow(hidden, fields), fields),
                      MarkerCode(want.exact, want.colourOnly))
                << TextOf(guess, fields) << " against " << TextOf(hidden, fields);
            EXPECT_EQ(DecodeRow(EncodeRow(guess, fields), fields), guess);
        }
    }
}

// Every pair of markers a row can earn has a code of its own below MarkerCodeCount, and the
// readers give the pair back.
TEST(RowCode, MarkerCodesAreDistinctAndReadBack) {
    std::set<int> seen;
    for (int exact = 0; exact <= MaxFieldCount; ++exact) {
        for (int colourOnly = 0; exact + colourOnly <= MaxFieldCount; ++colourOnly) {
            const int code = MarkerCode(exact, colourOnly);
            EXPECT_GE(code, 0);
            EXPECT_LT(code, MarkerCodeCount);
            EXPECT_TRUE(seen.insert(code).second) << exact << "," << colourOnly;
            EXPECT_EQ(ExactOf(code), exact);
            EXPECT_EQ(ColourOnlyOf(code), colourOnly);
        }
    }
}

TEST(RowCode, DifferingFieldsCountsFieldsWhoseColoursDiffer) {
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        int fields;  // the mask covers fields 1..fields
        int differing;
    };
    const Case cases[] = {
        {"equal", "12345678", "12345678", 8, 0},
        {"last two swapped", "12345678", "12345687", 8, 2},
        {"outside the mask", "12345678", "12345687", 6, 0},
        {"colour indexes differ in the low bit", "1111", "2222", 4, 4},
        {"in the middle bit", "1111", "3333", 4, 4},
        {"in the high bit", "1111", "5555", 4, 4},
        {"all bits", "88888888", "11111111", 8, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountFields(DifferingFields(CodeOf(c.a), CodeOf(c.b), FieldLowBits(c.fields))),
                  c.differing)
            << c.name;
    }
}

TEST(RowCode, ColourCountsGiveTheCommonColoursAndWhatOneMorePegWouldAdd) {
    struct Case {
        const char* name;
        const char* row;
        const char* guess;
        int common;
        unsigned fewer;  // bit k: colour k + 1 is rarer in the row than in the guess
    };
    const Case cases[] = {
        {"same colours elsewhere", "1122", "2211", 4, 0b0000'0000},
        {"one colour shared once", "1111", "1222", 1, 0b0000'0010},
        {"one row short of a colour", "1123", "1112", 3, 0b0000'0001},
        {"nothing shared", "1234", "5678", 0, 0b1111'0000},
        {"eight pegs of one colour", "11111111", "11111111", 8, 0b0000'0000},
        {"eight of one against eight others", "88888888", "12345678", 1, 0b0111'1111},
        {"an empty count", "", "12345678", 0, 0b1111'1111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommonColours(CountsOf(c.guess), CountsOf(c.row)), c.common);
        EXPECT_EQ(CommonColours(CountsOf(c.row), CountsOf(c.guess)), c.common);
        EXPECT_EQ(ColoursFewerThan(CountsOf(c.row), CountsOf(c.guess)), c.fewer);
    }
}

}  // namespace
