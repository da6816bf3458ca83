// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's solver, checked against the game's own scoring: which rows it still holds
// possible, hint-only games to the end, determinism and the inputs a game cannot produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/OpeningRows.h"
#include "core/Solver.h"
#include "core/UProcedury.h"

namespace {

PegRow rowOf(const std::string& colours) {
    PegRow row;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        row[static_cast<int>(i) + 1].colour = colours[i] - '0';
    }
    return row;
}

std::string textOf(const PegRow& row, int fieldCount) {
    std::string text;
    for (int i = 1; i <= fieldCount; ++i) {
        text += std::to_string(row[i].colour);
    }
    return text;
}

// The markers the game gives `guess` against `hidden`.
ScoredRow scored(const GameSettings& settings, const PegRow& guess, const PegRow& hidden) {
    GameState game;
    game.settings = settings;
    game.hiddenRow = hidden;
    game.plansza.push_back(guess);
    const int exact = CountExactMatches(game, 1);
    return {guess, exact, CountColourOnlyMatches(game, 1)};
}

bool hasRepeats(const PegRow& row, int fieldCount) {
    for (int i = 1; i <= fieldCount; ++i) {
        for (int j = i + 1; j <= fieldCount; ++j) {
            if (row[i].colour == row[j].colour) {
                return true;
            }
        }
    }
    return false;
}

// Every row the game could have hidden that earns the same markers for every checked row.
std::vector<std::string> possibleRows(const GameSettings& s, const std::vector<ScoredRow>& rows) {
    std::vector<std::string> possible;
    int total = 1;
    for (int i = 0; i < s.fieldCount; ++i) {
        total *= s.colourCount;
    }
    for (int index = 0; index < total; ++index) {
        PegRow hidden;
        for (int i = 1, rest = index; i <= s.fieldCount; ++i, rest /= s.colourCount) {
            hidden[i].colour = rest % s.colourCount + 1;
        }
        if (!s.repeatsAllowed && hasRepeats(hidden, s.fieldCount)) {
            continue;
        }
        bool fits = true;
        for (const ScoredRow& row : rows) {
            const ScoredRow again = scored(s, row.guess, hidden);
            fits = fits && again.exact == row.exact && again.colourOnly == row.colourOnly;
        }
        if (fits) {
            possible.push_back(textOf(hidden, s.fieldCount));
        }
    }
    return possible;
}

TEST(SolverTest, CompactRowsScoreAsTheGameDoes) {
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
            const ScoredRow want = scored(s, guess, hidden);
            EXPECT_EQ(markerIndex(encodeRow(guess, fields), encodeRow(hidden, fields), fields),
                      want.exact * 9 + want.colourOnly)
                << textOf(guess, fields) << " against " << textOf(hidden, fields);
            EXPECT_EQ(decodeRow(encodeRow(guess, fields), fields), guess);
        }
    }
}

// Whole games by hints alone on small boards: every hint respects what the checked rows allow,
// the last possible row is always the one suggested, and the game is won within twelve rows.
TEST(SolverTest, HintOnlyGamesAreWonAndEndOnTheLastPossibleRow) {
    struct Case {
        GameSettings settings;
        const char* hidden;
    };
    const Case cases[] = {
        {{4, 4, true}, "4444"},  {{4, 4, true}, "1213"},    {{4, 6, true}, "6543"},
        {{4, 6, true}, "1122"},  {{4, 5, false}, "5241"},   {{5, 5, false}, "54321"},
        {{5, 4, true}, "44144"}, {{6, 6, false}, "261534"}, {{4, 8, false}, "8576"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(textOf(rowOf(c.hidden), c.settings.fieldCount) +
                     (c.settings.repeatsAllowed ? " with repeats, " : " without, ") +
                     std::to_string(c.settings.colourCount) + " colours");
        const PegRow hidden = rowOf(c.hidden);
        std::vector<ScoredRow> checked;
        bool won = false;
        while (!won && static_cast<int>(checked.size()) < MaxAttemptRows) {
            const std::vector<std::string> possible = possibleRows(c.settings, checked);
            const PegRow hint = SuggestGuess(c.settings, checked);
            const std::string text = textOf(hint, c.settings.fieldCount);
            ASSERT_NE(text.find_first_not_of("0"), std::string::npos);
            for (int i = 1; i <= c.settings.fieldCount; ++i) {
                ASSERT_GE(hint[i].colour, 1);
                ASSERT_LE(hint[i].colour, c.settings.colourCount);
            }
            if (possible.size() <= 2) {
                // One or two left: guessing one of them is best, so the hint must be one.
                EXPECT_NE(std::find(possible.begin(), possible.end(), text), possible.end())
                    << text;
                EXPECT_FALSE(!c.settings.repeatsAllowed && hasRepeats(hint, c.settings.fieldCount));
            }
            if (possible.size() == 1) {
                EXPECT_EQ(text, possible.front());
            }
            const ScoredRow result = scored(c.settings, hint, hidden);
            checked.push_back(result);
            won = result.exact == c.settings.fieldCount;
        }
        EXPECT_TRUE(won);
    }
}

// Rows given by hand that leave exactly one possible row, some reached through rows that
// could never be hidden themselves (a repeat in a game without repeats).
TEST(SolverTest, TheOnlyRemainingRowIsSuggested) {
    struct Case {
        GameSettings settings;
        std::vector<std::string> checked;
        const char* hidden;
    };
    const Case cases[] = {
        {{4, 6, true}, {"1122", "1344", "6421"}, "1425"},
        {{4, 4, false}, {"1122", "1343"}, "2341"},
        {{6, 6, false}, {"112233", "123456", "241545", "463463"}, "241635"},
        {{5, 8, true}, {"11223", "34455", "66778", "86342", "81541"}, "15342"},
    };
    for (const Case& c : cases) {
        std::vector<ScoredRow> checked;
        for (const std::string& row : c.checked) {
            checked.push_back(scored(c.settings, rowOf(row), rowOf(c.hidden)));
        }
        const std::vector<std::string> possible = possibleRows(c.settings, checked);
        ASSERT_EQ(possible, std::vector<std::string>{c.hidden}) << "the case needs new rows";
        EXPECT_EQ(textOf(SuggestGuess(c.settings, checked), c.settings.fieldCount), c.hidden);
    }
}

TEST(SolverTest, SameInputSameRowOnEveryBoardSize) {
    struct Case {
        GameSettings settings;
        std::vector<std::string> checked;
        const char* hidden;
    };
    // The big board splits its scan over two threads and samples the possible rows.
    const Case cases[] = {
        {{4, 6, true}, {"1123"}, "3456"},
        {{6, 6, false}, {"123456"}, "615243"},
        {{8, 8, true}, {"11223344", "55667788"}, "12345678"},
    };
    for (const Case& c : cases) {
        std::vector<ScoredRow> checked;
        for (const std::string& row : c.checked) {
            checked.push_back(scored(c.settings, rowOf(row), rowOf(c.hidden)));
        }
        const PegRow first = SuggestGuess(c.settings, checked);
        EXPECT_EQ(SuggestGuess(c.settings, checked), first);
        EXPECT_EQ(SuggestGuess(c.settings, checked), first);
    }
}

TEST(SolverTest, InputsAGameCannotGive) {
    const GameSettings s{4, 6, true};
    const PegRow opening = SuggestGuess(s, {});
    EXPECT_EQ(textOf(opening, 4), "1123");

    // Markers no hidden row could earn: the opening row again, not a crash or an empty row.
    const std::vector<ScoredRow> impossible = {{rowOf("1234"), 4, 0}, {rowOf("1234"), 0, 4}};
    EXPECT_EQ(SuggestGuess(s, impossible), opening);
    // Markers beyond the number of fields, or below zero, are impossible too; 0 dark and 9
    // pale must not pass for 1 dark and 0 pale.
    const std::vector<std::vector<ScoredRow>> impossibleMarkers = {{{rowOf("1111"), 3, 3}},
                                                                   {{rowOf("1111"), 0, 9}},
                                                                   {{rowOf("1111"), -1, 1}},
                                                                   {{rowOf("1111"), 1, -1}}};
    for (const std::vector<ScoredRow>& rows : impossibleMarkers) {
        EXPECT_EQ(SuggestGuess(s, rows), opening) << rows[0].exact << "," << rows[0].colourOnly;
    }

    // An incomplete or out-of-range row tells nothing and is left out.
    const std::vector<ScoredRow> unusable = {{rowOf("1203"), 1, 0}, {rowOf("1297"), 0, 1}};
    EXPECT_EQ(SuggestGuess(s, unusable), opening);

    // Settings the game refuses give an empty row.
    EXPECT_EQ(SuggestGuess({3, 6, true}, {}), PegRow{});
    EXPECT_EQ(SuggestGuess({6, 5, false}, {}), PegRow{});
}

// The committed table still says what the generator works out (small boards; the big ones
// take seconds even in an optimised build).
TEST(SolverTest, OpeningTableMatchesTheGenerator) {
    const GameSettings settings[] = {{4, 4, true}, {4, 6, true}, {4, 5, false}, {5, 5, false}};
    for (const GameSettings& s : settings) {
        EXPECT_EQ(openingRowFromTable(s), computeOpeningRow(s))
            << s.fieldCount << "x" << s.colourCount << (s.repeatsAllowed ? " repeats" : "");
    }
}

}  // namespace
