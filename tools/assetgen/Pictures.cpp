// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/Pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/BoardGeometry.h"
#include "tools/assetgen/Art.h"

namespace assetgen {

namespace {

// Main-window places the skin must line up with (client pixels).
const QRect TitleStripLabel(16, 16, 633, 25);
// These places are repeated as literal rectangles in the hot-spot sheet of ContactSheet.cpp;
// moving one here means moving it there too.
const QRectF MinimiseGlyph(672, 23, 20, 17);
const QRectF CloseGlyph(698, 22, 20, 17);
const QRectF MenuGra(51, 52, 60, 17);
const QRectF MenuUstawienia(113, 52, 99, 17);
const QRectF MenuPomoc(223, 52, 72, 17);
const QRectF MenuOpcje(305, 52, 62, 17);
const QRect BoardPanel(51, 80, 640, 448);
const QRect PalettePanel(73, 527, 281, 47);
const QRect CheckPanel(478, 527, 135, 47);
// In the coordinates of the check panel crop, so the label's place in the window is 497, 537.
const QRectF CheckLabel(19, 10, 97, 24);  // inside the check panel

// Message-box places.
const QRect IconPlace(12, 4, 42, 43);
// Like IconPlace and ButtonPlace, in the 350 x 150 message box's own coordinates.
const QRectF BoxClose(323, 8, 17, 17);
const QRect ButtonPlace(63, 116, 88, 26);

// The screens' close hot spot.
const QRectF ScreenClose(372, 13, 17, 17);

// Peg-strip cells and balls.
constexpr int Cell = 28;
constexpr double BallRadius = 12.5;   // 25 px across: two free pixels at each side of a zone
constexpr double MarkerRadius = 6.5;  // 13 px across
// The two score markers: ComposeGame uses the dark one (strip cell 9) for exact matches and the
// pale yellow one (cell 10) for colour-only matches.
const QColor ExactMarker(30, 30, 36);
const QColor ColourMarker(255, 238, 150);

// A tiny version of the emblem for title strips.
void PaintMiniEmblem(QPainter& p, QPointF c, double r) {
    // Four balls of radius 0.34 r on the diagonals, each set r minus its radius from the centre so
    // its far edge touches radius r; with y growing downward, colour 1 sits top right, 4 bottom
    // right, 3 bottom left and 2 top left. At r = 11 each ball has radius 3.74 at distance 7.26.
    const double small = r * 0.34;
    for (int i = 0; i < 4; ++i) {
        const double a = -M_PI / 4 + i * M_PI / 2;
        const int colour = std::array<int, 4>{1, 4, 3, 2}[static_cast<std::size_t>(i)];
        DrawBall(p, c + QPointF(std::cos(a), std::sin(a)) * (r - small), small, PegColour(colour));
    }
}

// --- main window ------------------------------------------------------------------------------

QImage MakeMainSkin(int scale) {
    // The main window skin is 743 x 588 units; every later step draws in units and Blank's scale
    // turns them into pixels.
    QImage img = Blank(743, 588, scheme::Deep, scale);
    QPainter p(&img);
    Smooth(p);
    PaintAbstractBackground(p, QRectF(0, 0, 743, 588), 11, 16);

    // Title strip with the glyphs at its right end.
    PaintTitleStrip(p, QRectF(10, 12, 723, 36), QString(), 0, 0);
    // The strip above gets no title of its own; the emblem and the name are drawn over it here so
    // they can be placed and shadowed freely.
    PaintMiniEmblem(p, QPointF(31, 30), 11);
    DrawText(p, QRectF(50, 12, 400, 36), Qt::AlignLeft | Qt::AlignVCenter, "Glowolamacz 2.0",
             Font(FontKind::SansBold, 15), scheme::Text, true);
    // Right-aligned to end at x 660, short of the minimise glyph at 672.
    DrawText(p, QRectF(QPointF(TitleStripLabel.left(), 12), QPointF(660, 48)),
             Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8("gra logiczna"),
             Font(FontKind::Sans, 11), scheme::TextDim);
    PaintMinimiseGlyph(p, MinimiseGlyph);
    PaintCloseGlyph(p, CloseGlyph);

    // Menu bar: a plain dark band, so that the hidden-code text drawn at its right reads well.
    p.save();
    // Antialiasing is off between save and restore so the band and its hairlines land on whole
    // pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(10, 50, 723, 24), QColor(7, 17, 44));
    PaintHairline(p, QRect(10, 50, 723, 1), QColor(46, 74, 140));
    PaintHairline(p, QRect(10, 73, 723, 1), QColor(46, 74, 140));
    // Separators between the menu captions: 112 lies between GRA (ending at 111) and USTAWIENIA
    // (from 113), 217 and 300 in the gaps after USTAWIENIA and POMOC, 372 after OPCJE.
    for (const int x : {112, 217, 300, 372}) {
        PaintHairline(p, QRect(x, 54, 1, 16), QColor(40, 64, 124));
    }
    p.restore();
    const QFont menuFont = Font(FontKind::SansBold, 11.5);
    DrawText(p, MenuGra, Qt::AlignCenter, "GRA", menuFont, scheme::Text);
    DrawText(p, MenuUstawienia, Qt::AlignCenter, "USTAWIENIA", menuFont, scheme::Text);
    DrawText(p, MenuPomoc, Qt::AlignCenter, "POMOC", menuFont, scheme::Text);
    DrawText(p, MenuOpcje, Qt::AlignCenter, "OPCJE", menuFont, scheme::Text);

    // The board well: a framed panel whose frame runs just outside the board picture. Before the
    // first game it greets the player.
    PaintFramedPanel(p, BoardPanel.adjusted(-1, -1, 1, 1), 150);
    // The panel above is grown by one unit on each side so its frame lies just outside BoardPanel;
    // ComposeGame draws the board over the interior, covering this greeting and leaving the frame.
    // 371 is the board's horizontal centre, 51 + 640 / 2.
    PaintEmblem(p, QPointF(371, 184), 64);
    DrawText(p, QRectF(51, 256, 640, 44), Qt::AlignCenter, "Glowolamacz 2.0",
             Font(FontKind::SansBold, 32), scheme::Text, true);
    DrawText(p, QRectF(51, 298, 640, 24), Qt::AlignCenter,
             QString::fromUtf8("Odgadnij ukryty układ kolorów w dwunastu próbach."),
             Font(FontKind::Sans, 14), scheme::TextDim, true);

    // The rules of the score and the key hints on a soft plate: the markers first, since nothing
    // else on the screen says what they mean, then the keys in two columns, commands on the left,
    // playing on the right.
    p.save();
    p.setPen(QPen(QColor(110, 140, 214, 120), 1.0));
    p.setBrush(QColor(6, 14, 38, 150));
    // Half-unit coordinates put the one-unit pen on whole pixels instead of smearing it over two.
    p.drawRoundedRect(QRectF(101.5, 329.5, 540, 195), 10, 10);
    p.restore();
    const QFont rulesFont = Font(FontKind::Sans, 13);
    // Each marker on a white field, as the board shows it.
    for (const double x : {124.0, 384.0}) {
        p.save();
        p.setPen(QPen(scheme::FieldFrame, 1.0));
        p.setBrush(Qt::white);
        // A 19-unit white field centred on each legend marker's x, at 124 and 384, drawn before
        // the marker balls.
        p.drawRoundedRect(QRectF(x - 9.5, 334.5, 19, 19), 3, 3);
        p.restore();
    }
    DrawBall(p, QPointF(124, 344), MarkerRadius, ExactMarker);
    DrawText(p, QRectF(136, 333, 230, 22), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("dobry kolor na dobrym miejscu"), rulesFont, scheme::Text, true);
    DrawBall(p, QPointF(384, 344), MarkerRadius, ColourMarker);
    DrawText(p, QRectF(396, 333, 240, 22), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("dobry kolor na złym miejscu"), rulesFont, scheme::Text, true);
    // FittedFont steps the size down in whole pixels until the sentence fits the 510 units of the
    // plate line.
    DrawText(p, QRectF(116, 354, 510, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Znaczniki nie idą w kolejności pól: mówią tylko, ile trafień."),
             FittedFont(
                 FontKind::Sans, 13,
                 QString::fromUtf8("Znaczniki nie idą w kolejności pól: mówią tylko, ile trafień."),
                 510),
             scheme::TextDim, true);
    PaintHairline(p, QRect(116, 376, 510, 1), QColor(110, 140, 214, 90));
    // An accent entry is drawn in yellow, key and text alike.
    struct KeyHint {
        const char* key;
        const char* text;
        bool accent;
    };
    const std::vector<KeyHint> columns[2] = {
        {
            {"F2", "nowa gra", true},
            {"F1", "pomoc", false},
            {"USTAWIENIA", "pola i kolory", false},
            {"H", "podpowiedź", false},
            {"I", "co jeszcze pasuje", false},
            {"L", "liczby na kulkach", false},
            {"D", "dźwięk", false},
            {"S", "statystyka", false},
        },
        {
            {"1–8", "kolory", true},
            {"Enter, spacja", "sprawdź", true},
            {"← → Home End", "kursor", false},
            {"Delete", "wyczyść pole", false},
            {"Backspace", "cofnij kolor", false},
            {"R", "powtórz rząd", false},
            {"Ctrl+Z, Ctrl+Y", "cofnij, ponów", false},
        },
    };
    // The lines share the plate below the rules at their natural pitch, closing up when there
    // are more than fit; both columns at the same pitch so their lines stay level.
    const std::size_t lines = std::max(columns[0].size(), columns[1].size());
    constexpr double KeysTop = 378;
    constexpr double KeysHeight = 144;
    // The pitch is 20.5 units unless the longer column needs less: eight lines in 144 units give
    // 18, so the left column ends at 378 + 8 x 18 = 522, inside the plate, which ends at 524.5.
    const double pitch = std::min(20.5, KeysHeight / static_cast<double>(lines));
    const double firstTop = KeysTop;
    // Each column is the key (104 units, right-aligned), a dash in a 16-unit box 4 units later,
    // then the text from 24 units after the key for 132: the first column spans 111 to 371, where
    // the second begins, and the second ends at 631, inside the plate's right edge at 641.5.
    const double keyLeft[2] = {111, 371};
    constexpr double KeyWidth = 104;
    constexpr double TextWidth = 132;
    const QFont hintFont = Font(FontKind::Sans, 12);
    for (int c = 0; c < 2; ++c) {
        double y = firstTop;
        for (const KeyHint& h : columns[c]) {
            const QString key = QString::fromUtf8(h.key);
            const QString text = QString::fromUtf8(h.text);
            const QColor colour = h.accent ? scheme::Yellow : scheme::Text;
            // Keys are right-aligned so every dash sits at the same x whatever the key's length;
            // long keys are shrunk by FittedFont instead of running into the dash.
            DrawText(p, QRectF(keyLeft[c], y, KeyWidth, 20), Qt::AlignRight | Qt::AlignVCenter, key,
                     FittedFont(FontKind::SansBold, 12, key, KeyWidth), colour, true);
            DrawText(p, QRectF(keyLeft[c] + KeyWidth + 4, y, 16, 20), Qt::AlignCenter,
                     QString::fromUtf8("—"), hintFont, scheme::TextDim);
            DrawText(p, QRectF(keyLeft[c] + KeyWidth + 24, y, TextWidth, 20),
                     Qt::AlignLeft | Qt::AlignVCenter, text,
                     FittedFont(FontKind::Sans, 12, text, TextWidth), colour, true);
            y += pitch;
        }
    }

    // Bottom bar under the board, behind the palette and the check button.
    p.save();
    // The gradient runs downward from 529, darkening and growing more opaque toward the bottom of
    // the bar.
    QLinearGradient bar(QPointF(0, 529), QPointF(0, 584));
    bar.setColorAt(0.0, QColor(8, 19, 48, 200));
    bar.setColorAt(1.0, QColor(5, 12, 32, 230));
    p.fillRect(QRect(10, 529, 723, 51), bar);
    p.restore();
    DrawText(p, QRectF(620, 548, 110, 30), Qt::AlignRight | Qt::AlignVCenter,
             QString::fromUtf8("wersja 2.0"), Font(FontKind::Sans, 10.5), QColor(96, 120, 176));

    // The first painter is ended and a fresh one draws the border, so the border comes last over
    // everything and starts from default hints rather than the antialiasing set by Smooth;
    // deviceIndependentSize gives the size in units, not pixels.
    p.end();
    QPainter border(&img);
    PaintWindowBorder(border, img.deviceIndependentSize().toSize());
    return img;
}

// Crops the skin at the check panel so the button's background continues the bottom bar, then
// draws the button two units larger than the label on each side over a shadow offset down and
// right.
QImage MakeCheckButton(const QImage& skin) {
    QImage img = Crop(skin, CheckPanel);
    QPainter p(&img);
    Smooth(p);
    const QRectF button = CheckLabel.adjusted(-2, -2, 2, 2);
    // Shadow under the button.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(button.translated(1.5, 2.0), 6, 6);
    PaintYellowButton(p, button, QString::fromUtf8("SPRAWDŹ"), 14, false, false);
    return img;
}

// --- board ----------------------------------------------------------------------------------

int AttemptFrameLeft(int fieldCount) {
    // The attempt frame starts 19 units left of the first field; its right edge is fixed at 312,
    // the end of the row-number margin that MakeBoard fills from 296.
    return AttemptFieldLeft(fieldCount, 1) - 19;
}
constexpr int AttemptFrameRight = 312;
constexpr int ScoringFrameLeft = 325;
int ScoringFrameRight(int fieldCount) {
    // The scoring frame ends 18 units right of the last scoring field's right edge, so it grows
    // with the field count while its left edge stays at 325.
    return ScoringFieldLeft(fieldCount) + FieldSize + 18;
}
constexpr int FrameTop = 5;
constexpr int FrameBottom = 441;

// A recessed socket exactly under a field, so that a field image covers it completely.
void PaintSocket(QPainter& p, int x, int y) {
    p.save();
    Smooth(p);
    // Inset by half a unit and one unit smaller so the one-unit pen stays inside the field's
    // square; the second, dark line one unit further in makes the socket look recessed.
    const QRectF r(x + 0.5, y + 0.5, FieldSize - 1, FieldSize - 1);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(6, 14, 36));
    g.setColorAt(1.0, QColor(16, 34, 78));
    p.setBrush(g);
    p.setPen(QPen(QColor(60, 92, 168, 150), 1.0));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
    p.restore();
}

// One board per field count: the attempt and scoring panels are sized from the field count, with
// sockets for every row.
QImage MakeBoard(int fieldCount, int scale) {
    QImage img = Blank(BoardWidth, BoardHeight, scheme::Deep, scale);
    QPainter p(&img);
    Smooth(p);
    PaintAbstractBackground(p, QRectF(0, 0, BoardWidth, BoardHeight), 29, 14);

    const QRect attempt(QPoint(AttemptFrameLeft(fieldCount), FrameTop),
                        QPoint(AttemptFrameRight, FrameBottom));
    const QRect scoring(QPoint(ScoringFrameLeft, FrameTop),
                        QPoint(ScoringFrameRight(fieldCount), FrameBottom));
    // Soft shadow around both panels.
    p.save();
    p.setPen(Qt::NoPen);
    // Four rounded rectangles of alpha 18, each shifted 2 units down and one unit larger than the
    // last: their areas nest, so the band next to a panel is covered four times and the outermost
    // band once, giving a shadow that fades outward.
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 18));
        p.drawRoundedRect(QRectF(attempt).adjusted(-i, -i + 2, i, i + 2), i + 2, i + 2);
        p.drawRoundedRect(QRectF(scoring).adjusted(-i, -i + 2, i, i + 2), i + 2, i + 2);
    }
    p.restore();
    PaintFramedPanel(p, attempt);
    PaintFramedPanel(p, scoring);

    const QFont numberFont = Font(FontKind::Condensed, 10);
    // Each row gets one socket per field in both panels, so the scoring side has as many sockets
    // as there are fields, and the row number goes in the 16-unit margin at 296.
    for (int row = 1; row <= MaxAttemptRows; ++row) {
        for (int f = 1; f <= fieldCount; ++f) {
            PaintSocket(p, AttemptFieldLeft(fieldCount, f), RowTop(row));
            PaintSocket(p, ScoringFieldLeft(f), RowTop(row));
        }
        // Row number in the margin right of the last field.
        DrawText(p, QRectF(296, RowTop(row), 16, FieldSize), Qt::AlignCenter, QString::number(row),
                 numberFont, QColor(104, 130, 190));
    }
    return img;
}

// --- palette and pegs -----------------------------------------------------------------------

// WCAG relative luminance (0 black .. 1 white).
double Luminance(const QColor& c) {
    // Turns an sRGB channel into linear light: 0 gives 0, 255 gives 1, and 128 gives about 0.216.
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Linear-light weights for red, green and blue; green counts most.
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// The colour number on a ball, for players who do not tell the colours apart: a bold digit in
// whichever of near-black and white contrasts more with the ball, ringed by a halo of the
// other, so it reads on the ball's light and dark sides alike.
void DrawPegNumber(QPainter& p, QPointF centre, int n) {
    const QColor dark(16, 16, 20);
    const QColor light(255, 255, 255);
    const double body = Luminance(PegColour(n));
    // Picks the ink with the higher contrast ratio (L1 + 0.05) / (L2 + 0.05). The dark ink's
    // luminance is about 0.005, so a ball of luminance 0.2 scores 4.5 against dark and 4.2 against
    // white: the digit is dark with a white halo.
    const bool darkInk =
        (body + 0.05) / (Luminance(dark) + 0.05) > (Luminance(light) + 0.05) / (body + 0.05);
    const QFont digitFont = Font(FontKind::SansBold, 17);
    QPainterPath digit;
    const QString text = QString::number(n);
    const QFontMetricsF metrics(digitFont);
    const QRectF bounds = metrics.tightBoundingRect(text);
    // tightBoundingRect is measured from the baseline origin, so subtracting its centre from the
    // ball's centre puts the digit's ink, not its baseline, on the centre.
    digit.addText(centre - bounds.center(), digitFont, text);
    p.save();
    Smooth(p);
    p.setBrush(Qt::NoBrush);
    // The halo is a 3.2-unit round-joined stroke in the opposite colour; the fill drawn over it
    // leaves about 1.6 units of halo around the digit.
    p.setPen(QPen(darkInk ? QColor(255, 255, 255, 200) : QColor(0, 0, 0, 190), 3.2, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(digit);
    p.setPen(Qt::NoPen);
    p.setBrush(darkInk ? dark : light);
    p.drawPath(digit);
    p.restore();
}

QImage MakePegStrip(bool numbered, int scale) {
    // Ten 28-unit cells on white: peg colours 1 to 8, then the exact marker in cell 9 and the
    // colour marker in cell 10. ComposeGame cuts colour n from x (n - 1) x 28, so this order is
    // fixed.
    QImage img = Blank(10 * Cell, Cell, Qt::white, scale);
    QPainter p(&img);
    Smooth(p);
    for (int n = 1; n <= 10; ++n) {
        const QRect cell((n - 1) * Cell, 0, Cell, Cell);
        p.save();
        // Clipping to the cell keeps a ball's contact shadow and rim from spilling into the next
        // cell.
        p.setClipRect(cell);
        if (n <= 8) {
            DrawBall(p, QPointF(cell.left() + 14, 14), BallRadius, PegColour(n));
            if (numbered) {
                DrawPegNumber(p, QPointF(cell.left() + 14, 14), n);
            }
        } else {
            // Markers land one pixel right of a field's edge: centring them half a pixel to
            // the right keeps them centred both in the cell and in the field.
            DrawBall(p, QPointF(cell.left() + 14.5, 14), MarkerRadius,
                     n == 9 ? ExactMarker : ColourMarker);
        }
        p.restore();
    }
    return img;
}

QImage MakePalette(int colourCount, const QImage& skin, bool numbered) {
    // Cropped from the skin at the palette panel so the picture continues the bottom bar; the skin
    // must be made at the same scale.
    QImage img = Crop(skin, PalettePanel);
    QPainter p(&img);
    Smooth(p);
    const int zoneStart = PaletteZoneStart(colourCount);
    // The tray's right edge is fixed at 266.5 and its left edge lies 5.5 units before the first
    // ball zone, so its width follows the colour count.
    const QRectF tray(zoneStart - 5.5, 5.5, 266.5 - (zoneStart - 5.5), 36);
    QLinearGradient g(tray.topLeft(), tray.bottomLeft());
    g.setColorAt(0.0, QColor(5, 11, 30));
    g.setColorAt(1.0, QColor(14, 30, 72));
    p.setBrush(g);
    p.setPen(QPen(scheme::Frame, 1.0));
    p.drawRoundedRect(tray, 12, 12);
    for (int j = 1; j <= colourCount; ++j) {
        // Ball j is centred 15 units into its zone, zones being PalettePitch apart from
        // PaletteZoneStart, at height 23 in the 47-unit panel.
        const QPointF centre(zoneStart + PalettePitch * (j - 1) + 15, 23);
        DrawBall(p, centre, BallRadius, PegColour(j));
        if (numbered) {
            DrawPegNumber(p, centre, j);
        }
    }
    return img;
}

QImage MakeField(bool highlighted, int scale) {
    // Rings of unit cells from the edge inward: a frame, a lighter ring inside it and, for the
    // highlighted field, a third pale ring; the white centre is where a peg crop lands.
    QImage img = Blank(FieldSize, FieldSize, Qt::white, scale);
    QPainter p(&img);
    const QRect box(0, 0, FieldSize, FieldSize);
    PaintOutline(p, box, highlighted ? QColor(236, 156, 0) : scheme::FieldFrame);
    PaintOutline(p, box.adjusted(1, 1, -1, -1),
                 highlighted ? QColor(255, 204, 32) : QColor(212, 220, 238));
    if (highlighted) {
        // A soft inner glow while the field is empty; a copied peg covers it.
        PaintOutline(p, box.adjusted(2, 2, -2, -2), QColor(255, 234, 150));
    }
    return img;
}

// --- message box ----------------------------------------------------------------------------

QImage MakeMessageBox(int scale) {
    // The message box is 350 x 150 units: a white-to-pale body, a yellow title strip with a gloss
    // band and the close glyph, and a hairline above the buttons.
    QImage img = Blank(350, 150, Qt::white, scale);
    QPainter p(&img);
    Smooth(p);
    QLinearGradient body(QPointF(0, 0), QPointF(0, 150));
    body.setColorAt(0.0, QColor(255, 255, 255));
    body.setColorAt(1.0, QColor(240, 243, 250));
    p.fillRect(QRect(0, 0, 350, 150), body);

    // Yellow rounded title strip.
    const QRectF strip(4.5, 4.5, 341, 29);
    QLinearGradient g(strip.topLeft(), strip.bottomLeft());
    g.setColorAt(0.0, QColor(255, 232, 130));
    g.setColorAt(0.5, QColor(255, 212, 60));
    g.setColorAt(1.0, QColor(244, 186, 24));
    p.setBrush(g);
    p.setPen(QPen(scheme::YellowDark, 1.0));
    p.drawRoundedRect(strip, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 80));
    // A translucent white band over the upper part of the strip gives the gloss.
    p.drawRoundedRect(QRectF(7, 6, 336, 12), 6, 6);
    DrawText(p, QRectF(62, 4, 250, 30), Qt::AlignLeft | Qt::AlignVCenter, "Glowolamacz 2.0",
             Font(FontKind::SansBold, 12.5), scheme::Ink);
    PaintCloseGlyph(p, BoxClose);

    // A hairline between the text and the buttons.
    p.setRenderHint(QPainter::Antialiasing, false);
    // At y 109, above the buttons, which start at 116.
    PaintHairline(p, QRect(14, 109, 322, 1), QColor(218, 224, 238));
    // Ended so a fresh painter, without antialiasing, draws the outer outline last on the edge
    // unit cells.
    p.end();

    QPainter border(&img);
    PaintOutline(border, QRect(0, 0, 350, 150), QColor(120, 134, 172));
    return img;
}

QImage MakeIcon(QChar glyph, const QImage& box) {
    // Crops the box at the icon place so the tile sits on the box's own background; the tile, its
    // shadow and the gloss use half-unit coordinates for crisp one-unit outlines.
    QImage img = Crop(box, IconPlace);
    QPainter p(&img);
    Smooth(p);
    const QRectF tile(1.5, 1.5, 38, 39);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(tile.translated(1, 1.5), 7, 7);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0.0, QColor(255, 214, 72));
    g.setColorAt(1.0, QColor(238, 160, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(164, 104, 0), 1.0));
    p.drawRoundedRect(tile, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(3.5, 3, 34, 14), 5, 5);

    const QPointF c = tile.center();
    // The focal point lies up and left of the centre, so the disc is lightest toward the top left.
    QRadialGradient disc(c, 14, c + QPointF(-4, -5));
    disc.setColorAt(0.0, QColor(255, 255, 255));
    disc.setColorAt(1.0, QColor(226, 232, 246));
    p.setBrush(disc);
    p.setPen(QPen(QColor(170, 118, 10), 1.0));
    p.drawEllipse(c, 13.5, 13.5);
    // Red ink for '!', blue for any other glyph.
    const QColor ink = glyph == '!' ? QColor(196, 30, 30) : QColor(24, 52, 128);
    DrawText(p, QRectF(c.x() - 14, c.y() - 14, 28, 28), Qt::AlignCenter, QString(glyph),
             Font(glyph == 'i' ? FontKind::SansBold : FontKind::SansBold, 21), ink);
    return img;
}

QImage MakeBoxButton(const QString& caption, bool selected, const QImage& box) {
    // Cropped at ButtonPlace so the button sits on the box's background; the caption is 12 units
    // with its first letter underlined, and selected adds the red lower line.
    QImage img = Crop(box, ButtonPlace);
    QPainter p(&img);
    PaintYellowButton(p, QRectF(0, 0, ButtonPlace.width(), ButtonPlace.height()), caption, 12, true,
                      selected);
    return img;
}

// --- drop-down panels -----------------------------------------------------------------------

// A drop-down's panel: dark blue with a thin light frame. GRA and POMOC are 133 x 115; OPCJE,
// seven commands with their keys beside the captions, is 190 x 143.
QImage MakeMenuPanel(int scale, QSize size = QSize(133, 115)) {
    // A vertical gradient body, a light outer frame, a dark ring inside it and a faint white
    // hairline on row 2 just inside both rings.
    const int w = size.width();
    const int h = size.height();
    QImage img = Blank(w, h, scheme::Navy, scale);
    QPainter p(&img);
    QLinearGradient g(QPointF(0, 0), QPointF(0, h));
    g.setColorAt(0.0, QColor(22, 46, 104));
    g.setColorAt(1.0, QColor(11, 25, 62));
    p.fillRect(QRect(0, 0, w, h), g);
    PaintOutline(p, QRect(0, 0, w, h), scheme::Frame);
    PaintOutline(p, QRect(1, 1, w - 2, h - 2), QColor(5, 12, 34));
    PaintHairline(p, QRect(2, 2, w - 4, 1), QColor(255, 255, 255, 28));
    return img;
}

// --- dialogs and screens --------------------------------------------------------------------

// The common look of the 404 pixels wide windows (228 high but for the statistics): abstract
// background, border and a title strip.
QImage MakeDialogBase(const QString& title, std::uint32_t seed, bool closeGlyph, int scale,
                      int height = 228) {
    // Shared base of the 404-wide windows; each caller passes its own seed so the backgrounds
    // differ, and only the statistics window raises the height.
    QImage img = Blank(404, height, scheme::Deep, scale);
    QPainter p(&img);
    Smooth(p);
    PaintAbstractBackground(p, QRectF(0, 0, 404, height), seed, 7);
    PaintTitleStrip(p, QRectF(8, 8, 388, 28), QString(), 0, 0);
    PaintMiniEmblem(p, QPointF(25, 22), 9);
    DrawText(p, QRectF(41, 8, 300, 28), Qt::AlignLeft | Qt::AlignVCenter, title,
             Font(FontKind::SansBold, 13), scheme::Text, true);
    // Only the settings dialog goes without the close glyph; the screens put it at ScreenClose.
    if (closeGlyph) {
        PaintCloseGlyph(p, ScreenClose);
    }
    // As in the main skin, the border is drawn last with a fresh painter.
    p.end();
    QPainter border(&img);
    PaintWindowBorder(border, img.deviceIndependentSize().toSize());
    return img;
}

// A white field with its drop-down arrow: the combo box's white panel lies inside it and the
// arrow button sits exactly under the arrow label.
void PaintComboField(QPainter& p, const QRectF& box, const QRectF& arrow) {
    // Draws the white rounded box, then a gradient button over the arrow rectangle inset by half a
    // unit, then a filled triangle 8 units wide and 5 high, centred one unit below the arrow
    // rectangle's centre.
    p.save();
    Smooth(p);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(96, 128, 204), 1.0));
    p.drawRoundedRect(box, 3, 3);
    QLinearGradient g(arrow.topLeft(), arrow.bottomLeft());
    g.setColorAt(0.0, QColor(236, 242, 255));
    g.setColorAt(1.0, QColor(190, 206, 240));
    p.setBrush(g);
    p.setPen(QPen(QColor(110, 140, 206), 1.0));
    p.drawRoundedRect(arrow.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    const QPointF c = arrow.center() + QPointF(0, 1);
    QPainterPath tri;
    tri.moveTo(c + QPointF(-4, -2.5));
    tri.lineTo(c + QPointF(4, -2.5));
    tri.lineTo(c + QPointF(0, 2.5));
    tri.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 48, 112));
    p.drawPath(tri);
    p.restore();
}

QImage MakeSettings(int scale) {
    // No close glyph here; the panel below holds three captions, each with a combo field to its
    // right.
    QImage img = MakeDialogBase("USTAWIENIA", 41, false, scale);
    QPainter p(&img);
    Smooth(p);
    PaintFramedPanel(p, QRect(12, 46, 380, 104), 200);

    const QFont caption = Font(FontKind::Sans, 13);
    DrawText(p, QRectF(30, 61, 168, 17), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Ilość pól"), caption, scheme::Text, true);
    DrawText(p, QRectF(30, 90, 168, 17), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Ilość kolorów"), caption, scheme::Text, true);
    DrawText(p, QRectF(30, 119, 215, 17), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Kolory mogą się powtarzać"), caption, scheme::Text, true);

    // The arrow rectangles are the combo arrows' hot spots; the white boxes start at 202.5 or
    // 248.5 and end just past them.
    PaintComboField(p, QRectF(202.5, 59.5, 137, 20), QRectF(321, 63, 15, 14));
    PaintComboField(p, QRectF(202.5, 88.5, 138, 20), QRectF(322, 91, 15, 14));
    PaintComboField(p, QRectF(248.5, 117.5, 91, 20), QRectF(321, 120, 15, 14));

    DrawText(p, QRectF(12, 151, 380, 20), Qt::AlignCenter,
             QString::fromUtf8("Bez powtórzeń kolorów musi być co najmniej tyle, co pól."),
             Font(FontKind::Sans, 10.5), scheme::TextDim);

    // Each button rectangle starts 2 units left of x at y 175, 109 x 22, enclosing the 105 x 17
    // hot spot at x, 177; the shadow is the same shape shifted down and right.
    for (const auto& [x, text] : {std::pair{117.0, "ANULUJ"}, std::pair{256.0, "WPROWADŹ"}}) {
        const QRectF button(x - 2, 175, 109, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(button.translated(1.5, 2), 5, 5);
        PaintYellowButton(p, button, QString::fromUtf8(text), 12, false, false);
    }
    return img;
}

// A round face whose features all scale with r: a soft shadow, a shaded body, a gloss, then eyes
// and a smile with cheeks when happy, or lowered eyes, brows, a frown and a tear otherwise; yellow
// when happy, blue when not.
void PaintFace(QPainter& p, QPointF c, double r, bool happy) {
    p.save();
    Smooth(p);
    // Shadow.
    QRadialGradient shadow(c + QPointF(3, 6), r + 6);
    // The shadow keeps its alpha out to 0.8 of its radius and fades to nothing at the edge.
    shadow.setColorAt(0.8, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(3, 6), r + 6, r + 6);

    const QColor base = happy ? QColor(255, 204, 36) : QColor(64, 128, 232);
    const QColor light = happy ? QColor(255, 246, 170) : QColor(176, 214, 255);
    const QColor dark = happy ? QColor(212, 132, 0) : QColor(24, 60, 150);
    QRadialGradient body(c, r, c + QPointF(-0.35 * r, -0.4 * r));
    body.setColorAt(0.0, light);
    body.setColorAt(0.5, base);
    body.setColorAt(1.0, dark);
    p.setBrush(body);
    p.setPen(QPen(Mix(dark, QColor(0, 0, 0), 0.3), 1.5));
    // Radius r - 1 keeps the 1.5-unit outline within radius r.
    p.drawEllipse(c, r - 1, r - 1);

    // Gloss.
    QRadialGradient gloss(c + QPointF(-0.38 * r, -0.5 * r), 0.38 * r);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(c + QPointF(-0.38 * r, -0.5 * r), 0.42 * r, 0.28 * r);

    const QColor ink = happy ? QColor(70, 40, 0) : QColor(8, 22, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double eyeY = c.y() - 0.22 * r;
    const double eyeDx = 0.32 * r;
    if (happy) {
        p.drawEllipse(QPointF(c.x() - eyeDx, eyeY), 0.09 * r, 0.15 * r);
        p.drawEllipse(QPointF(c.x() + eyeDx, eyeY), 0.09 * r, 0.15 * r);
    } else {
        // Sad eyes with drooping brows.
        p.drawEllipse(QPointF(c.x() - eyeDx, eyeY + 0.04 * r), 0.08 * r, 0.12 * r);
        p.drawEllipse(QPointF(c.x() + eyeDx, eyeY + 0.04 * r), 0.08 * r, 0.12 * r);
        p.setPen(QPen(ink, 0.05 * r, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - eyeDx - 0.14 * r, eyeY - 0.16 * r),
                   QPointF(c.x() - eyeDx + 0.12 * r, eyeY - 0.26 * r));
        p.drawLine(QPointF(c.x() + eyeDx + 0.14 * r, eyeY - 0.16 * r),
                   QPointF(c.x() + eyeDx - 0.12 * r, eyeY - 0.26 * r));
    }
    QPen mouth(ink, 0.075 * r, Qt::SolidLine, Qt::RoundCap);
    p.setPen(mouth);
    p.setBrush(Qt::NoBrush);
    if (happy) {
        const QRectF arc(c.x() - 0.52 * r, c.y() - 0.42 * r, 1.04 * r, 0.92 * r);
        // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock: 200
        // to 340 degrees is the lower part of the ellipse, a smile.
        p.drawArc(arc, 200 * 16, 140 * 16);
        // Rosy cheeks.
        p.setPen(Qt::NoPen);
        for (const double side : {-1.0, 1.0}) {
            QRadialGradient cheek(QPointF(c.x() + side * 0.58 * r, c.y() + 0.16 * r), 0.16 * r);
            cheek.setColorAt(0.0, QColor(255, 120, 60, 110));
            cheek.setColorAt(1.0, QColor(255, 120, 60, 0));
            p.setBrush(cheek);
            p.drawEllipse(QPointF(c.x() + side * 0.58 * r, c.y() + 0.16 * r), 0.16 * r, 0.16 * r);
        }
    } else {
        const QRectF arc(c.x() - 0.38 * r, c.y() + 0.28 * r, 0.76 * r, 0.6 * r);
        // 30 to 150 degrees is the upper part of an ellipse set below the centre, a frown.
        p.drawArc(arc, 30 * 16, 120 * 16);
        // A tear.
        p.setPen(Qt::NoPen);
        QPainterPath tear;
        // The tear starts just below the right eye and is closed by two cubic curves that meet 0.3
        // r lower.
        const QPointF t(c.x() + eyeDx + 0.02 * r, eyeY + 0.22 * r);
        tear.moveTo(t);
        tear.cubicTo(t + QPointF(-0.1 * r, 0.18 * r), t + QPointF(-0.08 * r, 0.3 * r),
                     t + QPointF(0, 0.3 * r));
        tear.cubicTo(t + QPointF(0.08 * r, 0.3 * r), t + QPointF(0.1 * r, 0.18 * r), t);
        QLinearGradient tg(t, t + QPointF(0, 0.3 * r));
        tg.setColorAt(0.0, QColor(230, 246, 255, 220));
        tg.setColorAt(1.0, QColor(140, 200, 255, 240));
        p.setBrush(tg);
        p.drawPath(tear);
    }
    p.restore();
}

QImage MakeEndScreen(bool win, int scale) {
    // Win and loss share the layout, the face at the left and three lines from x 186, with their
    // own background seeds.
    QImage img = MakeDialogBase("KONIEC GRY", win ? 53 : 59, true, scale);
    QPainter p(&img);
    Smooth(p);
    PaintFace(p, QPointF(98, 134), 64, win);
    const double left = 186;
    if (win) {
        DrawText(p, QRectF(left, 82, 206, 34), Qt::AlignLeft | Qt::AlignVCenter, "GRATULACJE.",
                 Font(FontKind::SansBold, 24), scheme::Yellow, true);
        DrawText(p, QRectF(left, 126, 206, 20), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8("Ukryty układ odgadnięty!"), Font(FontKind::Sans, 13.5),
                 scheme::Text, true);
        DrawText(p, QRectF(left, 148, 206, 20), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8("Brawo, świetna gra."), Font(FontKind::Sans, 13.5), scheme::Text,
                 true);
        // Below the lines the window paints the hidden row of the game just won and the row
        // it was found in.
    } else {
        // The loss headline is longer, so it is condensed and fitted to 204 units.
        DrawText(p, QRectF(left, 84, 210, 30), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8("NIESTETY - PRZEGRAŁEŚ."),
                 FittedFont(FontKind::CondensedBold, 18,
                            QString::fromUtf8("NIESTETY - PRZEGRAŁEŚ."), 204),
                 QColor(150, 196, 255), true);
        DrawText(p, QRectF(left, 126, 206, 20), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8("Tym razem się nie udało."), Font(FontKind::Sans, 13.5),
                 scheme::Text, true);
        DrawText(p, QRectF(left, 148, 206, 20), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8("Spróbuj ponownie."), Font(FontKind::Sans, 13.5), scheme::Text,
                 true);
    }
    return img;
}

QImage MakeAbout(int scale) {
    // The emblem takes the face's place at the left, with the name, version and a two-line
    // description beside it.
    QImage img = MakeDialogBase("O PROGRAMIE", 67, true, scale);
    QPainter p(&img);
    Smooth(p);
    PaintEmblem(p, QPointF(98, 132), 58);
    const double left = 186;
    DrawText(p, QRectF(left, 56, 210, 34), Qt::AlignLeft | Qt::AlignVCenter, "Glowolamacz 2.0",
             Font(FontKind::SansBold, 21), scheme::Yellow, true);
    DrawText(p, QRectF(left, 88, 210, 18), Qt::AlignLeft | Qt::AlignVCenter, "wersja 2.0",
             Font(FontKind::Sans, 12.5), scheme::Text, true);
    DrawText(p, QRectF(left, 114, 210, 17), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Gra logiczna: odgadnij ukryty"), Font(FontKind::Sans, 11.5),
             scheme::TextDim, true);
    DrawText(p, QRectF(left, 131, 210, 17), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("układ kolorów w 12 próbach."), Font(FontKind::Sans, 11.5),
             scheme::TextDim, true);
    DrawText(p, QRectF(left, 158, 210, 20), Qt::AlignLeft | Qt::AlignVCenter, "Tervik",
             Font(FontKind::SansBold, 14), scheme::Text, true);
    DrawText(p, QRectF(200, 196, 190, 20), Qt::AlignRight | Qt::AlignVCenter,
             QString::fromUtf8("Gdańsk 2026"), Font(FontKind::Sans, 12), scheme::TextDim, true);
    return img;
}

// The statistics window: the labels, the two panels, the chart's axis with the row numbers
// and the WYZERUJ button. The window writes the numbers, the bars and the setting over it at
// the same places (dialogs/UStatystyka).
QImage MakeStatistics(int scale) {
    // Taller than the other screens, 330 units, to hold the two panels, the chart axis and the
    // reset button.
    QImage img = MakeDialogBase("STATYSTYKA", 71, true, scale, 330);
    QPainter p(&img);
    Smooth(p);
    PaintFramedPanel(p, QRect(12, 64, 380, 84), 200);
    PaintFramedPanel(p, QRect(12, 154, 380, 134), 200);

    const QFont label = Font(FontKind::Sans, 12);
    const char* left[] = {"Rozegrane:", "Wygrane:", "Przegrane:", "Porzucone:"};
    const char* right[] = {"Z podpowiedzią:", "Seria:", "Najlepsza seria:"};
    // Labels 19 units apart from y 70: four on the left and three on the right from x 196.
    for (int i = 0; i < 4; ++i) {
        DrawText(p, QRectF(22, 70 + 19 * i, 84, 18), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8(left[i]), label, scheme::TextDim, true);
    }
    for (int i = 0; i < 3; ++i) {
        DrawText(p, QRectF(196, 70 + 19 * i, 100, 18), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8(right[i]), label, scheme::TextDim, true);
    }

    DrawText(p, QRectF(22, 157, 360, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Wygrane według wiersza, w którym padła odpowiedź"),
             Font(FontKind::Sans, 11), scheme::TextDim, true);
    p.save();
    // Aliased so the chart's axis is one sharp row of pixels at y 266.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(scheme::Frame);
    p.drawLine(22, 266, 381, 266);
    p.restore();
    const QFont rowFont = Font(FontKind::Sans, 10.5);
    for (int row = 1; row <= MaxAttemptRows; ++row) {
        // Row k's number is centred in a 29-unit column starting at 28 + 29 (k - 1).
        DrawText(p, QRectF(28 + 29 * (row - 1), 268, 29, 15), Qt::AlignCenter, QString::number(row),
                 rowFont, scheme::TextDim);
    }

    DrawText(p, QRectF(16, 292, 270, 15), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Wszystkie ustawienia razem:"), Font(FontKind::Sans, 11),
             scheme::TextDim, true);
    // The same rectangle the hot-spot sheet outlines for the reset button.
    const QRectF button(296, 296, 96, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(button.translated(1.5, 2), 5, 5);
    PaintYellowButton(p, button, "WYZERUJ", 12, false, false);
    return img;
}

}  // namespace

// Makes every picture in a fixed order. The skin and the message box come first because the
// palettes, the check button, the icons and the box buttons are crops of them, which also keeps
// those crops at the same scale. Boards exist for 4 to 8 fields and palettes for 4 to 8 colours;
// the numbered variants, marked L, come last.
std::vector<Picture> MakePictures(int scale) {
    std::vector<Picture> out;
    const QImage skin = MakeMainSkin(scale);
    const QImage box = MakeMessageBox(scale);
    for (int f = 4; f <= 8; ++f) {
        out.push_back({QString("KOLORY%1").arg(f), MakeBoard(f, scale)});
    }
    for (int k = 4; k <= 8; ++k) {
        out.push_back({QString("KULKI%1").arg(k), MakePalette(k, skin, false)});
    }
    out.push_back({"KULKI28", MakePegStrip(false, scale)});
    out.push_back({"POLE", MakeField(false, scale)});
    out.push_back({"POLERED", MakeField(true, scale)});
    out.push_back({"OKNOWARNING", box});
    out.push_back({"IKOINFO", MakeIcon('i', box)});
    out.push_back({"IKOPYTANIE", MakeIcon('?', box)});
    out.push_back({"IKOUWAGA", MakeIcon('!', box)});
    const std::array<std::pair<const char*, const char*>, 4> buttons{{
        {"BUTTAK", "TAK"},
        {"BUTNIE", "NIE"},
        {"BUTANULUJ", "ANULUJ"},
        {"BUTZAMKNIJ", "ZAMKNIJ"},
    }};
    for (const auto& [name, caption] : buttons) {
        out.push_back({name, MakeBoxButton(caption, false, box)});
    }
    // The selected variants reuse the names with AKT appended, for example BUTTAKAKT.
    for (const auto& [name, caption] : buttons) {
        out.push_back({QString(name) + "AKT", MakeBoxButton(caption, true, box)});
    }
    out.push_back({"GLOWNY", skin});
    out.push_back({"BUTTONY", MakeCheckButton(skin)});
    out.push_back({"MENUPLIK", MakeMenuPanel(scale)});
    out.push_back({"MENUPOMOC", MakeMenuPanel(scale)});
    out.push_back({"MENUOPCJE", MakeMenuPanel(scale, QSize(190, 143))});
    out.push_back({"USTAWIENIA", MakeSettings(scale)});
    out.push_back({"GRATULACJE", MakeEndScreen(true, scale)});
    out.push_back({"KONDOLENCJE", MakeEndScreen(false, scale)});
    out.push_back({"ABOUT", MakeAbout(scale)});
    out.push_back({"STATYSTYKA", MakeStatistics(scale)});
    // The numbers mode: the same balls with their colour numbers.
    for (int k = 4; k <= 8; ++k) {
        out.push_back({QString("KULKI%1L").arg(k), MakePalette(k, skin, true)});
    }
    out.push_back({"KULKI28L", MakePegStrip(true, scale)});
    return out;
}

// A linear search returning the first picture with the name, or a null image when none matches.
QImage FindPicture(const std::vector<Picture>& pictures, const QString& name) {
    for (const Picture& pic : pictures) {
        if (pic.name == name) {
            return pic.image;
        }
    }
    return {};
}

GameView RandomGameView(int fieldCount, int colourCount, int checkedRows, bool lost,
                        std::uint32_t seed) {
    Lcg rng(seed);
    // next() is in [0, 1), so colour() is uniform over 1..colourCount: with 6 colours, 0.99 gives
    // 1 + 5 = 6.
    auto colour = [&] { return 1 + static_cast<int>(rng.next() * colourCount); };
    GameView view;
    view.fieldCount = fieldCount;
    view.colourCount = colourCount;
    for (int f = 0; f < fieldCount; ++f) {
        view.hidden.push_back(colour());
    }
    for (int r = 0; r < checkedRows; ++r) {
        std::vector<int> row;
        // Each field copies the hidden colour with probability 0.15 + 0.06 r: 15 % in the first
        // checked row, 45 % in the sixth.
        for (int f = 0; f < fieldCount; ++f) {
            // Later rows keep more of the hidden colours, as a player closing in would.
            row.push_back(rng.next() < 0.15 + 0.06 * r ? view.hidden[static_cast<std::size_t>(f)]
                                                       : colour());
        }
        view.checked.push_back(row);
    }
    // A lost view shows the hidden row and has no row in progress.
    view.revealed = lost;
    if (!lost) {
        for (int f = 0; f < fieldCount; ++f) {
            // The row in progress fills all but its last two fields, which stay 0 (empty).
            // ComposeGame compares cursor with 1-based field numbers, so fieldCount - 1 highlights
            // the first empty field: with 6 fields, fields 1 to 4 are filled and field 5 is
            // highlighted.
            view.current.push_back(f < fieldCount - 2 ? colour() : 0);
        }
        view.cursor = fieldCount - 1;
    }
    return view;
}

// Counts exact matches first and marks them used, then gives each unused attempt peg the first
// unused hidden peg of its colour, so no hidden peg counts twice. Hidden [1,2,2,3] and attempt
// [2,2,1,1] give 1 exact and 2 colour-only; the last 1 finds no unused 1. hidden must be at least
// as long as attempt.
std::pair<int, int> ScoreRow(const std::vector<int>& hidden, const std::vector<int>& attempt) {
    std::vector<bool> usedHidden(hidden.size(), false);
    std::vector<bool> usedAttempt(attempt.size(), false);
    int exact = 0;
    for (std::size_t i = 0; i < attempt.size(); ++i) {
        if (attempt[i] == hidden[i]) {
            usedHidden[i] = usedAttempt[i] = true;
            ++exact;
        }
    }
    int colourOnly = 0;
    for (std::size_t i = 0; i < attempt.size(); ++i) {
        // The loop ends as soon as this attempt peg is matched.
        for (std::size_t j = 0; j < hidden.size() && !usedAttempt[i]; ++j) {
            if (!usedHidden[j] && attempt[i] == hidden[j]) {
                usedHidden[j] = usedAttempt[i] = true;
                ++colourOnly;
            }
        }
    }
    return {exact, colourOnly};
}

QImage ComposeGame(const std::vector<Picture>& pictures, const GameView& view) {
    const int fieldCount = view.fieldCount;
    // Window and board are copied because both are painted on; the other pictures are only read.
    QImage window = FindPicture(pictures, "GLOWNY").copy();
    QImage board = FindPicture(pictures, QString("KOLORY%1").arg(fieldCount)).copy();
    const QString suffix = view.numbered ? "L" : "";
    const QImage pegs = FindPicture(pictures, "KULKI28" + suffix);
    const QImage field = FindPicture(pictures, "POLE");
    const QImage cursor = FindPicture(pictures, "POLERED");
    {
        // The same picture operations, at the same places, as the program's board painter.
        QPainter p(&board);
        // Draws strip cell colour from x (colour - 1) x 28; 0 or any value outside 1..10 draws
        // nothing, which leaves an empty field bare.
        auto peg = [&](int colour, int x, int y) {
            if (colour >= 1 && colour <= 10) {
                p.drawImage(QPoint(x, y), Crop(pegs, QRect((colour - 1) * Cell, 0, Cell, Cell)));
            }
        };
        auto attemptRow = [&](int row, const std::vector<int>& colours, int highlighted) {
            for (int f = 1; f <= fieldCount; ++f) {
                p.drawImage(AttemptFieldLeft(fieldCount, f), RowTop(row),
                            f == highlighted ? cursor : field);
                peg(colours[static_cast<std::size_t>(f - 1)], PegLeft(fieldCount, f), PegTop(row));
            }
        };
        // Checked rows are numbered from 1 in order; row keeps the last number so the row in
        // progress goes right below it.
        int row = 0;
        for (const std::vector<int>& attempt : view.checked) {
            ++row;
            attemptRow(row, attempt, 0);
            for (int k = 1; k <= fieldCount; ++k) {
                p.drawImage(ScoringFieldLeft(k), RowTop(row), field);
            }
            // When the view is revealed and the checked rows reach the last row, that row gets its
            // fields but no markers.
            if (view.revealed && row == MaxAttemptRows) {
                break;
            }
            const auto [exact, colourOnly] = ScoreRow(view.hidden, attempt);
            // Markers are packed from position 1, exact ones (cell 9) before colour-only ones
            // (cell 10), so they do not follow the field order.
            for (int k = 1; k <= exact + colourOnly; ++k) {
                peg(k <= exact ? 9 : 10, MarkerLeft(k), PegTop(row));
            }
        }
        // The row in progress goes one below the last checked row, its cursor field drawn from the
        // highlighted field picture.
        if (!view.current.empty()) {
            attemptRow(row + 1, view.current, view.cursor);
        }
        if (view.revealed) {
            // Each hidden colour goes into its revealed place, one per field.
            for (int k = 1; k <= fieldCount; ++k) {
                peg(view.hidden[static_cast<std::size_t>(k - 1)], RevealedPegLeft(k),
                    RevealedPegTop);
            }
        }
    }
    QPainter p(&window);
    // Board, the palette for the colour count (plain or numbered to match the peg strip) and the
    // check button go into their panels of the skin copy.
    p.drawImage(BoardPanel.topLeft(), board);
    p.drawImage(PalettePanel.topLeft(),
                FindPicture(pictures, QString("KULKI%1").arg(view.colourCount) + suffix));
    p.drawImage(CheckPanel.topLeft(), FindPicture(pictures, "BUTTONY"));
    return window;
}

}  // namespace assetgen
