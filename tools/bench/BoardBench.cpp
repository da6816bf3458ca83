// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The costs of the board window as the player meets them, each with the repaint of the board
// image: one palette click, one checked row, a new game (F2) and the repaint of a continued
// twelve-row game. Runs on the offscreen platform.
#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

#include "board/UGlowny.h"
#include "core/BoardGeometry.h"
#include "core/GameFlow.h"
#include "dialogs/SkinControls.h"
#include "dialogs/UWarning.h"
#include "platform/qt/Sound.h"
#include "tests/support/TempFolder.h"

namespace {

class SilentSound : public SoundPlayer {
public:
    void play(std::string_view) override {}
};

// One main window with a game, shared by all benchmarks.
struct Board {
    // The games played here keep their settings and autosave in a scratch home, not the user's.
    TempFolder home;
    SilentSound sound;
    TFGlowny window{{sound,
                     {home / ".config", home / "Documents", home / ".local/state"},
                     [] { return 45'296'789u; },
                     [](int) {},
                     [] {}}};
    TFWarning warning;
    SkinControl* palette = nullptr;
    SkinControl* board = nullptr;

    Board() {
        window.show();
        QApplication::processEvents();
        palette = window.findChild<SkinControl*>("ImKulki");
        board = window.findChild<SkinControl*>("ImKolory");
    }
    static void press(QWidget* target, QPoint at) {
        QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    }
    void paletteClick(int colour) { press(palette, {82 + 30 * (colour - 1) + 14, 23}); }
    // A guess that is never right: the hidden row has no repeats, this one has all alike.
    void fillWrongRow() {
        for (int f = 1; f <= window.state().settings.fieldCount; ++f) {
            paletteClick(1);
        }
    }
};

Board& Shared() {
    static Board board;
    return board;
}

void BM_PaletteClick(benchmark::State& state) {
    Board& b = Shared();
    b.window.NewGameCommand();
    for (auto _ : state) {
        b.paletteClick(3);
        b.board->repaint();
        // On a full row go back to field 1 with a board click, as a player correcting it would.
        if (b.window.state().currentField == b.window.state().settings.fieldCount) {
            Board::press(b.board, QPoint(AttemptFieldLeft(6, 1) + 5, RowTop(1) + 5));
        }
    }
}
BENCHMARK(BM_PaletteClick)->Unit(benchmark::kMicrosecond);

void BM_CheckWrongRow(benchmark::State& state) {
    Board& b = Shared();
    b.window.NewGameCommand();
    for (auto _ : state) {
        state.PauseTiming();
        if (b.window.state().currentRow >= MaxAttemptRows - 1) {
            b.window.NewGameCommand();
        }
        b.fillWrongRow();
        state.ResumeTiming();
        CheckRow(b.window.state(), b.window);
        b.board->repaint();
    }
}
BENCHMARK(BM_CheckWrongRow)->Unit(benchmark::kMicrosecond);

void BM_NewGameF2(benchmark::State& state) {
    Board& b = Shared();
    for (auto _ : state) {
        b.window.NewGameCommand();
    }
}
BENCHMARK(BM_NewGameF2)->Unit(benchmark::kMicrosecond);

// A continued game of twelve rows: the pictures for its settings, every row repainted and
// scored, then the board shown.
void BM_ContinueTwelveRows(benchmark::State& state) {
    Board& b = Shared();
    b.window.NewGameCommand();
    GameState& game = b.window.state();
    ClearAttemptRows(game);
    for (int r = 1; r <= MaxAttemptRows; ++r) {
        AddAttemptRow(game);
        for (int f = 1; f <= game.settings.fieldCount; ++f) {
            game.row(r)[f].colour = 1 + (r + f) % game.settings.colourCount;
        }
    }
    for (auto _ : state) {
        b.window.LoadGameImages();
        RestoreBoard(game, b.window);
        b.window.RepaintNow();
    }
}
BENCHMARK(BM_ContinueTwelveRows)->Unit(benchmark::kMicrosecond);

void BM_RestoreTwelveRowsOnly(benchmark::State& state) {
    Board& b = Shared();
    GameState& game = b.window.state();
    for (auto _ : state) {
        RestoreBoard(game, b.window);
        b.window.RepaintNow();
    }
}
BENCHMARK(BM_RestoreTwelveRowsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
