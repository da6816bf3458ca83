// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What is still possible: the Polish of the notice, and the contradiction of a row that cannot
// be hidden (the count itself is the solver's, tested with it).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameFlow.h"
#include "core/Solver.h"
#include "core/WhatIsPossible.h"
#include "tests/support/RecordingEffects.h"
#include "tests/support/Rows.h"

namespace {

TEST(WhatIsPossible, TheCountIsSaidInPolish) {
    struct Case {
        std::uint64_t count;
        const char* text;
    };
    const Case cases[] = {
        {1, "Pasuje jeszcze 1 układ."},     {3, "Pasują jeszcze 3 układy."},
        {22, "Pasują jeszcze 22 układy."},  {25, "Pasuje jeszcze 25 układów."},
        {12, "Pasuje jeszcze 12 układów."}, {112, "Pasuje jeszcze 112 układów."},
        {0, "Nie pasuje już żaden układ."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PossibleRowsText(c.count), c.text);
    }
}

// Four fields of six colours, no repeats, hidden row 1 2 3 4. Rows 1 and 2 say nothing against
// the row 1 3 4 2; row 3 (1 3 2 5: one dark, two pale) would get two dark and one pale from it.
class WhatIsPossibleGame : public ::testing::Test {
protected:
    GameState state;
    RecordingEffects effects;

    void SetUp() override {
        state.settings = {4, 6, false};
        state.hiddenRow = MakeRow({1, 2, 3, 4});
        state.plansza = {MakeRow({6, 5, 6, 5}), MakeRow({2, 1, 6, 5}), MakeRow({1, 3, 2, 5}),
                         PegRow{}};
        state.currentRow = 4;
        state.inProgress = true;
    }
    void fill(const std::vector<int>& colours) { state.row(state.currentRow) = MakeRow(colours); }
};

TEST_F(WhatIsPossibleGame, AFullRowThatCannotBeHiddenNamesTheFirstRowItContradicts) {
    struct Case {
        const char* name;
        std::vector<int> row;
        const char* contradiction;  // nullptr: none
    };
    const Case cases[] = {
        {"contradicts row 3",
         {1, 3, 4, 2},
         "Ten rząd nie może być ukryty: wobec rzędu 3 dałby 2 czarne i 1 biały, a rząd 3 dostał "
         "1 czarny i 2 białe."},
        {"contradicts row 1 first",
         {6, 3, 4, 2},
         "Ten rząd nie może być ukryty: wobec rzędu 1 dałby 1 czarny i 0 białych, a rząd 1 "
         "dostał 0 czarnych i 0 białych."},
        {"could be hidden", {1, 2, 3, 4}, nullptr},
        {"not complete", {1, 3, 4, 0}, nullptr},
        {"a repeated colour without repeats",
         {1, 2, 3, 3},
         "Ten rząd nie może być ukryty: kolory ukrytego rzędu się nie powtarzają."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.row);
        const auto text = ContradictionText(state);
        if (c.contradiction == nullptr) {
            EXPECT_FALSE(text.has_value()) << *text;
        } else {
            EXPECT_EQ(text.value_or(""), c.contradiction);
        }
    }
}

TEST_F(WhatIsPossibleGame, ARepeatedColourIsNoContradictionWhereRepeatsAreAllowed) {
    state.settings.repeatsAllowed = true;
    fill({1, 2, 3, 3});
    EXPECT_FALSE(ContradictionText(state).has_value());
}

TEST_F(WhatIsPossibleGame, TheNoticeGivesTheCountThenTheContradiction) {
    fill({1, 3, 4, 2});
    ShowWhatIsPossible(state, effects);
    const std::uint64_t count = CountPossibleRows(state.settings, CheckedRows(state));
    EXPECT_EQ(effects.take(), (Calls{"ShowMessageBox(1,1," + PossibleRowsText(count) + " " +
                                     ContradictionText(state).value() + ")"}));
    EXPECT_GT(count, 1u);

    state.inProgress = false;
    ShowWhatIsPossible(state, effects);
    EXPECT_TRUE(effects.take().empty());
}

}  // namespace
