// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board painter: the catalogue of embedded pictures, and the drawing operations that build
// the board in its picture. The board picture is the only record of what the board shows: every
// operation paints straight into it and nothing is redrawn from the game state.

#include <QImage>
#include <QRect>

#include <string>
#include <string_view>

#include "core/GameEffects.h"
#include "core/GameState.h"

inline constexpr QSize BoardPictureSize{640, 448};
inline constexpr QSize PalettePictureSize{281, 47};
inline constexpr QSize PegStripSize{280, 28};
inline constexpr int ExactMarkerCell = 9;        // small dark ball
inline constexpr int ColourOnlyMarkerCell = 10;  // small pale-yellow ball

namespace grafika {

// Catalogue names: "kolory<F>" is the board for F fields, "kulki<K>" the palette of K colours,
// "kulki<K>l" the same with the colour numbers on the balls.
std::string BoardPictureName(int fieldCount);
std::string PalettePictureName(int colourCount, bool numbered = false);

// Every picture here is sized in units (the sizes and places below); `scale` is the device
// pixels a unit, 1 or 2 (see PictureScaleFor): a picture of scale 2 has twice the pixels each
// way and its device pixel ratio set to 2, and is painted from the "@2x" pictures. Coordinates
// are units at either scale.
//
// Decodes the embedded JPEG `name` (at the scale of `bitmap`'s device pixel ratio) and paints
// it at (0, 0) onto `bitmap`, whose size and ratio the caller has set. False, leaving `bitmap`
// as it was, when the name is unknown or the data is not a picture.
bool LoadJpegResource(std::string_view name, QImage& bitmap);
// A 640 x 448 board for `fieldCount` fields (black where no picture exists for that number).
QImage LoadBoardImage(int fieldCount, int scale = 1);
// A 281 x 47 palette of `colourCount` colours (black where no picture exists); `numbered` puts
// each colour's number on its ball.
QImage LoadPaletteImage(int colourCount, bool numbered = false, int scale = 1);
// Both pictures for the settings in force; this also wipes everything drawn before.
void LoadGameImages(const GameSettings& settings, QImage& board, QImage& palette,
                    bool numbered = false, int scale = 1);
// The ten 28 x 28 cells: colours 1..8, then the exact and the colour-only marker; `numbered`
// ("kulki28l") shows the colour numbers on the balls, the markers being the same.
QImage LoadPegStrip(bool numbered = false, int scale = 1);
void FreePegStrip(QImage& pegStrip);

// Where things go on the board (see core/BoardGeometry.h for the numbers).
QRect AttemptFieldRect(int fieldCount, int field, int row);
QRect ScoringFieldRect(int position, int row);
QRect PegRect(int fieldCount, int field, int row);
QRect MarkerRect(int position, int row);
QRect HiddenRowPegRect(int position, int row);
// Cell `cell` (1..10) of the peg strip.
QRect PegCellRect(int cell);

// The drawing operations. Rows, fields, positions and cells count from 1; pieces that fall
// outside the board are clipped. Each returns the area of the board it changed (empty when it
// drew nothing), so the caller can repaint just that. Fields come at the board's scale; a peg
// strip of another scale than the board's is scaled smoothly.
//
// "pole" at all `fieldCount` fields of `row` on one side of the board.
QRect DrawEmptyFields(QImage& board, int fieldCount, int row, BoardSide side);
// "pole" at one attempt-side field.
QRect DrawField(QImage& board, int fieldCount, int field, int row);
// "polered" (the highlighted field) at one attempt-side field.
QRect DrawCursorField(QImage& board, int fieldCount, int field, int row);
// Peg strip cell `colour` at the peg place of an attempt-side field; a colour outside 1..8
// draws nothing.
QRect DrawPeg(QImage& board, const QImage& pegStrip, int fieldCount, int colour, int field,
              int row);
// DrawPeg for fields 1..fieldCount of attempt row `row` with their colours.
QRect DrawRowPegs(QImage& board, const QImage& pegStrip, const GameState& state, int row);
// Cell `cell` (ExactMarkerCell or ColourOnlyMarkerCell) at a marker place of the scoring side.
QRect DrawMarker(QImage& board, const QImage& pegStrip, int cell, int position, int row);
// `exact` dark markers from the left, then `colourOnly` pale ones.
QRect DrawMarkers(QImage& board, const QImage& pegStrip, int row, int exact, int colourOnly);
// Peg strip cell `colour` at the hidden-row place of a scoring-side position; a colour outside
// 1..8 draws nothing.
QRect DrawHiddenRowPeg(QImage& board, const QImage& pegStrip, int colour, int position, int row);
// The hidden row on the scoring side of the last row (y = 395).
QRect RevealHiddenRow(QImage& board, const QImage& pegStrip, const GameState& state);

}  // namespace grafika
