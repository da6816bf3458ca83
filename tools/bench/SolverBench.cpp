// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's cost: one suggestion on the biggest board after one and after two checked rows
// (each row the hint before it), and on the default board after one; and the count of what is
// still possible at its slowest: the biggest board after one row that leaves the most rows.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "core/Solver.h"
#include "core/UProcedury.h"

namespace {

PegRow RowOf(std::string_view colours) {
    PegRow row;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        row[static_cast<int>(i) + 1].colour = colours[i] - '0';
    }
    return row;
}

// The first `rows` rows of a hint-only game against `hidden`, scored by the game's rules.
std::vector<ScoredRow> HintGame(const GameSettings& settings, std::string_view hidden, int rows) {
    GameState game;
    game.settings = settings;
    game.hiddenRow = RowOf(hidden);
    std::vector<ScoredRow> checked;
    for (int k = 0; k < rows; ++k) {
        game.plansza.push_back(SuggestGuess(settings, checked));
        const int exact = CountExactMatches(game, game.rowCount());
        const int colourOnly = CountColourOnlyMatches(game, game.rowCount());
        checked.push_back({game.plansza.back(), exact, colourOnly});
    }
    return checked;
}

void Suggest(benchmark::State& state, const GameSettings& settings, std::string_view hidden,
             int rows) {
    const std::vector<ScoredRow> checked = HintGame(settings, hidden, rows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SuggestGuess(settings, checked));
    }
}

void BM_Suggest8x8AfterOneRow(benchmark::State& state) {
    Suggest(state, {8, 8, true}, "56781234", 1);
}
BENCHMARK(BM_Suggest8x8AfterOneRow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Suggest8x8AfterTwoRows(benchmark::State& state) {
    Suggest(state, {8, 8, true}, "56781234", 2);
}
BENCHMARK(BM_Suggest8x8AfterTwoRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SuggestDefaultAfterOneRow(benchmark::State& state) {
    Suggest(state, {6, 6, false}, "361524", 1);
}
BENCHMARK(BM_SuggestDefaultAfterOneRow)->Unit(benchmark::kMillisecond)->UseRealTime();

// Of the first rows 11111111, 11111112, 11112222, 11122234, 11223344, 11223456 and 12345678
// with every outcome, this one leaves the most rows to count (6 588 344: one dark marker for a
// row of one colour).
void BM_PossibleRows8x8AfterOneRow(benchmark::State& state) {
    const std::vector<ScoredRow> checked = {{RowOf("11111111"), 1, 0}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountPossibleRows({8, 8, true}, checked));
    }
}
BENCHMARK(BM_PossibleRows8x8AfterOneRow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
