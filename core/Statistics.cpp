// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Statistics.h"

#include <algorithm>
#include <tuple>
#include <utility>

// Rounds half up in integers, since the numerator adds half a game before dividing. For example, 1
// win of 8 games is 12.5 percent, and (200 + 8) / 16 gives 13.
int SettingStatistics::wonPercent() const {
    const std::int64_t games = played();
    if (games <= 0) {
        return 0;
    }
    // Rounded half up, in integers: a double would lose whole games on huge counts.
    return static_cast<int>((won * 200 + games) / (games * 2));
}

// Counts add up, but streaks of different settings cannot be joined, so each keeps the larger
// value. Both histograms have MaxAttemptRows slots, so the loop covers every one.
SettingStatistics& SettingStatistics::operator+=(const SettingStatistics& other) {
    won += other.won;
    lost += other.lost;
    abandoned += other.abandoned;
    hinted += other.hinted;
    streak = std::max(streak, other.streak);
    bestStreak = std::max(bestStreak, other.bestStreak);
    for (std::size_t r = 0; r < rowsToWin.size(); ++r) {
        rowsToWin[r] += other.rowsToWin[r];
    }
    return *this;
}

// std::tie compares member by member, and false sorts before true, so a setting without repeats
// comes first.
bool SettingsOrder::operator()(const GameSettings& a, const GameSettings& b) const {
    return std::tie(a.fieldCount, a.colourCount, a.repeatsAllowed) <
           std::tie(b.fieldCount, b.colourCount, b.repeatsAllowed);
}

// Always returns true, because the running game is replaced even when nothing was running for
// finish to count.
bool PlayStatistics::GameStarted(const GameSettings& settings) {
    finish(GameEnd::Abandoned, 0);
    m_running = RunningGame{settings, false};
    return true;
}

// Returns false only when the same settings are already running; that game and its hint mark then
// stay as they are.
bool PlayStatistics::GameRestored(const GameSettings& settings) {
    if (m_running && m_running->settings == settings) {
        return false;
    }
    // The record knows another game (or none): the autosave is what goes on, without a hint
    // mark the record cannot vouch for.
    m_running = RunningGame{settings, false};
    return true;
}

// Only the first hint of a game counts, because the record counts hinted games rather than hints.
bool PlayStatistics::HintUsed() {
    if (!m_running || m_running->hinted) {
        return false;
    }
    m_running->hinted = true;
    return true;
}

// The clamp keeps finish's rowsToWin[rows - 1] in range; for example, 0 becomes 1.
bool PlayStatistics::GameWon(int rows) {
    return finish(GameEnd::Won, std::clamp(rows, 1, MaxAttemptRows));
}

bool PlayStatistics::GameLost() {
    return finish(GameEnd::Lost, 0);
}

bool PlayStatistics::GameAbandoned() {
    return finish(GameEnd::Abandoned, 0);
}

// Returns true only if a game was running.
bool PlayStatistics::ForgetRunningGame() {
    return std::exchange(m_running, std::nullopt).has_value();
}

// Returns true only if the setting had a record.
bool PlayStatistics::Reset(const GameSettings& settings) {
    if (m_lastFinished && m_lastFinished->settings == settings) {
        m_lastFinished.reset();  // its bar is gone with the rest
    }
    return m_table.erase(settings) > 0;
}

// Returns a copy, so the caller cannot change the table.
SettingStatistics PlayStatistics::of(const GameSettings& settings) const {
    const auto found = m_table.find(settings);
    return found == m_table.end() ? SettingStatistics{} : found->second;
}

SettingStatistics PlayStatistics::total() const {
    SettingStatistics sum;
    for (const auto& [settings, record] : m_table) {
        sum += record;
    }
    return sum;
}

void PlayStatistics::restore(StatisticsTable table, std::optional<RunningGame> running) {
    m_table = std::move(table);
    m_running = std::move(running);
    m_lastFinished.reset();
}

// Taking the game out first means a second end for the same game counts nothing. m_table[] creates
// a zeroed record on a setting's first finished game.
bool PlayStatistics::finish(GameEnd end, int rows) {
    if (!m_running) {
        return false;
    }
    const RunningGame game = *std::exchange(m_running, std::nullopt);
    SettingStatistics& record = m_table[game.settings];
    switch (end) {
        case GameEnd::Won:
            ++record.won;
            ++record.streak;
            record.bestStreak = std::max(record.bestStreak, record.streak);
            ++record.rowsToWin[static_cast<std::size_t>(rows - 1)];
            break;
        case GameEnd::Lost:
            ++record.lost;
            record.streak = 0;
            break;
        case GameEnd::Abandoned:
            ++record.abandoned;
            record.streak = 0;
            break;
    }
    // Counted whatever the outcome.
    if (game.hinted) {
        ++record.hinted;
    }
    m_lastFinished = FinishedGame{game.settings, end, rows};
    return true;
}
