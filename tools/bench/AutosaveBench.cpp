// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the autosave on the biggest board (eight fields, eight colours, twelve rows), as
// p50, p99 and the worst of many runs:
//  - the whole write, state to file on disk: the encrypted board file built, written to a
//    temporary file, fsync'd and renamed over the autosave (what the writer thread does, plus
//    the building of the bytes);
//  - what a click pays on the user-interface thread: Autosave::save, which builds the bytes
//    and hands them to the writer thread.
// Usage: autosave_bench [runs] [folder]   (default 500 runs in a temporary folder; give a
// folder on the disk that holds the state folder to measure that disk)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "persistence/Autosave.h"
#include "persistence/UZapis.h"
#include "platform/Files.h"
#include "platform/Time.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// A twelve-row game whose row being filled differs from run to run, so no save is skipped.
GameState BiggestGame(int run) {
    GameState game;
    game.settings = {8, 8, true};
    for (int slot = 1; slot <= SlotsPerRow; ++slot) {
        game.hiddenRow[slot].colour = 1 + (slot * 3) % 8;
    }
    game.plansza.resize(MaxAttemptRows);
    for (int r = 1; r <= MaxAttemptRows; ++r) {
        for (int slot = 1; slot <= SlotsPerRow; ++slot) {
            game.row(r)[slot].colour = 1 + (r + slot + (r == MaxAttemptRows ? run : 0)) % 8;
        }
    }
    game.currentRow = MaxAttemptRows;
    game.inProgress = true;
    return game;
}

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms[std::min(ms.size() - 1,
                           static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
    };
    std::printf("%-44s p50 %8.3f ms   p99 %8.3f ms   worst %8.3f ms   (%zu runs)\n", what, at(0.50),
                at(0.99), ms.back(), ms.size());
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    TempFolder scratch;
    const std::string folder = argc > 2 ? argv[2] : scratch.path();

    std::vector<double> whole;
    const std::string path = folder + "/Przerwana-bench.txv";
    for (int run = 0; run < runs; ++run) {
        const GameState game = BiggestGame(run);
        const Clock::time_point start = Clock::now();
        const std::string bytes = EncryptedGameBytes(game, LocalTimeOfDayText());
        if (bytes.empty() || !WriteFileAtomically(path, bytes)) {
            std::fprintf(stderr, "the write failed in %s\n", folder.c_str());
            return 1;
        }
        whole.push_back(Since(start));
    }
    std::remove(path.c_str());
    Report("state to file on disk (fsync, rename)", whole);

    std::vector<double> handOver;
    {
        Autosave autosave(
            UserFolders{scratch / "config", scratch / "Documents", scratch / "state"});
        for (int run = 0; run < runs; ++run) {
            const GameState game = BiggestGame(run);
            const Clock::time_point start = Clock::now();
            autosave.save(game);
            handOver.push_back(Since(start));
        }
        autosave.flush();
    }
    Report("on the user-interface thread (Autosave::save)", handOver);
    return 0;
}
