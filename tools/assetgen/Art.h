// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing helpers shared by every picture of the game: the colour scheme, the fonts, the glossy
// balls and the pieces of window chrome (title strips, frames, buttons, glyphs).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace assetgen {

// The dark-blue scheme.
namespace scheme {
inline const QColor Deep{7, 16, 40};          // darkest background
inline const QColor Navy{13, 29, 66};         // window body
inline const QColor NavyLight{24, 50, 108};   // panels
inline const QColor Frame{126, 156, 224};     // thin light frames
inline const QColor FrameDark{5, 12, 32};     // bevel line inside a frame
inline const QColor Text{236, 240, 248};      // light text
inline const QColor TextDim{150, 170, 214};   // secondary text
inline const QColor Yellow{255, 211, 64};     // accent: buttons, highlighted field
inline const QColor YellowDark{196, 142, 0};  // outline of yellow things
inline const QColor Ink{40, 30, 6};           // text on yellow
inline const QColor FieldFrame{22, 44, 104};  // frame of an empty field
}  // namespace scheme

// Loads the DejaVu fonts from the system font folder; false when one is missing.
bool LoadFonts();

enum class FontKind { Sans, SansBold, Condensed, CondensedBold };
// A font of the given pixel size, antialiased and unhinted so sizes scale smoothly.
QFont Font(FontKind kind, double pixelSize);

// The font at pixelSize or the largest smaller whole-pixel size at which text fits width.
QFont FittedFont(FontKind kind, double pixelSize, const QString& text, double width);

// Peg colour n (1..8): red, blue, green, yellow, magenta, brown, black, turquoise.
QColor PegColour(int n);

QColor Mix(const QColor& a, const QColor& b, double t);

// A painter with antialiasing on every kind of primitive.
void Smooth(QPainter& p);

// A glossy shaded ball: radial body with a light side at the top left, a soft rim, a specular
// highlight and a faint contact shadow below right.
void DrawBall(QPainter& p, QPointF centre, double radius, const QColor& base);

// Text helpers: the text centred (or aligned by flags) in the rectangle, optionally with a soft
// dark shadow one pixel below right.
void DrawText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f,
              const QColor& colour, bool shadow = false);
// Underlines the first letter of text drawn centred in r with font f.
void UnderlineFirstLetter(QPainter& p, const QRectF& r, const QString& text, const QFont& f,
                          const QColor& colour);

// Deterministic pseudo-random numbers for the abstract backgrounds.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : m_state(seed) {}
    double next();  // uniform in [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t m_state;
};

// Abstract dark-blue background: a diagonal gradient with large translucent bubbles and arcs.
void PaintAbstractBackground(QPainter& p, const QRectF& area, std::uint32_t seed, int bubbles);

// A thin-framed, slightly lighter panel (frame line on the rectangle's edge pixels).
void PaintFramedPanel(QPainter& p, const QRect& r, int alpha = 215);

// Window chrome: a 1-px light border around the whole picture and a glossy title strip.
void PaintWindowBorder(QPainter& p, const QSize& size);
void PaintTitleStrip(QPainter& p, const QRectF& r, const QString& title, double titleLeft,
                     double fontPx);
// A small rounded button with a glyph: the X close glyph and the minimise bar.
void PaintCloseGlyph(QPainter& p, const QRectF& r);
void PaintMinimiseGlyph(QPainter& p, const QRectF& r);

// A yellow button with a dark caption; selected adds a red line along the lower edge.
void PaintYellowButton(QPainter& p, const QRectF& r, const QString& caption, double fontPx,
                       bool underlineFirst, bool selected);

// The game's emblem: a ring of the eight peg colours around a larger glossy ball.
void PaintEmblem(QPainter& p, QPointF centre, double radius);

// A copy of a rectangle (in the picture's own units) of a picture, at the picture's scale (for
// backgrounds that must continue the picture below).
QImage Crop(const QImage& image, const QRect& r);

// A blank picture of w x h units filled with `fill`, made of `scale` x `scale` pixels a unit:
// painters on it work in units, so one drawing serves every scale.
QImage Blank(int w, int h, const QColor& fill, int scale);

// Sharp one-unit lines as filled rectangles, which cover exactly scale x scale pixels a unit
// (an aliased pen of one unit would land half a unit off at scale 2): the ring of unit cells
// just inside `box`, and a row or column of unit cells.
void PaintOutline(QPainter& p, const QRect& box, const QColor& colour);
void PaintHairline(QPainter& p, const QRect& cells, const QColor& colour);

}  // namespace assetgen
