// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the row being filled, driven through the same flow operations the keys and
// the mouse use.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameFlow.h"
#include "core/RowHistory.h"
#include "tests/support/RecordingEffects.h"
#include "tests/support/Rows.h"

namespace {

// Four fields, four colours, no repeats; the clock value 1000 draws the hidden row 3 2 1 4.
class RowHistoryTest : public ::testing::Test {
protected:
    GameState state;
    RecordingEffects effects;
    RandomSource random{[] { return 1000u; }};
    RowHistory history;

    void SetUp() override {
        state.settings = {4, 4, false};
        NewGame(state, effects, random);
        effects.take();
    }
    void change(const std::function<void()>& operation) { ChangeRow(state, history, operation); }
    void place(int colour) {
        change([&] { PlaceColourNumber(state, effects, colour); });
    }
    void undo() { UndoRowChange(state, effects, history); }
    void redo() { RedoRowChange(state, effects, history); }
    std::vector<int> row() const { return Colours(state.row(state.currentRow), 4); }
};

TEST_F(RowHistoryTest, EachChangeIsOneStepBackAndForth) {
    struct Case {
        const char* name;
        std::function<void(GameState&, GameEffects&)> prepare;  // not recorded
        std::function<void(GameState&, GameEffects&)> operation;
    };
    const Case cases[] = {
        {"colour placed", [](GameState&, GameEffects&) {},
         [](GameState& s, GameEffects& e) { PlaceColourNumber(s, e, 2); }},
        {"colour on the filled last field",
         [](GameState& s, GameEffects& e) {
             for (int c : {1, 2, 3, 4})
                 PlaceColourNumber(s, e, c);
         },
         [](GameState& s, GameEffects& e) { PlaceColourNumber(s, e, 1); }},
        {"field emptied",
         [](GameState& s, GameEffects& e) {
             PlaceColourNumber(s, e, 2);
             MoveCursorTo(s, e, 1);
         },
         [](GameState& s, GameEffects& e) { ClearCurrentField(s, e); }},
        {"colour before the cursor taken back",
         [](GameState& s, GameEffects& e) {
             PlaceColourNumber(s, e, 2);
             PlaceColourNumber(s, e, 4);
         },
         [](GameState& s, GameEffects& e) { ClearPreviousField(s, e); }},
        {"hint fill", [](GameState& s, GameEffects& e) { PlaceColourNumber(s, e, 4); },
         [](GameState& s, GameEffects& e) { FillSuggestedRow(s, e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        history.clear();
        c.prepare(state, effects);
        const RowSnapshot before = SnapshotOfCurrentRow(state);
        change([&] { c.operation(state, effects); });
        const RowSnapshot after = SnapshotOfCurrentRow(state);
        ASSERT_NE(before, after);

        undo();
        EXPECT_EQ(SnapshotOfCurrentRow(state), before);
        undo();  // nothing older: the preparation was not a recorded change
        EXPECT_EQ(SnapshotOfCurrentRow(state), before);
        redo();
        EXPECT_EQ(SnapshotOfCurrentRow(state), after);
        redo();
        EXPECT_EQ(SnapshotOfCurrentRow(state), after);
    }
}

TEST_F(RowHistoryTest, UndoGoesBackAcrossAHintFillAndRepaintsTheRow) {
    place(2);
    change([&] { FillSuggestedRow(state, effects); });
    const std::vector<int> hinted = row();
    effects.take();

    undo();
    EXPECT_EQ(row(), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(state.currentField, 2);
    // The row is repainted from scratch with its cursor highlighted; its scoring side is not
    // touched.
    EXPECT_EQ(effects.take(),
              (Calls{"DrawEmptyFields(1,1)", "DrawRowPegs(1)", "DrawCursorField(2,1)"}));
    undo();
    EXPECT_EQ(row(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(state.currentField, 1);

    redo();
    redo();
    EXPECT_EQ(row(), hinted);
    // Back on the filled last field, highlighted as right after the fill.
    EXPECT_EQ(state.currentField, 4);
    const Calls last = effects.take();
    EXPECT_EQ(Calls(last.end() - 4, last.end()),
              (Calls{"DrawEmptyFields(1,1)", "DrawRowPegs(1)", "DrawCursorField(4,1)",
                     "DrawPeg(" + std::to_string(hinted[3]) + ",4,1)"}));
}

TEST_F(RowHistoryTest, ANewChangeClearsWhatCouldBeRedone) {
    place(1);
    place(2);
    undo();
    place(4);
    redo();  // the 2 is gone for good
    EXPECT_EQ(row(), (std::vector<int>{1, 4, 0, 0}));
    undo();
    undo();
    EXPECT_EQ(row(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(RowHistoryTest, MovingTheCursorAloneIsNoStep) {
    place(3);
    change([&] { MoveCursorTo(state, effects, 4); });
    change([&] { ClearCurrentField(state, effects); });  // an empty field emptied: no change
    undo();
    EXPECT_EQ(row(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(state.currentField, 1);
}

TEST_F(RowHistoryTest, CheckedRowsNeverChange) {
    for (int c : {1, 2, 4, 3})
        place(c);
    change([&] { CheckRow(state, effects); });
    ASSERT_EQ(state.currentRow, 2);
    effects.take();
    undo();
    EXPECT_TRUE(effects.take().empty());
    EXPECT_EQ(Colours(state.row(1), 4), (std::vector<int>{1, 2, 4, 3}));

    // A refused check (incomplete row) is no check: the row's steps stay.
    place(1);
    change([&] { CheckRow(state, effects); });
    undo();
    EXPECT_EQ(row(), (std::vector<int>{0, 0, 0, 0}));
    effects.take();

    // A step left over from another row is never applied to this one.
    RowHistory stale;
    RowSnapshot fromRow1 = SnapshotOfCurrentRow(state);
    fromRow1.row = 1;
    RowSnapshot now = SnapshotOfCurrentRow(state);
    now.pegs[1].colour = 2;
    stale.record(fromRow1, now);
    UndoRowChange(state, effects, stale);
    EXPECT_TRUE(effects.take().empty());
    EXPECT_FALSE(stale.canRedo());
}

TEST_F(RowHistoryTest, NothingHappensWithoutARunningGame) {
    place(2);
    state.inProgress = false;
    effects.take();
    undo();
    EXPECT_TRUE(effects.take().empty());
    EXPECT_EQ(row(), (std::vector<int>{2, 0, 0, 0}));
}

}  // namespace
