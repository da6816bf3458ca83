// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for the board's cells.
#include <gtest/gtest.h>

#include <string>

#include "../support/Rows.h"
#include "core/BoardWords.h"

namespace {

TEST(BoardWords, MarkersAgreeWithTheirCount) {
    struct Case {
        int exact;
        int colourOnly;
        const char* words;
    };
    const Case cases[] = {
        {0, 0, "0 czarnych, 0 białych"}, {1, 1, "1 czarny, 1 biały"},
        {2, 1, "2 czarne, 1 biały"},     {4, 0, "4 czarne, 0 białych"},
        {5, 2, "5 czarnych, 2 białe"},   {0, 8, "0 czarnych, 8 białych"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkerWords(c.exact, c.colourOnly), c.words) << c.exact << "/" << c.colourOnly;
    }
}

// Four fields, hidden 1 2 3 4; row 1 checked (1 3 2 5: one black, two white), row 2 being
// filled (4 _ _ _).
GameState TwoRowGame() {
    GameState state;
    state.settings = {4, 6, false};
    state.hiddenRow = MakeRow({1, 2, 3, 4});
    state.plansza = {MakeRow({1, 3, 2, 5}), MakeRow({4})};
    state.currentRow = 2;
    state.currentField = 2;
    state.inProgress = true;
    return state;
}

TEST(BoardWords, CellsOfARunningGame) {
    const GameState state = TwoRowGame();
    struct Case {
        int row;
        int column;
        const char* words;
    };
    const Case cases[] = {
        {1, 1, "1 czerwony"},
        {1, 4, "5 różowy"},
        {1, 5, "1 czarny, 2 białe"},  // the markers' column
        {2, 1, "4 żółty"},
        {2, 2, "puste"},
        {2, 5, ""},  // the row being filled has no markers yet
        {3, 1, "puste"},
        {12, 5, ""},
        {1, 6, ""},  // beyond the four fields and the markers
        {13, 1, ""},
        {0, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardCellWords(state, c.row, c.column), c.words) << c.row << "," << c.column;
    }
}

TEST(BoardWords, TheLastRowIsCheckedOnceTheGameHasEnded) {
    GameState state = TwoRowGame();
    state.row(2) = MakeRow({1, 2, 3, 4});
    EXPECT_FALSE(IsRowChecked(state, 2));
    EXPECT_EQ(BoardCellWords(state, 2, 5), "");

    state.inProgress = false;  // won on row 2
    EXPECT_TRUE(IsRowChecked(state, 2));
    EXPECT_EQ(BoardCellWords(state, 2, 5), "4 czarne, 0 białych");
    EXPECT_FALSE(IsRowChecked(state, 3));
}

TEST(BoardWords, ColoursByNumber) {
    EXPECT_EQ(PegWords(8), "8 turkusowy");
    EXPECT_EQ(PegWords(0), "puste");
    EXPECT_EQ(PegWords(9), "puste");
}

}  // namespace
