// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/UGrafika.h"

#include <QPainter>

#include <cstring>

#include "core/BoardGeometry.h"
#include "core/GameEffects.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/Resources.h"

namespace {

constexpr QSize FieldPictureSize{FieldSize, FieldSize};

// Any device pixel ratio above 1.0 counts as scale 2, so 1.25 and 3.0 both give 2; only scales 1
// and 2 exist for the pictures.
int ScaleOf(const QImage& picture) {
    return picture.devicePixelRatio() > 1.0 ? 2 : 1;
}

// The picture's rectangle in units.
QRect UnitRect(const QImage& picture) {
    // Units are pixels divided by the scale, with integer division: a 200x100 pixel picture at
    // scale 2 is 100x50 units.
    const int scale = ScaleOf(picture);
    return {0, 0, picture.width() / scale, picture.height() / scale};
}

// The picture starts black, so any area a loaded resource does not cover, or all of it when
// loading fails, stays black.
QImage BlankPicture(QSize size, int scale) {
    QImage picture(size * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::black);
    return picture;
}

// The two field pictures are tiny and drawn at every click: decoded once a scale, on first use.
const QImage& FieldPicture(bool highlighted, int scale) {
    // The field is filled white before loading, so a resource that fails to decode leaves a plain
    // white field instead of a black one.
    auto decode = [](const char* name, int at) {
        QImage picture = BlankPicture(FieldPictureSize, at);
        picture.fill(Qt::white);
        grafika::LoadJpegResource(name, picture);
        return picture;
    };
    // These statics are decoded once, on the first call. Every scale other than 1 uses the 2x
    // pair, which is decoded only when such a scale is first asked for.
    static const QImage pole = decode("pole", 1);
    static const QImage polered = decode("polered", 1);
    if (scale == 1) {
        return highlighted ? polered : pole;
    }
    static const QImage pole2x = decode("pole", 2);
    static const QImage polered2x = decode("polered", 2);
    return highlighted ? polered2x : pole2x;
}

// A plain rectangle copy (no blending; no scaling between pictures of one scale), clipped to
// both pictures; `at` and `from` in units. Returns the area of `target` that changed, in units.
QRect CopyRect(QImage& target, QPoint at, const QImage& source, const QRect& from) {
    // Clipped first to the target, then to the source moved into target coordinates. Example: at
    // (10,10) and from (5,0,20,20) give a shift of (-5,-10), so target point (10,10) reads source
    // point (5,0).
    QRect area = QRect(at, from.size()).intersected(UnitRect(target));
    const QPoint shift = from.topLeft() - at;
    area = area.intersected(UnitRect(source).translated(-shift));
    if (area.isEmpty()) {
        return {};
    }
    const int scale = ScaleOf(target);
    // Fast path: with the same scale and 4-byte RGB32 pixels on both sides, each pixel line is one
    // memcpy. Example: an area 20 units wide at scale 2 is 40 pixels, which is 160 bytes a line.
    if (scale == ScaleOf(source) && target.format() == QImage::Format_RGB32 &&
        source.format() == QImage::Format_RGB32) {
        const QRect pixels(area.topLeft() * scale, area.size() * scale);
        const QPoint pixelShift = shift * scale;
        const auto bytes = static_cast<std::size_t>(pixels.width()) * 4;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const uchar* from_line =
                source.constScanLine(y + pixelShift.y()) +
                static_cast<std::ptrdiff_t>(pixels.left() + pixelShift.x()) * 4;
            uchar* to_line = target.scanLine(y) + static_cast<std::ptrdiff_t>(pixels.left()) * 4;
            std::memcpy(to_line, from_line, bytes);
        }
    } else {
        // The painter works in units on both pictures: a source of another scale is resampled.
        const int sourceScale = ScaleOf(source);
        const QRect sourceArea = area.translated(shift);
        QPainter painter(&target);
        // The source pixels replace the target's instead of blending with them, which matches what
        // the memcpy path does.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Smoothing is used only when the scales differ, so a same-scale copy between other
        // formats stays pixel-exact.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, sourceScale != scale);
        painter.drawImage(
            QRectF(area), source,
            QRectF(sourceArea.topLeft() * sourceScale, sourceArea.size() * sourceScale));
    }
    // The result is in units and already clipped; it is empty when nothing overlapped, so callers
    // can unite results with |=.
    return area;
}

// Any colour outside 1..MaxColourCount draws nothing: DrawPeg and DrawHiddenRowPeg return an empty
// rectangle for it.
bool IsPegColour(int colour) {
    return colour >= 1 && colour <= MaxColourCount;
}

}  // namespace

namespace grafika {

// Example: 5 fields give "kolory5".
std::string BoardPictureName(int fieldCount) {
    return "kolory" + std::to_string(fieldCount);
}

std::string PalettePictureName(int colourCount, bool numbered) {
    // The numbered variant adds an "l": 8 colours, numbered, give "kulki8l".
    return "kulki" + std::to_string(colourCount) + (numbered ? "l" : "");
}

bool LoadJpegResource(std::string_view name, QImage& bitmap) {
    // The picture is decoded at the bitmap's own scale. When decoding fails, the bitmap keeps its
    // blank fill and the call returns false.
    const QImage picture = DecodeEmbeddedPicture(name, ScaleOf(bitmap));
    if (picture.isNull()) {
        return false;
    }
    // The bitmap is replaced outright only when size, scale and format all match. Otherwise the
    // picture is copied in clipped, and the bitmap keeps its own size, format and background.
    if (picture.size() == bitmap.size() && ScaleOf(picture) == ScaleOf(bitmap) &&
        bitmap.format() == QImage::Format_RGB32) {
        bitmap = picture;  // shares the decoded pixels instead of copying them
    } else {
        CopyRect(bitmap, QPoint(0, 0), picture, UnitRect(picture));
    }
    return true;
}

QImage LoadBoardImage(int fieldCount, int scale) {
    QImage board = BlankPicture(BoardPictureSize, scale);
    // The load result is ignored: a board picture that fails to load stays black.
    LoadJpegResource(BoardPictureName(fieldCount), board);
    return board;
}

QImage LoadPaletteImage(int colourCount, bool numbered, int scale) {
    QImage palette = BlankPicture(PalettePictureSize, scale);
    LoadJpegResource(PalettePictureName(colourCount, numbered), palette);
    return palette;
}

void LoadGameImages(const GameSettings& settings, QImage& board, QImage& palette, bool numbered,
                    int scale) {
    board = LoadBoardImage(settings.fieldCount, scale);
    palette = LoadPaletteImage(settings.colourCount, numbered, scale);
}

QImage LoadPegStrip(bool numbered, int scale) {
    QImage strip = BlankPicture(PegStripSize, scale);
    // Filled white so that strip cells the picture does not cover show white rather than black.
    strip.fill(Qt::white);
    LoadJpegResource(numbered ? "kulki28l" : "kulki28", strip);
    return strip;
}

void FreePegStrip(QImage& pegStrip) {
    // Assigning a null image releases the strip's pixels.
    pegStrip = QImage();
}

QRect AttemptFieldRect(int fieldCount, int field, int row) {
    return {AttemptFieldLeft(fieldCount, field), RowTop(row), FieldSize, FieldSize};
}

QRect ScoringFieldRect(int position, int row) {
    return {ScoringFieldLeft(position), RowTop(row), FieldSize, FieldSize};
}

QRect PegRect(int fieldCount, int field, int row) {
    return {PegLeft(fieldCount, field), PegTop(row), PegSize, PegSize};
}

QRect MarkerRect(int position, int row) {
    return {MarkerLeft(position), PegTop(row), PegSize, PegSize};
}

QRect HiddenRowPegRect(int position, int row) {
    return {RevealedPegLeft(position), PegTop(row), PegSize, PegSize};
}

QRect PegCellRect(int cell) {
    // Cells are numbered from 1 along the top of the strip: cell 1 starts at x 0, cell 3 at 2 *
    // PegSize. Colours, ExactMarkerCell and ColourOnlyMarkerCell all index this strip.
    return {PegSize * (cell - 1), 0, PegSize, PegSize};
}

QRect DrawEmptyFields(QImage& board, int fieldCount, int row, BoardSide side) {
    const QImage& pole = FieldPicture(false, ScaleOf(board));
    QRect changed;
    for (int k = 1; k <= fieldCount; ++k) {
        const QRect place =
            side == AttemptSide ? AttemptFieldRect(fieldCount, k, row) : ScoringFieldRect(k, row);
        // A QRect united with an empty rectangle is the other rectangle, so the result grows to
        // cover every field drawn.
        changed |= CopyRect(board, place.topLeft(), pole, UnitRect(pole));
    }
    return changed;
}

QRect DrawField(QImage& board, int fieldCount, int field, int row) {
    const QImage& pole = FieldPicture(false, ScaleOf(board));
    return CopyRect(board, AttemptFieldRect(fieldCount, field, row).topLeft(), pole,
                    UnitRect(pole));
}

QRect DrawCursorField(QImage& board, int fieldCount, int field, int row) {
    const QImage& polered = FieldPicture(true, ScaleOf(board));
    return CopyRect(board, AttemptFieldRect(fieldCount, field, row).topLeft(), polered,
                    UnitRect(polered));
}

QRect DrawPeg(QImage& board, const QImage& pegStrip, int fieldCount, int colour, int field,
              int row) {
    if (!IsPegColour(colour)) {
        return {};
    }
    return CopyRect(board, PegRect(fieldCount, field, row).topLeft(), pegStrip,
                    PegCellRect(colour));
}

QRect DrawRowPegs(QImage& board, const QImage& pegStrip, const GameState& state, int row) {
    QRect changed;
    const int fieldCount = state.settings.fieldCount;
    // The loop stops at whichever is smaller, fieldCount or SlotsPerRow. Empty fields draw nothing
    // through DrawPeg's colour check.
    for (int field = 1; field <= fieldCount && field <= SlotsPerRow; ++field) {
        changed |= DrawPeg(board, pegStrip, fieldCount, state.row(row)[field].colour, field, row);
    }
    return changed;
}

QRect DrawMarker(QImage& board, const QImage& pegStrip, int cell, int position, int row) {
    return CopyRect(board, MarkerRect(position, row).topLeft(), pegStrip, PegCellRect(cell));
}

QRect DrawMarkers(QImage& board, const QImage& pegStrip, int row, int exact, int colourOnly) {
    QRect changed;
    // Exact markers take positions 1..exact and colour-only markers the next colourOnly positions.
    // Example: exact 2 and colourOnly 1 draw exact markers at 1 and 2 and a colour-only marker at
    // 3.
    for (int k = 1; k <= exact; ++k) {
        changed |= DrawMarker(board, pegStrip, ExactMarkerCell, k, row);
    }
    for (int k = exact + 1; k <= exact + colourOnly; ++k) {
        changed |= DrawMarker(board, pegStrip, ColourOnlyMarkerCell, k, row);
    }
    return changed;
}

QRect DrawHiddenRowPeg(QImage& board, const QImage& pegStrip, int colour, int position, int row) {
    if (!IsPegColour(colour)) {
        return {};
    }
    return CopyRect(board, HiddenRowPegRect(position, row).topLeft(), pegStrip,
                    PegCellRect(colour));
}

QRect RevealHiddenRow(QImage& board, const QImage& pegStrip, const GameState& state) {
    QRect changed;
    for (int k = 1; k <= state.settings.fieldCount && k <= SlotsPerRow; ++k) {
        // The hidden row goes on row MaxAttemptRows, at the revealed-peg positions, which sit
        // apart from the attempt pegs.
        changed |= DrawHiddenRowPeg(board, pegStrip, state.hiddenRow[k].colour, k, MaxAttemptRows);
    }
    return changed;
}

}  // namespace grafika
