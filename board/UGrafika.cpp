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

// The two field pictures are tiny and drawn at every click: decoded once, on first use.
const QImage& FieldPicture(bool highlighted) {
    static const QImage pole = [] {
        QImage picture(FieldPictureSize, QImage::Format_RGB32);
        picture.fill(Qt::white);
        grafika::LoadJpegResource("pole", picture);
        return picture;
    }();
    static const QImage polered = [] {
        QImage picture(FieldPictureSize, QImage::Format_RGB32);
        picture.fill(Qt::white);
        grafika::LoadJpegResource("polered", picture);
        return picture;
    }();
    return highlighted ? polered : pole;
}

// A plain rectangle copy (no blending, no scaling), clipped to both pictures. Returns the
// area of `target` that changed.
QRect CopyRect(QImage& target, QPoint at, const QImage& source, const QRect& from) {
    QRect area = QRect(at, from.size()).intersected(target.rect());
    const QPoint shift = from.topLeft() - at;
    area = area.intersected(source.rect().translated(-shift));
    if (area.isEmpty()) {
        return {};
    }
    if (target.format() == QImage::Format_RGB32 && source.format() == QImage::Format_RGB32) {
        const auto bytes = static_cast<std::size_t>(area.width()) * 4;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const uchar* from_line = source.constScanLine(y + shift.y()) +
                                     static_cast<std::ptrdiff_t>(area.left() + shift.x()) * 4;
            uchar* to_line = target.scanLine(y) + static_cast<std::ptrdiff_t>(area.left()) * 4;
            std::memcpy(to_line, from_line, bytes);
        }
    } else {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(area.topLeft(), source, area.translated(shift));
    }
    return area;
}

bool IsPegColour(int colour) {
    return colour >= 1 && colour <= MaxColourCount;
}

QImage BlankPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

}  // namespace

namespace grafika {

std::string BoardPictureName(int fieldCount) {
    return "kolory" + std::to_string(fieldCount);
}

std::string PalettePictureName(int colourCount, bool numbered) {
    return "kulki" + std::to_string(colourCount) + (numbered ? "l" : "");
}

bool LoadJpegResource(std::string_view name, QImage& bitmap) {
    const auto bytes = ResourceBytes(name);
    if (!bytes) {
        return false;
    }
    const QImage picture = DecodeJpeg(*bytes);
    if (picture.isNull()) {
        return false;
    }
    if (picture.size() == bitmap.size() && bitmap.format() == QImage::Format_RGB32) {
        bitmap = picture;  // shares the decoded pixels instead of copying them
    } else {
        CopyRect(bitmap, QPoint(0, 0), picture, picture.rect());
    }
    return true;
}

QImage LoadBoardImage(int fieldCount) {
    QImage board = BlankPicture(BoardPictureSize);
    LoadJpegResource(BoardPictureName(fieldCount), board);
    return board;
}

QImage LoadPaletteImage(int colourCount, bool numbered) {
    QImage palette = BlankPicture(PalettePictureSize);
    LoadJpegResource(PalettePictureName(colourCount, numbered), palette);
    return palette;
}

void LoadGameImages(const GameSettings& settings, QImage& board, QImage& palette, bool numbered) {
    board = LoadBoardImage(settings.fieldCount);
    palette = LoadPaletteImage(settings.colourCount, numbered);
}

QImage LoadPegStrip(bool numbered) {
    QImage strip = BlankPicture(PegStripSize);
    strip.fill(Qt::white);
    LoadJpegResource(numbered ? "kulki28l" : "kulki28", strip);
    return strip;
}

void FreePegStrip(QImage& pegStrip) {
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
    return {PegSize * (cell - 1), 0, PegSize, PegSize};
}

QRect DrawEmptyFields(QImage& board, int fieldCount, int row, BoardSide side) {
    const QImage& pole = FieldPicture(false);
    QRect changed;
    for (int k = 1; k <= fieldCount; ++k) {
        const QRect place =
            side == AttemptSide ? AttemptFieldRect(fieldCount, k, row) : ScoringFieldRect(k, row);
        changed |= CopyRect(board, place.topLeft(), pole, pole.rect());
    }
    return changed;
}

QRect DrawField(QImage& board, int fieldCount, int field, int row) {
    const QImage& pole = FieldPicture(false);
    return CopyRect(board, AttemptFieldRect(fieldCount, field, row).topLeft(), pole, pole.rect());
}

QRect DrawCursorField(QImage& board, int fieldCount, int field, int row) {
    const QImage& polered = FieldPicture(true);
    return CopyRect(board, AttemptFieldRect(fieldCount, field, row).topLeft(), polered,
                    polered.rect());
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
        changed |= DrawHiddenRowPeg(board, pegStrip, state.hiddenRow[k].colour, k, MaxAttemptRows);
    }
    return changed;
}

}  // namespace grafika
