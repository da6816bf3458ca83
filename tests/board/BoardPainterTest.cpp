// The board painter: which picture each board and palette comes from, and where every field,
// peg, marker and revealed peg lands, checked against the numbers of the board layout.
#include <QImage>

#include <gtest/gtest.h>

#include "board/UGrafika.h"
#include "core/GameEffects.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/Resources.h"

namespace {

QImage picture(const std::string& name) {
    const auto bytes = ResourceBytes(name);
    return bytes ? DecodeJpeg(*bytes) : QImage();
}

QImage blackBoard() {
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

class BoardPainterTest : public ::testing::Test {
protected:
    QImage pegStrip = LoadPegStrip();
    QImage pole = picture("pole");
    QImage polered = picture("polered");

    QImage cell(int k) const { return pegStrip.copy(28 * (k - 1), 0, 28, 28); }
};

TEST_F(BoardPainterTest, PicturesComeFromTheCatalogue) {
    for (int n = 4; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const QImage board = LoadBoardImage(n);
        EXPECT_EQ(board.size(), QSize(640, 448));
        EXPECT_TRUE(board == picture("kolory" + std::to_string(n)));
        const QImage palette = LoadPaletteImage(n);
        EXPECT_EQ(palette.size(), QSize(281, 47));
        EXPECT_TRUE(palette == picture("kulki" + std::to_string(n)));
        EXPECT_TRUE(LoadPaletteImage(n, true) == picture("kulki" + std::to_string(n) + "l"));
    }
    // The board follows the number of fields and the palette the number of colours.
    QImage board;
    QImage palette;
    LoadGameImages(GameSettings{5, 7, false}, board, palette);
    EXPECT_TRUE(board == picture("kolory5"));
    EXPECT_TRUE(palette == picture("kulki7"));
    EXPECT_EQ(pegStrip.size(), QSize(280, 28));
    EXPECT_TRUE(pegStrip == picture("KULKI28"));  // names are looked up in any case
    // With the colour numbers on the balls.
    LoadGameImages(GameSettings{5, 7, false}, board, palette, true);
    EXPECT_TRUE(board == picture("kolory5"));
    EXPECT_TRUE(palette == picture("kulki7l"));
    EXPECT_TRUE(LoadPegStrip(true) == picture("kulki28l"));
}

TEST_F(BoardPainterTest, UnknownPictureLeavesTheBitmapAlone) {
    QImage bitmap(32, 32, QImage::Format_RGB32);
    bitmap.fill(Qt::green);
    const QImage before = bitmap;
    EXPECT_FALSE(LoadJpegResource("kolory9", bitmap));
    EXPECT_TRUE(bitmap == before);
    EXPECT_TRUE(LoadJpegResource("POLE", bitmap));
    EXPECT_TRUE(bitmap == pole);
    // A board for a number of fields the game has no picture for is plain black, not garbage.
    const QImage board = LoadBoardImage(9);
    EXPECT_EQ(board.size(), QSize(640, 448));
    EXPECT_EQ(board.pixel(320, 200), qRgb(0, 0, 0));
}

TEST_F(BoardPainterTest, AttemptFieldsAreRightAligned) {
    struct Case {
        int fieldCount;
        int firstFieldX;
    };
    const Case cases[] = {{4, 160}, {5, 126}, {6, 92}, {7, 58}, {8, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fieldCount);
        for (const int row : {1, 12}) {
            QImage board = blackBoard();
            DrawEmptyFields(board, c.fieldCount, row, AttemptSide);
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

TEST_F(BoardPainterTest, ScoringFieldsAreLeftAlignedFrom345) {
    for (const int fieldCount : {4, 8}) {
        SCOPED_TRACE(fieldCount);
        QImage board = blackBoard();
        DrawEmptyFields(board, fieldCount, 3, ScoringSide);
        for (int k = 1; k <= fieldCount; ++k) {
            EXPECT_TRUE(paintedAt(board, 345 + 34 * (k - 1), 87, pole)) << "position " << k;
        }
        EXPECT_EQ(board.pixel(345 + 34 * fieldCount + 1, 100), qRgb(0, 0, 0));
    }
}

TEST_F(BoardPainterTest, FieldsPegsAndTheCursor) {
    QImage board = blackBoard();
    DrawField(board, 6, 2, 4);  // 6 fields: field 2 at x = 126, row 4 at y = 121
    EXPECT_TRUE(paintedAt(board, 126, 121, pole));
    DrawCursorField(board, 6, 3, 4);
    EXPECT_TRUE(paintedAt(board, 160, 121, polered));
    for (int colour = 1; colour <= 8; ++colour) {
        SCOPED_TRACE(colour);
        DrawPeg(board, pegStrip, 6, colour, 2, 4);
        EXPECT_TRUE(board.copy(128, 123, 28, 28) == cell(colour));  // 2 px into the field
        // The field's rim around the peg is still the field picture.
        EXPECT_EQ(board.pixel(126, 121), pole.pixel(0, 0));
        EXPECT_EQ(board.pixel(157, 152), pole.pixel(31, 31));
    }
    // Colour 0 (empty) and -1 draw nothing.
    DrawField(board, 6, 2, 4);
    const QImage before = board;
    EXPECT_TRUE(DrawPeg(board, pegStrip, 6, 0, 2, 4).isEmpty());
    EXPECT_TRUE(DrawPeg(board, pegStrip, 6, -1, 2, 4).isEmpty());
    EXPECT_TRUE(DrawPeg(board, pegStrip, 6, 9, 2, 4).isEmpty());
    EXPECT_TRUE(board == before);
}

TEST_F(BoardPainterTest, RowPegsFollowTheRowsColours) {
    GameState state;
    state.settings = {5, 8, true};
    AddAttemptRow(state);
    AddAttemptRow(state);
    const int colours[] = {3, 0, 8, 1, 1};
    for (int f = 1; f <= 5; ++f) {
        state.row(2)[f].colour = colours[f - 1];
    }
    state.row(2)[6].colour = 4;  // beyond the fields in play: never drawn
    QImage board = blackBoard();
    DrawRowPegs(board, pegStrip, state, 2);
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

TEST_F(BoardPainterTest, MarkersDarkFirstThenPale) {
    struct Case {
        int exact;
        int colourOnly;
    };
    const Case cases[] = {{0, 0}, {2, 1}, {0, 3}, {8, 0}, {3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exact << "+" << c.colourOnly);
        QImage board = blackBoard();
        DrawMarkers(board, pegStrip, 5, c.exact, c.colourOnly);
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

TEST_F(BoardPainterTest, HiddenRowIsRevealedInRowTwelveOfTheScoringSide) {
    GameState state;
    state.settings = {4, 6, false};
    const int hidden[] = {3, 1, 4, 6};
    for (int k = 1; k <= 4; ++k) {
        state.hiddenRow[k].colour = hidden[k - 1];
    }
    QImage board = blackBoard();
    DrawEmptyFields(board, 4, 12, ScoringSide);
    RevealHiddenRow(board, pegStrip, state);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(board.copy(347 + 34 * (k - 1), 395, 28, 28) == cell(hidden[k - 1]))
            << "position " << k;
        EXPECT_EQ(board.pixel(345 + 34 * (k - 1), 393), pole.pixel(0, 0));
    }
}

TEST_F(BoardPainterTest, PiecesOffTheBoardAreClipped) {
    QImage board = blackBoard();
    EXPECT_FALSE(DrawEmptyFields(board, 8, 13, AttemptSide).isEmpty());  // partly on the board
    EXPECT_TRUE(DrawField(board, 8, 1, 20).isEmpty());                   // wholly off it
    EXPECT_TRUE(DrawMarker(board, pegStrip, 9, 1, -3).isEmpty());
    EXPECT_EQ(board.size(), QSize(640, 448));
}

TEST(Jpeg, DecodesOrRefusesWithoutEndingTheProgram) {
    const auto bytes = ResourceBytes("kolory6");
    ASSERT_TRUE(bytes);
    const QImage good = DecodeJpeg(*bytes);
    ASSERT_FALSE(good.isNull());
    EXPECT_EQ(good.format(), QImage::Format_RGB32);
    // The same pixels as Qt's own decoder.
    QImage qt;
    if (qt.loadFromData(*bytes, "JPG")) {
        EXPECT_TRUE(good == qt.convertToFormat(QImage::Format_RGB32));
    }

    QByteArray corrupt = *bytes;
    for (qsizetype i = 2; i < 200 && i < corrupt.size(); ++i) {
        corrupt[i] = static_cast<char>(0x5a);  // the headers are gone
    }
    const QByteArray cases[] = {
        QByteArray(),   QByteArray("not a picture at all"), corrupt,
        bytes->left(2), QByteArray("\xff\xd8\xff", 3),
    };
    for (const QByteArray& data : cases) {
        EXPECT_TRUE(DecodeJpeg(data).isNull()) << data.size() << " bytes";
    }
    // A picture cut short still decodes to its full size (the missing part is filled in).
    const QImage truncated = DecodeJpeg(bytes->left(bytes->size() / 2));
    EXPECT_EQ(truncated.size(), good.size());
}

TEST(Resources, LookedUpWithoutRegardToCase) {
    EXPECT_EQ(ResourceBytes("KULKI28"), ResourceBytes("kulki28"));
    EXPECT_EQ(ResourceBytes("Losowanie"), ResourceBytes("losowanie"));
    EXPECT_FALSE(ResourceBytes("kulki9"));
    EXPECT_FALSE(ResourceBytes(""));
    EXPECT_EQ(ResourcePath("OknoWarning"), QStringLiteral(":/glow/oknowarning"));
}

}  // namespace
