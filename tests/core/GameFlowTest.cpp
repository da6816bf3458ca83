// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flow of a game, checked through the whole sequence of effects it asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameFlow.h"
#include "core/Solver.h"
#include "tests/support/RecordingEffects.h"

namespace {

// Centre of colour j's zone in the palette of K colours, worked out from the strip's layout:
// the balls end at x = 261 on a 30-pixel pitch.
int PaletteX(int colours, int colour) {
    // Worked example: with 4 colours, colour 4 gives 261 - 0 - 15 = 246 and colour 1 gives 261 -
    // 90 - 15 = 156. Each is the middle of a 30-pixel zone counted back from x = 261.
    return 261 - 30 * (colours - colour) - 15;
}

// Four fields, four colours, no repeats; the clock value 1000 draws the hidden row 3 2 1 4.
class GameFlow : public ::testing::Test {
protected:
    GameState state;
    RecordingEffects effects;
    // The generator returns the same value on every call, so each NewGame in a test draws the same
    // hidden row.
    RandomSource random{[] { return 1000u; }};

    // The order is field count, colour count, repeats allowed. Tests that need another palette
    // overwrite this before startGame.
    void SetUp() override { state.settings = {4, 4, false}; }

    // Throws away the effects of starting the game, so a test's first take() holds only what its
    // own steps asked for.
    void startGame() {
        NewGame(state, effects, random);
        effects.take();
    }
    // Starts at the current cursor and does not reset it. Each colour is a palette click at its
    // zone centre, so the cursor moves on exactly as it does for a mouse click.
    void fillRow(const std::vector<int>& colours) {
        for (int colour : colours) {
            PlaceColour(state, effects, PaletteX(state.settings.colourCount, colour));
        }
    }
    std::vector<int> rowColours(int row) const {
        std::vector<int> out;
        for (int i = 1; i <= state.settings.fieldCount; ++i) {
            // Fields are indexed from 1 to fieldCount, so element 0 of the result is field 1.
            out.push_back(state.row(row)[i].colour);
        }
        return out;
    }
    // What a board file gives: a hidden row and attempt rows (0 is an empty field).
    void setBoard(const std::vector<int>& hidden, const std::vector<std::vector<int>>& rows) {
        // Vector element i goes to field i + 1, because pegs are indexed from 1. The attempt rows
        // are replaced as a whole; currentRow and currentField are left for RestoreBoard or the
        // test to set.
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            state.hiddenRow[static_cast<int>(i) + 1].colour = hidden[i];
        }
        state.plansza.assign(rows.size(), PegRow{});
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t i = 0; i < rows[r].size(); ++i) {
                state.plansza[r][static_cast<int>(i) + 1].colour = rows[r][i];
            }
        }
    }
    // Plays wrong guesses until `rows` rows have been checked.
    void playWrongRows(int rows) {
        // 1 2 3 4 never equals the hidden 3 2 1 4, so each check scores the row and opens the next
        // one.
        for (int r = 0; r < rows; ++r) {
            fillRow({1, 2, 3, 4});
            CheckRow(state, effects);
        }
        effects.take();
    }
};

TEST_F(GameFlow, NewGameDrawsPaintsAndStarts) {
    state.plansza = {PegRow{}, PegRow{}, PegRow{}};  // a game in progress is discarded
    state.currentField = 3;
    NewGame(state, effects, random);
    // The second argument of DrawEmptyFields is 1 for a row's peg side and 2 for its marker side;
    // later checks follow the 2 with DrawMarkers. DrawCursorField takes the field, then the row.
    EXPECT_EQ(effects.take(),
              (Calls{"LoadGameImages()", "DrawEmptyFields(1,1)", "DrawCursorField(1,1)",
                     "ShowPlayPanels()", "RepaintNow()", "PlaySound(losowanie)"}));
    EXPECT_TRUE(state.inProgress);
    EXPECT_EQ(state.rowCount(), 1);
    EXPECT_EQ(state.currentRow, 1);
    EXPECT_EQ(state.currentField, 1);
    // The fixed clock value gives the hidden row 3 2 1 4; checking the first and last fields pins
    // down the draw.
    EXPECT_EQ(state.hiddenRow[1].colour, 3);
    EXPECT_EQ(state.hiddenRow[4].colour, 4);
}

TEST_F(GameFlow, FillingARowMovesTheCursorAndStopsOnTheLastField) {
    startGame();
    PlaceColour(state, effects, PaletteX(4, 2));
    // DrawPeg takes colour, field, row. The field is repainted without the highlight before its
    // peg goes on, and then the highlight moves to field 2.
    EXPECT_EQ(effects.take(), (Calls{"DrawField(1,1)", "DrawPeg(2,1,1)", "DrawCursorField(2,1)"}));
    fillRow({3, 4, 1});
    effects.take();
    EXPECT_EQ(state.currentField, 4);
    EXPECT_EQ(rowColours(1), (std::vector<int>{2, 3, 4, 1}));

    // On the last field the highlight stays where the next click acts: it replaces that colour.
    PlaceColour(state, effects, PaletteX(4, 3));
    // The cursor does not move here, so no plain DrawField comes first. The highlight is redrawn
    // and the new peg goes over it.
    EXPECT_EQ(effects.take(), (Calls{"DrawCursorField(4,1)", "DrawPeg(3,4,1)"}));
    EXPECT_EQ(state.currentField, 4);

    // Back to field 2 with a board click: the old field loses the highlight, the new one gets it,
    // both keep their pegs.
    ASSERT_TRUE(SelectField(state, effects, 296 - 34 * 4 + 34 + 5, 34 * 1 - 10));
    EXPECT_EQ(effects.take(), (Calls{"DrawField(4,1)", "DrawPeg(3,4,1)", "DrawCursorField(2,1)",
                                     "DrawPeg(3,2,1)"}));
    EXPECT_EQ(state.currentField, 2);
    // The next colour overwrites field 2 and the cursor moves onto field 3, which holds a peg.
    PlaceColour(state, effects, PaletteX(4, 1));
    EXPECT_EQ(effects.take(), (Calls{"DrawField(2,1)", "DrawPeg(1,2,1)", "DrawCursorField(3,1)",
                                     "DrawPeg(4,3,1)"}));
    EXPECT_EQ(rowColours(1), (std::vector<int>{2, 1, 4, 3}));
}

TEST_F(GameFlow, SelectFieldHitsOnlyTheCurrentRow) {
    startGame();
    playWrongRows(2);  // row 3 is current: fields from y = 87 to 118
    ASSERT_EQ(state.currentRow, 3);
    struct Case {
        int x, y;
        bool hit;
        int field;
    };
    // Field f spans x from 160 + 34·(f − 1), exclusive, to 160 + 34·f. So 161 is field 1, 194 is
    // field 2 and 295 is field 4.
    const int left = 296 - 34 * 4;  // 160
    // A miss leaves the cursor where the previous case put it, so the expected field carries over
    // between cases. For row 3 the hits run from y = 88 to 120. y = 68 lies in row 2, which is
    // already checked, so it misses.
    const Case cases[] = {
        {left, 100, false, 1},       {left + 1, 100, true, 1},    {left + 34, 100, true, 2},
        {295, 100, true, 4},         {296, 100, false, 4},        {200, 34 * 3 - 15, false, 4},
        {200, 34 * 3 - 14, true, 2}, {200, 34 * 3 + 18, true, 2}, {200, 34 * 3 + 19, false, 2},
        {200, 34 * 2, false, 2},     {400, 100, false, 2},
    };
    for (const Case& c : cases) {
        const bool hit = SelectField(state, effects, c.x, c.y);
        const Calls calls = effects.take();
        EXPECT_EQ(hit, c.hit) << "x " << c.x << " y " << c.y;
        // A hit on the field that is already current still repaints it. Only a miss leaves the
        // effects empty.
        EXPECT_EQ(calls.empty(), !c.hit) << "x " << c.x << " y " << c.y;
        EXPECT_EQ(state.currentField, c.field) << "x " << c.x << " y " << c.y;
    }
}

TEST_F(GameFlow, AnIncompleteRowIsRefusedWithTheNotice) {
    startGame();
    fillRow({1, 2, 3});
    effects.take();
    // The copy lets the test show that a refused check changes neither the rows nor the cursor.
    const GameState before = state;
    CheckRow(state, effects);
    EXPECT_EQ(effects.take(), (Calls{"ShowMessageBox(1,1,Uzupełnij kolorami wszystkie pola.)"}));
    EXPECT_EQ(state.plansza, before.plansza);
    EXPECT_EQ(state.currentField, before.currentField);
    EXPECT_TRUE(state.inProgress);
}

TEST_F(GameFlow, AWinDrawsMarkersRepaintsPausesPlaysThenShowsTheScreen) {
    startGame();
    fillRow({3, 2, 1, 4});
    effects.take();
    CheckRow(state, effects);
    // There is no DrawField or new row on a win. The markers are drawn and the repaint is forced
    // before the 300 pause, so the winning row is visible before the sound and the screen.
    EXPECT_EQ(effects.take(), (Calls{"DrawEmptyFields(1,2)", "DrawMarkers(1,4,0)", "RepaintNow()",
                                     "Pause(300)", "PlaySound(losowanie)", "ShowWinScreen()"}));
    EXPECT_FALSE(state.inProgress);
    EXPECT_EQ(state.rowCount(), 1);

    // A finished game ignores the check button.
    CheckRow(state, effects);
    // The win cleared inProgress, so CheckRow now returns without any effect.
    EXPECT_TRUE(effects.take().empty());
}

TEST_F(GameFlow, AWrongGuessScoresAndOpensTheNextRow) {
    startGame();
    fillRow({3, 1, 2, 4});  // hidden 3 2 1 4: two exact, two colour only
    effects.take();
    CheckRow(state, effects);
    // After the markers, field 4 is redrawn without the highlight. Row 2 gets empty peg fields and
    // a cursor on field 1, and then the sound for a wrong guess plays.
    EXPECT_EQ(effects.take(), (Calls{"DrawEmptyFields(1,2)", "DrawMarkers(1,2,2)", "DrawField(4,1)",
                                     "DrawPeg(4,4,1)", "DrawEmptyFields(2,1)",
                                     "DrawCursorField(1,2)", "PlaySound(przegral)"}));
    EXPECT_EQ(state.currentRow, 2);
    EXPECT_EQ(state.currentField, 1);
    EXPECT_TRUE(state.inProgress);
}

TEST_F(GameFlow, Row11AddsRow12AndAWrongRow12LosesWithTheHiddenRowRevealed) {
    startGame();
    // Eleven checked rows leave row 12 as the current row, and it already exists.
    playWrongRows(11);
    EXPECT_EQ(state.currentRow, 12);
    EXPECT_EQ(state.rowCount(), 12);

    fillRow({1, 2, 3, 4});
    effects.take();
    CheckRow(state, effects);
    // Worked example: 1 2 3 4 against 3 2 1 4 matches exactly at fields 2 and 4, and colours 1 and
    // 3 sit elsewhere, giving 2 and 2. On the twelfth row no row is added; the hidden row is
    // shown, then the repaint, pause, sound and loss screen follow.
    EXPECT_EQ(effects.take(),
              (Calls{"DrawEmptyFields(12,2)", "DrawMarkers(12,2,2)", "DrawField(4,12)",
                     "DrawPeg(4,4,12)", "DrawEmptyFields(12,2)", "RevealHiddenRow()",
                     "RepaintNow()", "Pause(300)", "PlaySound(przegral)", "ShowLossScreen()"}));
    EXPECT_FALSE(state.inProgress);
    EXPECT_EQ(state.rowCount(), 12) << "no thirteenth row";
    EXPECT_EQ(state.currentRow, 12);
}

TEST_F(GameFlow, EightColourClicksBesideTheBallsEmptyTheField) {
    state.settings = {4, 8, false};
    startGame();
    // With 8 colours, colour 1's zone is centred at 261 − 210 − 15 = 36, so it spans 21 to 51. The
    // outer edges 21 and 261, and points past 261, count as no colour.
    for (int x : {21, 261, 270, 280}) {
        state.currentField = 1;
        state.row(1)[1].colour = 5;
        PlaceColour(state, effects, x);
        EXPECT_EQ(effects.take(),
                  (Calls{"DrawField(1,1)", "DrawPeg(0,1,1)", "DrawCursorField(2,1)"}))
            << "x " << x;
        // Emptying a field is treated as placing colour 0: the peg is drawn as 0 and the cursor
        // still moves on.
        EXPECT_EQ(state.row(1)[1].colour, 0) << "x " << x;
    }
    state.currentField = 1;
    fillRow({1, 2, 3});
    // The cursor is on field 4 after the three colours, so this click empties it and the check
    // below is refused.
    PlaceColour(state, effects, 261);
    effects.take();
    CheckRow(state, effects);
    EXPECT_EQ(effects.take(), (Calls{"ShowMessageBox(1,1,Uzupełnij kolorami wszystkie pola.)"}));
}

TEST_F(GameFlow, NothingHappensOutsideAGameOrPastTheLastField) {
    // Before any game has started, inProgress is false and CheckRow does nothing.
    CheckRow(state, effects);
    EXPECT_TRUE(effects.take().empty());
    startGame();
    state.currentField = 5;  // only reachable through a damaged state
    // With the cursor past fieldCount, PlaceColour neither writes nor draws anything.
    PlaceColour(state, effects, PaletteX(4, 1));
    EXPECT_TRUE(effects.take().empty());
}

// The keyboard's operations on row 2 of a four-field game, each from a given row and cursor.
TEST_F(GameFlow, KeyboardOperationsPaintLikeTheirMouseCounterparts) {
    startGame();
    // Row 1 is checked as 1 2 3 4 and row 2 is current. Each case rewrites row 2 and the cursor
    // first, so the cases do not depend on one another.
    playWrongRows(1);
    enum Op { Colour, MoveTo, Clear, ClearPrevious };
    struct Case {
        const char* name;
        std::vector<int> colours;  // row 2 before
        int cursor;
        Op op;
        int argument;
        Calls calls;
        std::vector<int> after;
        int cursorAfter;
    };
    // A MoveTo target of 0 or 5 is out of range and does nothing. Clear only redraws the
    // highlight. ClearPrevious empties a filled last field in place, but on an empty last field it
    // steps back and empties the field before it.
    const Case cases[] = {
        {"colour by number moves on",
         {0, 0, 0, 0},
         1,
         Colour,
         3,
         {"DrawField(1,2)", "DrawPeg(3,1,2)", "DrawCursorField(2,2)"},
         {3, 0, 0, 0},
         2},
        {"colour onto a filled next field",
         {0, 4, 0, 0},
         1,
         Colour,
         2,
         {"DrawField(1,2)", "DrawPeg(2,1,2)", "DrawCursorField(2,2)", "DrawPeg(4,2,2)"},
         {2, 4, 0, 0},
         2},
        {"colour on the last field stays",
         {1, 2, 3, 0},
         4,
         Colour,
         4,
         {"DrawCursorField(4,2)", "DrawPeg(4,4,2)"},
         {1, 2, 3, 4},
         4},
        {"move right over pegs",
         {1, 2, 0, 0},
         1,
         MoveTo,
         2,
         {"DrawField(1,2)", "DrawPeg(1,1,2)", "DrawCursorField(2,2)", "DrawPeg(2,2,2)"},
         {1, 2, 0, 0},
         2},
        {"move to the last field",
         {0, 0, 0, 0},
         2,
         MoveTo,
         4,
         {"DrawField(2,2)", "DrawCursorField(4,2)"},
         {0, 0, 0, 0},
         4},
        {"no move left of the first field", {1, 0, 0, 0}, 1, MoveTo, 0, {}, {1, 0, 0, 0}, 1},
        {"no move right of the last field", {1, 2, 3, 4}, 4, MoveTo, 5, {}, {1, 2, 3, 4}, 4},
        {"clear keeps the cursor",
         {1, 2, 3, 0},
         2,
         Clear,
         0,
         {"DrawCursorField(2,2)"},
         {1, 0, 3, 0},
         2},
        {"clear the last field",
         {1, 2, 3, 4},
         4,
         Clear,
         0,
         {"DrawCursorField(4,2)"},
         {1, 2, 3, 0},
         4},
        {"clear previous steps back",
         {1, 2, 3, 0},
         3,
         ClearPrevious,
         0,
         {"DrawField(3,2)", "DrawPeg(3,3,2)", "DrawCursorField(2,2)"},
         {1, 0, 3, 0},
         2},
        {"clear previous on a filled last field takes its colour",
         {1, 2, 3, 4},
         4,
         ClearPrevious,
         0,
         {"DrawCursorField(4,2)"},
         {1, 2, 3, 0},
         4},
        {"clear previous on an empty last field steps back",
         {1, 2, 3, 0},
         4,
         ClearPrevious,
         0,
         {"DrawField(4,2)", "DrawCursorField(3,2)"},
         {1, 2, 0, 0},
         3},
        {"clear previous on the first field does nothing",
         {1, 2, 0, 0},
         1,
         ClearPrevious,
         0,
         {},
         {1, 2, 0, 0},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int f = 1; f <= 4; ++f) {
            // The case lists colours from 0, while fields count from 1.
            state.row(2)[f].colour = c.colours[static_cast<std::size_t>(f - 1)];
        }
        state.currentField = c.cursor;
        switch (c.op) {
            case Colour:
                PlaceColourNumber(state, effects, c.argument);
                break;
            case MoveTo:
                MoveCursorTo(state, effects, c.argument);
                break;
            case Clear:
                ClearCurrentField(state, effects);
                break;
            case ClearPrevious:
                ClearPreviousField(state, effects);
                break;
        }
        EXPECT_EQ(effects.take(), c.calls);
        EXPECT_EQ(rowColours(2), c.after);
        EXPECT_EQ(state.currentField, c.cursorAfter);
        EXPECT_EQ(state.currentRow, 2);
        // None of the operations may reach a row that has already been checked.
        EXPECT_EQ(rowColours(1), (std::vector<int>{1, 2, 3, 4})) << "a checked row stays";
    }
}

TEST_F(GameFlow, RestoringAGameSavedRightAfterAWrongGuess) {
    // Row 2, 3 3 1 1, against 3 2 1 4 matches exactly at fields 1 and 3. Its other 3 and 1 are
    // already used up, so it scores 2 and 0. The all-empty row 3 is the one being filled.
    setBoard({3, 2, 1, 4}, {{1, 2, 3, 4}, {3, 3, 1, 1}, {0, 0, 0, 0}});
    // The cursor is deliberately off field 1 to show that RestoreBoard puts it back on field 1.
    state.currentField = 4;
    RestoreBoard(state, effects);
    // Each checked row gets its pegs, an empty marker side and its markers. The last row gets only
    // empty fields, its pegs and the cursor.
    EXPECT_EQ(effects.take(),
              (Calls{"DrawEmptyFields(1,1)", "DrawRowPegs(1)", "DrawEmptyFields(1,2)",
                     "DrawMarkers(1,2,2)", "DrawEmptyFields(2,1)", "DrawRowPegs(2)",
                     "DrawEmptyFields(2,2)", "DrawMarkers(2,2,0)", "DrawEmptyFields(3,1)",
                     "DrawRowPegs(3)", "DrawCursorField(1,3)"}));
    EXPECT_EQ(state.currentRow, 3);
    EXPECT_EQ(state.currentField, 1);
}

// The row being filled has never been checked, so continuing must not reveal what its colours
// would score: it gets its pegs and the cursor, and markers only once the player checks it.
TEST_F(GameFlow, RestoringAGameWithColoursInTheLastRowGivesThatRowNoMarkers) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> rows;
        Calls expected;
    };
    // In both cases field 1 of the last row holds colour 3, so a DrawPeg follows the highlight.
    // The winning 3 2 1 4 still gets no markers.
    const Case cases[] = {
        {"partly filled only row",
         {{3, 0, 2, 0}},
         {"DrawEmptyFields(1,1)", "DrawRowPegs(1)", "DrawCursorField(1,1)", "DrawPeg(3,1,1)"}},
        {"full last row that would win",
         {{1, 2, 3, 4}, {3, 2, 1, 4}},
         {"DrawEmptyFields(1,1)", "DrawRowPegs(1)", "DrawEmptyFields(1,2)", "DrawMarkers(1,2,2)",
          "DrawEmptyFields(2,1)", "DrawRowPegs(2)", "DrawCursorField(1,2)", "DrawPeg(3,1,2)"}},
    };
    for (const Case& c : cases) {
        setBoard({3, 2, 1, 4}, c.rows);
        state.inProgress = true;
        RestoreBoard(state, effects);
        EXPECT_EQ(effects.take(), c.expected) << c.name;
        // RestoreBoard makes the last row of the board the current row.
        EXPECT_EQ(state.currentRow, static_cast<int>(c.rows.size())) << c.name;
    }

    // Still the row being filled: checking it refuses the empty fields ...
    setBoard({3, 2, 1, 4}, {{3, 0, 2, 0}});
    state.inProgress = true;
    RestoreBoard(state, effects);
    effects.take();
    CheckRow(state, effects);
    EXPECT_EQ(effects.take(), (Calls{"ShowMessageBox(1,1,Uzupełnij kolorami wszystkie pola.)"}));
    // ... and, once complete, is scored the first time here.
    state.currentField = 2;
    fillRow({1, 4, 2});
    effects.take();
    CheckRow(state, effects);
    const Calls scored = effects.take();
    ASSERT_GE(scored.size(), 2u);
    EXPECT_EQ(scored[0], "DrawEmptyFields(1,2)");
    EXPECT_EQ(scored[1], "DrawMarkers(1,1,3)");  // 3 1 4 2 against 3 2 1 4
}

// The hint fills the row being filled exactly as palette clicks with its colours would, from
// the rows checked before it, whether the game was played here or continued from a file.
TEST_F(GameFlow, TheHintFillsTheRowAsPaletteClicksWould) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> rows;  // the last is the row being filled
        int cursor;
        std::vector<ScoredRow> checked;  // what the board shows for the rows before it
    };
    // Builds a row from colours listed from 0, writing list element i into field i + 1.
    auto row = [](std::vector<int> colours) {
        PegRow r;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            r[static_cast<int>(i) + 1].colour = colours[i];
        }
        return r;
    };
    // Scores against 3 2 1 4: 1 2 3 4 gets 2 exact and 2 colour-only; 4 3 2 1 gets 0 and 4; 1 1 2
    // 2 gets 0 and 2, since colours 1 and 2 each match only once.
    const Case cases[] = {
        {"first row", {{0, 0, 0, 0}}, 1, {}},
        {"after two rows, half filled",
         {{1, 2, 3, 4}, {4, 3, 2, 1}, {2, 0, 1, 0}},
         3,
         {{row({1, 2, 3, 4}), 2, 2}, {row({4, 3, 2, 1}), 0, 4}}},
        {"after a row with a repeat", {{1, 1, 2, 2}, {0, 0, 0, 0}}, 1, {{row({1, 1, 2, 2}), 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBoard({3, 2, 1, 4}, c.rows);
        RestoreBoard(state, effects);
        // Set after RestoreBoard so the hint runs, with the cursor somewhere other than field 1,
        // to show that the fill still starts at field 1.
        state.inProgress = true;
        state.currentField = c.cursor;
        effects.take();
        const GameState before = state;

        FillSuggestedRow(state, effects);
        const Calls hinted = effects.take();

        // The expected effects: SuggestGuess over the scored rows, then a move to field 1 and four
        // palette clicks on a copy taken before the hint.
        const PegRow suggestion = SuggestGuess(state.settings, c.checked);
        GameState byHand = before;
        RecordingEffects handEffects;
        MoveCursorTo(byHand, handEffects, 1);
        for (int f = 1; f <= 4; ++f) {
            PlaceColour(byHand, handEffects, PaletteX(4, suggestion[f].colour));
        }
        EXPECT_EQ(hinted, handEffects.take());
        EXPECT_EQ(state.plansza, byHand.plansza);
        EXPECT_EQ(state.hiddenRow, before.hiddenRow);  // markers were worked out on a copy
        EXPECT_EQ(state.currentField, 4);
        EXPECT_EQ(state.rowCount(), before.rowCount());
    }
}

TEST_F(GameFlow, TheHintNeedsARunningGame) {
    // Both calls share the single take() below, so neither may produce an effect: the first runs
    // before any game and the second after the game has ended.
    FillSuggestedRow(state, effects);
    startGame();
    state.inProgress = false;  // won or lost
    FillSuggestedRow(state, effects);
    EXPECT_TRUE(effects.take().empty());
    // The current row also keeps its colours.
    EXPECT_EQ(rowColours(1), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(GameFlow, RepeatingTheLastCheckedRowPlacesItsColoursLikeClicks) {
    startGame();
    // Only the current row exists, so there is no checked row to copy.
    RepeatPreviousRow(state, effects);  // nothing is checked yet
    EXPECT_TRUE(effects.take().empty());

    fillRow({1, 2, 4, 3});
    CheckRow(state, effects);
    fillRow({2});
    // Row 2 is partly filled and the cursor is moved away from field 1, to show that the repeat
    // still begins at field 1 and overwrites field 1's 2.
    MoveCursorTo(state, effects, 3);
    effects.take();
    const GameState before = state;

    RepeatPreviousRow(state, effects);
    GameState byHand = before;
    RecordingEffects handEffects;
    MoveCursorTo(byHand, handEffects, 1);
    for (int colour : {1, 2, 4, 3}) {
        PlaceColour(byHand, handEffects, PaletteX(4, colour));
    }
    EXPECT_EQ(effects.take(), handEffects.take());
    EXPECT_EQ(rowColours(2), (std::vector<int>{1, 2, 4, 3}));
    // The copied row itself stays as it was checked.
    EXPECT_EQ(rowColours(1), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(state.currentField, 4);

    state.inProgress = false;
    // Once the game is over the repeat does nothing.
    RepeatPreviousRow(state, effects);
    EXPECT_TRUE(effects.take().empty());
}

}  // namespace
