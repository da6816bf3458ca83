// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the player plays, one record per setting (fields, colours, repeats): games won, lost and
// abandoned, games in which the hint filled a row, the winning streak and the rows-to-win
// histogram. The game counts when it ends: a win, a loss, or an abandonment (a running game
// replaced by a new or continued one, or given up when the program is closed). A game
// restored at start is the same game going on, counted once when it ends.

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "core/GameState.h"

struct SettingStatistics {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t abandoned = 0;
    std::int64_t hinted = 0;      // games of any outcome in which the hint filled a row
    std::int64_t streak = 0;      // wins in a row up to now
    std::int64_t bestStreak = 0;  // the longest streak so far
    // rowsToWin[r - 1]: games won in row r (1..MaxAttemptRows).
    std::array<std::int64_t, MaxAttemptRows> rowsToWin{};

    std::int64_t played() const { return won + lost + abandoned; }
    // Percent of played games won, rounded to the nearest whole; 0 with no game.
    int wonPercent() const;
    // Adds another record's counts; the streaks of the sum are the larger of the two.
    SettingStatistics& operator+=(const SettingStatistics& other);

    friend bool operator==(const SettingStatistics&, const SettingStatistics&) = default;
};

// Orders settings by fields, then colours, then repeats (without before with).
struct SettingsOrder {
    bool operator()(const GameSettings& a, const GameSettings& b) const;
};
using StatisticsTable = std::map<GameSettings, SettingStatistics, SettingsOrder>;

enum class GameEnd { Won, Lost, Abandoned };

// The game that is being played and will count when it ends.
struct RunningGame {
    GameSettings settings;
    bool hinted = false;

    friend bool operator==(const RunningGame&, const RunningGame&) = default;
};

// The game that ended last in this run (not kept across runs): the chart marks its bar.
struct FinishedGame {
    GameSettings settings;
    GameEnd end = GameEnd::Abandoned;
    int rows = 0;  // the row it was won in; 0 unless won
};

class PlayStatistics {
public:
    // Every call below that changes what is kept across runs (the table or the running game)
    // returns true, so the caller knows to store it.

    // A new game (F2, accepted settings, a continued board file) with these settings; a game
    // still running is counted as abandoned first.
    bool GameStarted(const GameSettings& settings);
    // The unfinished game of the last run goes on. With a running game of the same settings
    // on record it is that game (its hint mark stays); otherwise the record starts anew for it.
    bool GameRestored(const GameSettings& settings);
    // The hint filled a row of the running game.
    bool HintUsed();
    // The running game is won in row `rows` (1..MaxAttemptRows), lost, or given up.
    // Without a running game nothing is counted.
    bool GameWon(int rows);
    bool GameLost();
    bool GameAbandoned();
    // Forgets the running game without counting it (its game is gone without an end).
    bool ForgetRunningGame();
    // Clears the record of one setting; the running game goes on.
    bool Reset(const GameSettings& settings);

    // The record of one setting (all zero when it has none).
    SettingStatistics of(const GameSettings& settings) const;
    // Every setting together.
    SettingStatistics total() const;
    // The settings with at least one game, in SettingsOrder.
    const StatisticsTable& table() const { return m_table; }
    const std::optional<RunningGame>& running() const { return m_running; }
    const std::optional<FinishedGame>& lastFinished() const { return m_lastFinished; }

    // What a stored file gives back: the table and the running game.
    void restore(StatisticsTable table, std::optional<RunningGame> running);

private:
    bool finish(GameEnd end, int rows);

    StatisticsTable m_table;
    std::optional<RunningGame> m_running;
    std::optional<FinishedGame> m_lastFinished;
};
