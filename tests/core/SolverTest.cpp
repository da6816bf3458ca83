// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's solver, checked against the game's own scoring: which rows it still holds
// possible, hint-only games to the end, determinism and the inputs a game cannot produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/OpeningRows.h"
#include "core/RowCode.h"
#include "core/Solver.h"
#include "core/UProcedury.h"
#include "tests/support/Scoring.h"

namespace {

bool HasRepeats(const PegRow& row, int fieldCount) {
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
std::vector<std::string> PossibleRows(const GameSettings& s, const std::vector<ScoredRow>& rows) {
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
        if (!s.repeatsAllowed && HasRepeats(hidden, s.fieldCount)) {
            continue;
        }
        bool fits = true;
        for (const ScoredRow& row : rows) {
            const ScoredRow again = Scored(s, row.guess, hidden);
            fits = fits && again.exact == row.exact && again.colourOnly == row.colourOnly;
        }
        if (fits) {
            possible.push_back(TextOf(hidden, s.fieldCount));
        }
    }
    return possible;
}

// Whole games by hints alone on small boards: every hint respects what the checked rows allow,
// the last possible row is always the one suggested, and the game is won within twelve rows.
TEST(Solver, HintOnlyGamesAreWonAndEndOnTheLastPossibleRow) {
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
        SCOPED_TRACE(TextOf(RowOf(c.hidden), c.settings.fieldCount) +
                     (c.settings.repeatsAllowed ? " with repeats, " : " without, ") +
                     std::to_string(c.settings.colourCount) + " colours");
        const PegRow hidden = RowOf(c.hidden);
        std::vector<ScoredRow> checked;
        bool won = false;
        while (!won && static_cast<int>(checked.size()) < MaxAttemptRows) {
            const std::vector<std::string> possible = PossibleRows(c.settings, checked);
            const PegRow hint = SuggestGuess(c.settings, checked);
            const std::string text = TextOf(hint, c.settings.fieldCount);
            ASSERT_NE(text.find_first_not_of("0"), std::string::npos);
            for (int i = 1; i <= c.settings.fieldCount; ++i) {
                ASSERT_GE(hint[i].colour, 1);
                ASSERT_LE(hint[i].colour, c.settings.colourCount);
            }
            if (possible.size() <= 2) {
                // One or two left: guessing one of them is best, so the hint must be one.
                EXPECT_NE(std::find(possible.begin(), possible.end(), text), possible.end())
                    << text;
                EXPECT_FALSE(!c.settings.repeatsAllowed && HasRepeats(hint, c.settings.fieldCount));
            }
            if (possible.size() == 1) {
                EXPECT_EQ(text, possible.front());
            }
            const ScoredRow result = Scored(c.settings, hint, hidden);
            checked.push_back(result);
            won = result.exact == c.settings.fieldCount;
        }
        EXPECT_TRUE(won);
    }
}

// Rows given by hand that leave exactly one possible row, some reached through rows that
// could never be hidden themselves (a repeat in a game without repeats).
TEST(Solver, TheOnlyRemainingRowIsSuggested) {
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
            checked.push_back(Scored(c.settings, RowOf(row), RowOf(c.hidden)));
        }
        const std::vector<std::string> possible = PossibleRows(c.settings, checked);
        ASSERT_EQ(possible, std::vector<std::string>{c.hidden}) << "the case needs new rows";
        EXPECT_EQ(TextOf(SuggestGuess(c.settings, checked), c.settings.fieldCount), c.hidden);
    }
}

TEST(Solver, SameInputSameRowOnEveryBoardSize) {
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
            checked.push_back(Scored(c.settings, RowOf(row), RowOf(c.hidden)));
        }
        const PegRow first = SuggestGuess(c.settings, checked);
        EXPECT_EQ(SuggestGuess(c.settings, checked), first);
        EXPECT_EQ(SuggestGuess(c.settings, checked), first);
    }
}

// The count agrees with trying every row the game could hide, on boards scanned by one thread
// and by two (6 fields of 8 colours), and reads the checked rows as the hint does.
TEST(Solver, CountPossibleRowsAgreesWithTryingEveryRow) {
    struct Case {
        const char* name;
        GameSettings settings;
        std::vector<std::string> checked;
        const char* hidden;
    };
    const Case cases[] = {
        {"nothing checked, repeats", {4, 6, true}, {}, "1234"},
        {"nothing checked, no repeats", {5, 7, false}, {}, "12345"},
        {"one row", {4, 6, true}, {"1123"}, "3456"},
        {"three rows", {5, 5, false}, {"12345", "23451", "54321"}, "31524"},
        {"won", {4, 4, true}, {"1213"}, "1213"},
        {"two threads", {6, 8, false}, {"123456", "781234"}, "817263"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScoredRow> checked;
        for (const std::string& row : c.checked) {
            checked.push_back(Scored(c.settings, RowOf(row), RowOf(c.hidden)));
        }
        EXPECT_EQ(CountPossibleRows(c.settings, checked), PossibleRows(c.settings, checked).size());
    }

    const GameSettings s{4, 6, true};
    const std::vector<ScoredRow> unusable = {{RowOf("1203"), 1, 0}, {RowOf("1297"), 0, 1}};
    EXPECT_EQ(CountPossibleRows(s, unusable), 1296u);
    const std::vector<ScoredRow> impossible = {{RowOf("1234"), 4, 0}, {RowOf("1234"), 0, 4}};
    EXPECT_EQ(CountPossibleRows(s, impossible), 0u);
    const std::vector<ScoredRow> beyondTheFields = {{RowOf("1111"), 0, 9}};
    EXPECT_EQ(CountPossibleRows(s, beyondTheFields), 0u);
    EXPECT_EQ(CountPossibleRows({3, 6, true}, {}), 0u);
}

TEST(Solver, InputsAGameCannotGive) {
    const GameSettings s{4, 6, true};
    const PegRow opening = SuggestGuess(s, {});
    EXPECT_EQ(TextOf(opening, 4), "1123");

    // Markers no hidden row could earn: the opening row again, not a crash or an empty row.
    const std::vector<ScoredRow> impossible = {{RowOf("1234"), 4, 0}, {RowOf("1234"), 0, 4}};
    EXPECT_EQ(SuggestGuess(s, impossible), opening);
    // Markers beyond the number of fields, or below zero, are impossible too; 0 dark and 9
    // pale must not pass for 1 dark and 0 pale.
    const std::vector<std::vector<ScoredRow>> impossibleMarkers = {{{RowOf("1111"), 3, 3}},
                                                                   {{RowOf("1111"), 0, 9}},
                                                                   {{RowOf("1111"), -1, 1}},
                                                                   {{RowOf("1111"), 1, -1}}};
    for (const std::vector<ScoredRow>& rows : impossibleMarkers) {
        EXPECT_EQ(SuggestGuess(s, rows), opening) << rows[0].exact << "," << rows[0].colourOnly;
    }

    // An incomplete or out-of-range row tells nothing and is left out.
    const std::vector<ScoredRow> unusable = {{RowOf("1203"), 1, 0}, {RowOf("1297"), 0, 1}};
    EXPECT_EQ(SuggestGuess(s, unusable), opening);

    // Settings the game refuses give an empty row.
    EXPECT_EQ(SuggestGuess({3, 6, true}, {}), PegRow{});
    EXPECT_EQ(SuggestGuess({6, 5, false}, {}), PegRow{});
}

// The committed table still says what the generator works out (small boards; the big ones
// take seconds even in an optimised build), and the hint opens with it.
TEST(SolverOpeningRows, TableMatchesTheGenerator) {
    const GameSettings settings[] = {{4, 4, true}, {4, 6, true}, {4, 5, false}, {5, 5, false}};
    for (const GameSettings& s : settings) {
        SCOPED_TRACE(std::to_string(s.fieldCount) + "x" + std::to_string(s.colourCount) +
                     (s.repeatsAllowed ? " repeats" : ""));
        const auto entry =
            std::find_if(OpeningTable().begin(), OpeningTable().end(), [&s](const Opening& o) {
                return o.fieldCount == s.fieldCount && o.colourCount == s.colourCount &&
                       o.repeatsAllowed == s.repeatsAllowed;
            });
        ASSERT_NE(entry, OpeningTable().end());
        const std::string generated =
            TextOf(DecodeRow(ComputeOpeningRow(s), s.fieldCount), s.fieldCount);
        EXPECT_EQ(entry->row, generated);
        EXPECT_EQ(TextOf(SuggestGuess(s, {}), s.fieldCount), generated);
    }
}

}  // namespace
