// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays games by hints alone: each row is the hint, checked by the game's own scoring, until
// the hidden row is found. Prints the average and worst number of rows and the slowest hint.
//
//   solver_play FIELDS COLOURS rep|norep [SAMPLE [SEED]]   every hidden row, or SAMPLE of them
//   solver_play all SAMPLE [SEED]                          every valid setting, SAMPLE rows each
//
// The hint depends only on the rows checked so far, so games that share a beginning share its
// hints: each distinct position is worked out once and timed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/Solver.h"
#include "core/UProcedury.h"

namespace {

struct Result {
    long games = 0;
    long rows = 0;
    int worst = 0;
    long overLimit = 0;          // games needing more than MaxAttemptRows rows
    std::map<int, long> spread;  // rows -> games
    long hints = 0;              // distinct positions worked out
    double slowestMs = 0;
    double slowestCpuMs = 0;  // both threads' processor time of the slowest hint by that measure
    double totalMs = 0;
    std::string slowestPosition;  // rows checked before the slowest hint
};

std::vector<PegRow> hiddenRows(const GameSettings& s, long sample, unsigned seed) {
    std::vector<PegRow> all;
    long space = 1;
    for (int i = 0; i < s.fieldCount; ++i) {
        space *= s.colourCount;
    }
    if (sample <= 0 || (s.repeatsAllowed && space <= sample)) {
        for (long index = 0; index < space; ++index) {
            PegRow row;
            long rest = index;
            std::vector<bool> used(9, false);
            bool ok = true;
            for (int i = s.fieldCount; i >= 1; --i) {
                row[i].colour = static_cast<int>(rest % s.colourCount) + 1;
                rest /= s.colourCount;
                ok = ok && (s.repeatsAllowed || !used[static_cast<std::size_t>(row[i].colour)]);
                used[static_cast<std::size_t>(row[i].colour)] = true;
            }
            if (ok) {
                all.push_back(row);
            }
        }
        if (sample <= 0 || static_cast<long>(all.size()) <= sample) {
            return all;
        }
        std::mt19937 pick(seed);
        std::shuffle(all.begin(), all.end(), pick);
        all.resize(static_cast<std::size_t>(sample));
        return all;
    }
    std::mt19937 pick(seed);
    for (long k = 0; k < sample; ++k) {
        std::vector<int> colours(static_cast<std::size_t>(s.colourCount));
        std::iota(colours.begin(), colours.end(), 1);
        std::shuffle(colours.begin(), colours.end(), pick);
        PegRow row;
        for (int i = 1; i <= s.fieldCount; ++i) {
            row[i].colour =
                s.repeatsAllowed
                    ? static_cast<int>(pick() % static_cast<unsigned>(s.colourCount)) + 1
                    : colours[static_cast<std::size_t>(i - 1)];
        }
        all.push_back(row);
    }
    return all;
}

// Processor time of the whole process (every thread), in ms: unlike the wall clock it does not
// grow when other programs share the machine.
double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

Result play(const GameSettings& settings, const std::vector<PegRow>& hidden) {
    Result result;
    std::map<std::string, PegRow> known;  // position (markers so far) -> hint
    for (const PegRow& target : hidden) {
        GameState game;
        game.settings = settings;
        game.hiddenRow = target;
        std::vector<ScoredRow> checked;
        std::string position;
        int rows = 0;
        // Far beyond the game's twelve rows, only so that a broken solver cannot loop forever.
        while (rows < 50) {
            auto found = known.find(position);
            if (found == known.end()) {
                const auto start = std::chrono::steady_clock::now();
                const double cpuStart = processorMs();
                const PegRow hint = SuggestGuess(settings, checked);
                const double ms = std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - start)
                                      .count();
                result.slowestCpuMs = std::max(result.slowestCpuMs, processorMs() - cpuStart);
                ++result.hints;
                result.totalMs += ms;
                if (ms > result.slowestMs) {
                    result.slowestMs = ms;
                    result.slowestPosition = std::to_string(checked.size()) + " rows checked";
                }
                found = known.emplace(position, hint).first;
            }
            const PegRow guess = found->second;
            ++rows;
            game.plansza.push_back(guess);
            const int r = game.rowCount();
            const int exact = CountExactMatches(game, r);
            const int colourOnly = CountColourOnlyMatches(game, r);
            if (exact == settings.fieldCount) {
                break;
            }
            checked.push_back({guess, exact, colourOnly});
            position += static_cast<char>('A' + exact * 9 + colourOnly);
        }
        ++result.games;
        result.rows += rows;
        result.worst = std::max(result.worst, rows);
        result.overLimit += rows > MaxAttemptRows ? 1 : 0;
        ++result.spread[rows];
    }
    return result;
}

void print(const GameSettings& s, const Result& r) {
    std::printf(
        "%dx%d %-8s games %7ld  average %.4f  worst %2d  over 12: %ld  hints %ld  "
        "slowest %.1f ms (%s)  mean %.2f ms  slowest processor time %.1f ms\n",
        s.fieldCount, s.colourCount, s.repeatsAllowed ? "repeats" : "distinct", r.games,
        static_cast<double>(r.rows) / static_cast<double>(r.games), r.worst, r.overLimit, r.hints,
        r.slowestMs, r.slowestPosition.c_str(), r.totalMs / static_cast<double>(r.hints),
        r.slowestCpuMs);
    std::printf("  rows:");
    for (const auto& [rows, games] : r.spread) {
        std::printf(" %d:%ld", rows, games);
    }
    std::printf("\n");
    std::fflush(stdout);
}

int usage() {
    std::fprintf(stderr,
                 "usage: solver_play FIELDS COLOURS rep|norep [SAMPLE [SEED]]\n"
                 "       solver_play all SAMPLE [SEED]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "all") {
        const long sample = std::atol(argv[2]);
        const auto seed = static_cast<unsigned>(argc >= 4 ? std::atol(argv[3]) : 1);
        long failures = 0;
        for (int repeats = 0; repeats <= 1; ++repeats) {
            for (int f = MinFieldCount; f <= MaxFieldCount; ++f) {
                for (int c = MinColourCount; c <= MaxColourCount; ++c) {
                    const GameSettings s{f, c, repeats != 0};
                    if (!IsValidSettings(s)) {
                        continue;
                    }
                    const Result r = play(s, hiddenRows(s, sample, seed));
                    failures += r.overLimit;
                    print(s, r);
                }
            }
        }
        std::printf("games over 12 rows in all settings: %ld\n", failures);
        return failures == 0 ? 0 : 1;
    }
    if (argc < 4) {
        return usage();
    }
    const GameSettings s{std::atoi(argv[1]), std::atoi(argv[2]), std::string(argv[3]) == "rep"};
    if (!IsValidSettings(s)) {
        return usage();
    }
    const long sample = argc >= 5 ? std::atol(argv[4]) : 0;
    const auto seed = static_cast<unsigned>(argc >= 6 ? std::atol(argv[5]) : 1);
    const Result r = play(s, hiddenRows(s, sample, seed));
    print(s, r);
    return r.overLimit == 0 ? 0 : 1;
}
