// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The counting rules: each case plays a sequence of game events and compares the records of two
// settings. A kill keeps only what the stored file keeps (the table and the running game).
#include "core/Statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two settings that differ in every part, so each case can check that events touch only the record
// of the setting whose game is running.
const GameSettings A{6, 6, false};
const GameSettings B{4, 8, true};

// Kill stands for the program ending between events; RestoreA is the game coming back on the next
// start, always under setting A.
enum class Ev { StartA, StartB, Hint, Win, Lose, Abandon, Kill, RestoreA, Forget };
struct Step {
    Ev event;
    int rows = 0;  // for Win
};

// Builds an expected record: each entry r of winRows adds one to bar r-1, so {3, 12} marks indexes
// 2 and 11, and a repeated r counts twice.
SettingStatistics Record(std::int64_t won, std::int64_t lost, std::int64_t abandoned,
                         std::int64_t hinted, std::int64_t streak, std::int64_t best,
                         std::vector<int> winRows = {}) {
    SettingStatistics s;
    s.won = won;
    s.lost = lost;
    s.abandoned = abandoned;
    s.hinted = hinted;
    s.streak = streak;
    s.bestStreak = best;
    for (int r : winRows) {
        ++s.rowsToWin[static_cast<std::size_t>(r - 1)];
    }
    return s;
}

// Replays the steps in order on one object; the counting rules depend on that order, since an end
// counts only if a game is running.
void Play(PlayStatistics& stats, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.event) {
            case Ev::StartA:
                stats.GameStarted(A);
                break;
            case Ev::StartB:
                stats.GameStarted(B);
                break;
            case Ev::Hint:
                stats.HintUsed();
                break;
            case Ev::Win:
                stats.GameWon(step.rows);
                break;
            case Ev::Lose:
                stats.GameLost();
                break;
            case Ev::Abandon:
                stats.GameAbandoned();
                break;
            case Ev::Kill: {
                // The new object learns only what restore receives, so state kept nowhere else is
                // lost here, as it would be across a real restart.
                PlayStatistics next;
                next.restore(stats.table(), stats.running());
                stats = next;
                break;
            }
            case Ev::RestoreA:
                stats.GameRestored(A);
                break;
            case Ev::Forget:
                stats.ForgetRunningGame();
                break;
        }
    }
}

}  // namespace

// Every case starts from an empty PlayStatistics; b defaults to an empty record for cases that
// never touch B.
TEST(Statistics, CountingRules) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        SettingStatistics a;
        SettingStatistics b = {};
    };
    // The expected record for cases where no event may count anything.
    const SettingStatistics none;
    const Case cases[] = {
        {"a win adds to its row", {{Ev::StartA}, {Ev::Win, 5}}, Record(1, 0, 0, 0, 1, 1, {5})},
        {"a loss ends the streak, the best stays",
         {{Ev::StartA}, {Ev::Win, 3}, {Ev::StartA}, {Ev::Win, 12}, {Ev::StartA}, {Ev::Lose}},
         Record(2, 1, 0, 0, 0, 2, {3, 12})},
        {"F2 over a running game abandons it and ends the streak",
         {{Ev::StartA}, {Ev::Win, 2}, {Ev::StartA}, {Ev::StartA}},
         Record(1, 0, 1, 0, 0, 1, {2})},
        {"the hint marks its game once, whatever the outcome",
         {{Ev::StartA}, {Ev::Hint}, {Ev::Hint}, {Ev::Lose}, {Ev::StartA}, {Ev::Hint}, {Ev::Win, 6}},
         Record(1, 1, 0, 2, 1, 1, {6})},
        {"killed and restored: one game, hint kept",
         {{Ev::StartA}, {Ev::Hint}, {Ev::Kill}, {Ev::RestoreA}, {Ev::Win, 7}},
         Record(1, 0, 0, 1, 1, 1, {7})},
        {"killed twice before the loss",
         {{Ev::StartA}, {Ev::Kill}, {Ev::RestoreA}, {Ev::Kill}, {Ev::RestoreA}, {Ev::Lose}},
         Record(0, 1, 0, 0, 0, 0)},
        {"a killed game counts nothing until it ends",
         {{Ev::StartA}, {Ev::Win, 1}, {Ev::StartA}, {Ev::Kill}},
         Record(1, 0, 0, 0, 1, 1, {1})},
        {"restored without a record of it",
         {{Ev::Kill}, {Ev::RestoreA}, {Ev::Win, 4}},
         Record(1, 0, 0, 0, 1, 1, {4})},
        {"restored while another setting's game is on record: the restored game counts",
         {{Ev::StartB}, {Ev::Hint}, {Ev::Kill}, {Ev::RestoreA}, {Ev::Win, 9}},
         Record(1, 0, 0, 0, 1, 1, {9})},
        {"a new game of another setting abandons the old under its own",
         {{Ev::StartA}, {Ev::StartB}, {Ev::Win, 1}},
         Record(0, 0, 1, 0, 0, 0),
         Record(1, 0, 0, 0, 1, 1, {1})},
        {"given up on closing, then nothing more to give up",
         {{Ev::StartA}, {Ev::Hint}, {Ev::Abandon}, {Ev::Abandon}, {Ev::Lose}},
         Record(0, 0, 1, 1, 0, 0)},
        {"an end without a running game counts nothing", {{Ev::Win, 3}, {Ev::Lose}}, none},
        {"a forgotten game is not abandoned", {{Ev::StartA}, {Ev::Forget}, {Ev::StartA}}, none},
        {"rows outside 1..12 land on the nearest bar",
         {{Ev::StartA}, {Ev::Win, 0}, {Ev::StartA}, {Ev::Win, 13}},
         Record(2, 0, 0, 0, 2, 2, {1, 12})},
    };
    // Both settings are checked in every case, so an event booked under the wrong setting fails
    // even when the total would match.
    for (const Case& c : cases) {
        PlayStatistics stats;
        Play(stats, c.steps);
        EXPECT_EQ(stats.of(A), c.a) << c.name;
        EXPECT_EQ(stats.of(B), c.b) << c.name;
        // A setting without games has no line.
        EXPECT_EQ(stats.table().count(A), c.a.played() > 0 ? 1u : 0u) << c.name;
    }
}

// A plays three finished games (win in 4, loss, win in 4) and a fourth left running; B wins once
// in 2 rows.
TEST(Statistics, ResetTotalAndPercent) {
    PlayStatistics stats;
    Play(stats, {{Ev::StartA},
                 {Ev::Win, 4},
                 {Ev::StartA},
                 {Ev::Lose},
                 {Ev::StartA},
                 {Ev::Win, 4},
                 {Ev::StartB},
                 {Ev::Win, 2},
                 {Ev::StartA}});
    // A won 2 of 3 (67 %, rounded); B won its one game and holds the streak of 1.
    EXPECT_EQ(stats.of(A).wonPercent(), 67);
    // The total sums A's 3 and B's 1 games: 3 of 4 won gives 75; bar 3 holds A's two 4-row wins.
    const SettingStatistics total = stats.total();
    EXPECT_EQ(total.played(), 4);
    EXPECT_EQ(total.wonPercent(), 75);
    EXPECT_EQ(total.rowsToWin[3], 2);
    // Best streaks are not summed: A and B each reach 1, and the total stays 1, not 2.
    EXPECT_EQ(total.bestStreak, 1);
    ASSERT_TRUE(stats.lastFinished().has_value());
    // The last finished game is B's win, in 2 rows.
    EXPECT_EQ(stats.lastFinished()->rows, 2);

    // Clearing B removes its line and its marked bar; A's game goes on and still counts.
    EXPECT_TRUE(stats.Reset(B));
    // A second reset of the same setting finds no line and reports false.
    EXPECT_FALSE(stats.Reset(B));
    EXPECT_EQ(stats.table().count(B), 0u);
    EXPECT_FALSE(stats.lastFinished().has_value());
    // This ends A's game started last, which the reset of B left running, so A's won count goes
    // from 2 to 3.
    stats.GameWon(1);
    EXPECT_EQ(stats.of(A).won, 3);
    // A record with no games reports 0 percent.
    EXPECT_EQ(SettingStatistics{}.wonPercent(), 0);
}
