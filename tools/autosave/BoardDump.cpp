// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the game in a board file, plain or encrypted, for scripts that check what the game
// wrote: "<fields> <colours> <repeats 0|1>", the hidden row, then one line per attempt row, each
// row as the eight digits of its slots. Exit status 1 when the file does not load as "Kontynuacja
// gry" would load it, 2 for a wrong command line.
#include <cstdio>

#include "persistence/UZapis.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: glow_board_dump FILE\n", stderr);
        return 2;
    }
    GameState game;
    if (!LoadGame(argv[1], game)) {
        return 1;
    }
    std::printf("%d %d %d\n", static_cast<int>(game.settings.fieldCount),
                static_cast<int>(game.settings.colourCount), game.settings.repeatsAllowed ? 1 : 0);
    std::printf("%s\n", RowToText(game.hiddenRow).c_str());
    for (const PegRow& row : game.plansza) {
        std::printf("%s\n", RowToText(row).c_str());
    }
    return 0;
}
