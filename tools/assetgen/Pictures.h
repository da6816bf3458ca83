// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture of the game, painted at its exact size and in the geometry the program draws
// and hit-tests at.

#include <QImage>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace assetgen {

struct Picture {
    QString name;  // resource name, upper case (e.g. "KOLORY6")
    QImage image;
};

// All embedded pictures, in catalogue order: board, palettes, peg strip, fields, message box,
// the window pictures, then the numbered palettes and peg strip. At `scale` 2 each is drawn
// anew with scale x scale pixels a unit (its device pixel ratio set to scale), the same
// composition at the same places; scale 1 gives the pictures the program's geometry names.
std::vector<Picture> MakePictures(int scale);

// The picture called name from a list made by makePictures (a null image when absent).
QImage FindPicture(const std::vector<Picture>& pictures, const QString& name);

// A game as the board shows it: colours are 1..8, 0 an empty field.
struct GameView {
    int fieldCount = 6;
    int colourCount = 6;
    std::vector<int> hidden;                // fieldCount colours
    std::vector<std::vector<int>> checked;  // scored rows, first attempt first
    std::vector<int> current;               // the row being filled; empty when none
    int cursor = 0;                         // highlighted field of the current row, 0 none
    bool revealed = false;                  // a lost game: the hidden row on row 12
    bool numbered = false;                  // the pegs show their colour numbers
};

// A plausible game of the given shape, the same for the same seed.
GameView RandomGameView(int fieldCount, int colourCount, int checkedRows, bool lost,
                        std::uint32_t seed);

// Dark (exact) and pale (colour-only) marker counts of an attempt: exact matches first, then
// each remaining attempt colour paired with the first unpaired equal hidden colour.
std::pair<int, int> ScoreRow(const std::vector<int>& hidden, const std::vector<int>& attempt);

// The main window as a player sees it during a game: the skin with the board, the palette and
// the check button at their places, fields, pegs and markers drawn at the program's
// coordinates. The pictures may be of any one scale (their device pixel ratio); the result is
// at that scale.
QImage ComposeGame(const std::vector<Picture>& pictures, const GameView& view);

}  // namespace assetgen
