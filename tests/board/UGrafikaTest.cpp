// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board painter: which picture each board and palette comes from, and where every field,
// peg, marker and revealed peg lands, checked against the numbers of the board layout.
#include <QImage>

#include <gtest/gtest.h>

#include "board/UGrafika.h"
#include "core/GameEffects.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/Resources.h"
#include "tests/support/Pictures.h"

namespace {

QImage BlackBoard() {
    QImage board(640, 448, QImage::Format_RGB32);
    board.fill(Qt::black);
    return board;
}

// The part of `board` at (x, y) equals `expected` pixel for pixel, and the pixel just left of
// and above it is still the black it was before.
::testing::AssertionResult paintedAt(const QImage& board, int x, int y, const QImage& expected) {
    if (board.copy(x, y, expected.width(), expected.height()) != expected) {
        return ::testing::AssertionFailure() << "wrong picture at " << x << "," << y;
    }
    if (x > 0 && y > 0 && board.pixel(x - 1, y - 1) != qRgb(0, 0, 0)) {
        return ::testing::AssertionFailure() << "painted beyond the top left of " << x << "," << y;
    }
    return ::testing::AssertionSuccess();
}

class UGrafika : public ::testing::Test {
protected:
    QImage pegStrip = grafika::LoadPegStrip();
    QImage pole = EmbeddedPicture("pole");
    QImage polered = EmbeddedPicture("polered");

    QImage cell(int k) const { return pegStrip.copy(28 * (k - 1), 0, 28, 28); }
};

TEST_F(UGrafika, PicturesComeFromTheCatalogue) {
    for (int n = 4; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const QImage board = grafika::LoadBoardImage(n);
        EXPECT_EQ(board.size(), QSize(640, 448));
        EXPECT_TRUE(board == EmbeddedPicture("kolory" + std::to_string(n)));
        const QImage palette = grafika::LoadPaletteImage(n);
        EXPECT_EQ(palette.size(), QSize(281, 47));
        EXPECT_TRUE(palette == EmbeddedPicture("kulki" + std::to_string(n)));
        EXPECT_TRUE(grafika::LoadPaletteImage(n, true) ==
                    EmbeddedPicture("kulki" + std::to_string(n) + "l"));
    }
    // The board follows the number of fields and the palette the number of colours.
    QImage board;
    QImage palette;
    grafika::LoadGameImages(GameSettings{5, 7, false}, board, palette);
    EXPECT_TRUE(board == EmbeddedPicture("kolory5"));
    EXPECT_TRUE(palette == EmbeddedPicture("kulki7"));
    EXPECT_EQ(pegStrip.size(), QSize(280, 28));
    EXPECT_TRUE(pegStrip == EmbeddedPicture("KULKI28"));  // names are looked up in any case
    // With the colour numbers on the balls.
    grafika::LoadGameImages(GameSettings{5, 7, false}, board, palette, true);
    EXPECT_TRUE(board == EmbeddedPicture("kolory5"));
    EXPECT_TRUE(palette == EmbeddedPicture("kulki7l"));
    EXPECT_TRUE(grafika::LoadPegStrip(true) == EmbeddedPicture("kulki28l"));
}

TEST_F(UGrafika, UnknownPictureLeavesTheBitmapAlone) {
    QImage bitmap(32, 32, QImage::Format_RGB32);
    bitmap.fill(Qt::green);
    const QImage before = bitmap;
    EXPECT_FALSE(grafika::LoadJpegResource("kolory9", bitmap));
    EXPECT_TRUE(bitmap == before);
    EXPECT_TRUE(grafika::LoadJpegResource("POLE", bitmap));
    EXPECT_TRUE(bitmap == pole);
    // A board for a number of fields the game has no picture for is plain black, not garbage.
    const QImage board = grafika::LoadBoardImage(9);
    EXPECT_EQ(board.size(), QSize(640, 448));
    EXPECT_EQ(board.pixel(320, 200), qRgb(0, 0, 0));
}

TEST_F(UGrafika, AttemptFieldsAreRightAligned) {
    struct Case {
        int fieldCount;
        int firstFieldX;
    };
    const Case cases[] = {{4, 160}, {5, 126}, {6, 92}, {7, 58}, {8, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldCount);
        for (const int row : {1, 12}) {
            QImage board = BlackBoard();
            grafika::DrawEmptyFields(board, c.fieldCount, row, AttemptSide);
            const int y = row == 1 ? 19 : 393;
            for (int f = 1; f <= c.fieldCount; ++f) {
                EXPECT_TRUE(paintedAt(board, c.firstFieldX + 34 * (f - 1), y, pole))
                    << "field " << f;
            }
            // Nothing left of field 1, and field F always ends at 294.
            EXPECT_EQ(board.pixel(c.firstFieldX - 3, y + 10), qRgb(0, 0, 0));
            EXPECT_EQ(board.pixel(295, y + 10), qRgb(0, 0, 0));
        }
    }
}

TEST_F(UGrafika, ScoringFieldsAreLeftAlignedFrom345) {
    for (const int fieldCount : {4, 8}) {
        SCOPED_TRACE(fieldCount);
        QImage board = BlackBoard();
        grafika::DrawEmptyFields(board, fieldCount, 3, ScoringSide);
        for (int k = 1; k <= fieldCount; ++k) {
            EXPECT_TRUE(paintedAt(board, 345 + 34 * (k - 1), 87, pole)) << "position " << k;
        }
        EXPECT_EQ(board.pixel(345 + 34 * fieldCount + 1, 100), qRgb(0, 0, 0));
    }
}

TEST_F(UGrafika, FieldsPegsAndTheCursor) {
    QImage board = BlackBoard();
    grafika::DrawField(board, 6, 2, 4);  // 6 fields: field 2 at x = 126, row 4 at y = 121
    EXPECT_TRUE(paintedAt(board, 126, 121, pole));
    grafika::DrawCursorField(board, 6, 3, 4);
    EXPECT_TRUE(paintedAt(board, 160, 121, polered));
    for (int colour = 1; colour <= 8; ++colour) {
        SCOPED_TRACE(colour);
        grafika::DrawPeg(board, pegStrip, 6, colour, 2, 4);
        EXPECT_TRUE(board.copy(128, 123, 28, 28) == cell(colour));  // 2 px into the field
        // The field's rim around the peg is still the field picture.
        EXPECT_EQ(board.pixel(126, 121), pole.pixel(0, 0));
        EXPECT_EQ(board.pixel(157, 152), pole.pixel(31, 31));
    }
    // Colour 0 (empty) and -1 draw nothing.
    grafika::DrawField(board, 6, 2, 4);
    const QImage before = board;
    EXPECT_TRUE(grafika::DrawPeg(board, pegStrip, 6, 0, 2, 4).isEmpty());
    EXPECT_TRUE(grafika::DrawPeg(board, pegStrip, 6, -1, 2, 4).isEmpty());
    EXPECT_TRUE(grafika::DrawPeg(board, pegStrip, 6, 9, 2, 4).isEmpty());
    EXPECT_TRUE(board == before);
}

TEST_F(UGrafika, RowPegsFollowTheRowsColours) {
    GameState state;
    state.settings = {5, 8, true};
    AddAttemptRow(state);
    AddAttemptRow(state);
    const int colours[] = {3, 0, 8, 1, 1};
    for (int f = 1; f <= 5; ++f) {
        state.row(2)[f].colour = colours[f - 1];
    }
    state.row(2)[6].colour = 4;  // beyond the fields in play: never drawn
    QImage board = BlackBoard();
    grafika::DrawRowPegs(board, pegStrip, state, 2);
    for (int f = 1; f <= 5; ++f) {
        const QImage at = board.copy(128 + 34 * (f - 1), 55, 28, 28);
        if (colours[f - 1] == 0) {
            EXPECT_EQ(at.pixel(14, 14), qRgb(0, 0, 0));
        } else {
            EXPECT_TRUE(at == cell(colours[f - 1])) << "field " << f;
        }
    }
    EXPECT_EQ(board.pixel(300, 60), qRgb(0, 0, 0));
}

TEST_F(UGrafika, MarkersDarkFirstThenPale) {
    struct Case {
        int exact;
        int colourOnly;
    };
    const Case cases[] = {{0, 0}, {2, 1}, {0, 3}, {8, 0}, {3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exact << "+" << c.colourOnly);
        QImage board = BlackBoard();
        grafika::DrawMarkers(board, pegStrip, 5, c.exact, c.colourOnly);
        for (int k = 1; k <= 8; ++k) {
            const QImage at = board.copy(346 + 34 * (k - 1), 157, 28, 28);
            if (k <= c.exact) {
                EXPECT_TRUE(at == cell(9)) << "position " << k << " dark";
            } else if (k <= c.exact + c.colourOnly) {
                EXPECT_TRUE(at == cell(10)) << "position " << k << " pale";
            } else {
                EXPECT_EQ(at.pixel(14, 14), qRgb(0, 0, 0)) << "position " << k << " empty";
            }
        }
    }
}

TEST_F(UGrafika, HiddenRowIsRevealedInRowTwelveOfTheScoringSide) {
    GameState state;
    state.settings = {4, 6, false};
    const int hidden[] = {3, 1, 4, 6};
    for (int k = 1; k <= 4; ++k) {
        state.hiddenRow[k].colour = hidden[k - 1];
    }
    QImage board = BlackBoard();
    grafika::DrawEmptyFields(board, 4, 12, ScoringSide);
    grafika::RevealHiddenRow(board, pegStrip, state);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(board.copy(347 + 34 * (k - 1), 395, 28, 28) == cell(hidden[k - 1]))
            << "position " << k;
        EXPECT_EQ(board.pixel(345 + 34 * (k - 1), 393), pole.pixel(0, 0));
    }
}

TEST_F(UGrafika, PiecesOffTheBoardAreClipped) {
    QImage board = BlackBoard();
    EXPECT_FALSE(
        grafika::DrawEmptyFields(board, 8, 13, AttemptSide).isEmpty());  // partly on the board
    EXPECT_TRUE(grafika::DrawField(board, 8, 1, 20).isEmpty());          // wholly off it
    EXPECT_TRUE(grafika::DrawMarker(board, pegStrip, 9, 1, -3).isEmpty());
    EXPECT_EQ(board.size(), QSize(640, 448));
}

// On a screen of two device pixels a unit everything is made from the @2x pictures at twice the
// pixels, while places stay in units: each piece lands at twice its place, pixel for pixel.
TEST_F(UGrafika, At2xEachPieceComesFromThe2xPicturesAtTwiceItsPlace) {
    QImage board = grafika::LoadBoardImage(6, 2);
    ASSERT_EQ(board.size(), QSize(1280, 896));
    EXPECT_EQ(board.devicePixelRatio(), 2.0);
    EXPECT_TRUE(board == DecodeEmbeddedPicture("kolory6", 2));
    const QImage strip = grafika::LoadPegStrip(true, 2);
    EXPECT_TRUE(strip == DecodeEmbeddedPicture("kulki28l", 2));
    EXPECT_TRUE(grafika::LoadPaletteImage(5, false, 2) == DecodeEmbeddedPicture("kulki5", 2));
    auto cell2x = [&](int k) { return strip.copy(56 * (k - 1), 0, 56, 56); };

    struct Case {
        const char* what;
        QRect changed;  // as the operation returns it, in units
        QRect place;    // where the piece belongs, in units
        QImage picture;
    };
    const Case cases[] = {
        {"field", grafika::DrawField(board, 6, 3, 5), grafika::AttemptFieldRect(6, 3, 5),
         DecodeEmbeddedPicture("pole", 2)},
        {"cursor in row 12", grafika::DrawCursorField(board, 6, 2, 12),
         grafika::AttemptFieldRect(6, 2, 12), DecodeEmbeddedPicture("polered", 2)},
        {"peg", grafika::DrawPeg(board, strip, 6, 7, 4, 1), grafika::PegRect(6, 4, 1), cell2x(7)},
        {"pale marker", grafika::DrawMarker(board, strip, ColourOnlyMarkerCell, 3, 2),
         grafika::MarkerRect(3, 2), cell2x(ColourOnlyMarkerCell)},
        {"hidden-row peg", grafika::DrawHiddenRowPeg(board, strip, 8, 6, 12),
         grafika::HiddenRowPegRect(6, 12), cell2x(8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.changed, c.place);
        const QRect pixels(c.place.topLeft() * 2, c.place.size() * 2);
        EXPECT_TRUE(board.copy(pixels) == c.picture);
    }
    // Nothing is painted just outside the peg's place.
    EXPECT_EQ(board.pixel(grafika::PegRect(6, 4, 1).topLeft() * 2 - QPoint(1, 1)),
              DecodeEmbeddedPicture("kolory6", 2)
                  .pixel(grafika::PegRect(6, 4, 1).topLeft() * 2 - QPoint(1, 1)));
}

}  // namespace
