// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/Art.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace assetgen {

namespace {

// LoadFonts looks for the four font files only in this absolute folder.
const char* const FontFolder = "/usr/share/fonts/truetype/dejavu/";

struct FontFile {
    FontKind kind;
    const char* file;
};
// Each FontKind's value indexes g_families, so the kinds listed here must fall within 0..3.
constexpr std::array<FontFile, 4> FontFiles{{
    {FontKind::Sans, "DejaVuSans.ttf"},
    {FontKind::SansBold, "DejaVuSans-Bold.ttf"},
    {FontKind::Condensed, "DejaVuSansCondensed.ttf"},
    {FontKind::CondensedBold, "DejaVuSansCondensed-Bold.ttf"},
}};
// Stays empty until LoadFonts fills it; a Font made before then has an empty family name.
std::array<QString, 4> g_families;

std::size_t KindIndex(FontKind kind) {
    return static_cast<std::size_t>(kind);
}

// Rounds to the nearest integer and clamps to 0..255: 255.6 becomes 255 and -0.4 becomes 0.
int Channel(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

}  // namespace

// Stops at the first file that cannot be added or has no family and returns false; families
// already filled stay set.
bool LoadFonts() {
    for (const FontFile& f : FontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString(FontFolder) + f.file);
        if (id < 0) {
            return false;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            return false;
        }
        g_families[KindIndex(f.kind)] = families.first();
    }
    return true;
}

// The pixel size is rounded, so 12.5 becomes 13. Both bold kinds are made bold, and both condensed
// kinds are also set to semi-condensed stretch.
QFont Font(FontKind kind, double pixelSize) {
    QFont f(g_families[KindIndex(kind)]);
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    const bool bold = kind == FontKind::SansBold || kind == FontKind::CondensedBold;
    f.setBold(bold);
    if (kind == FontKind::Condensed || kind == FontKind::CondensedBold) {
        f.setStretch(QFont::SemiCondensed);
    }
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Shrinks one pixel at a time while the text is wider than `width`. It stops once the size is 6 or
// less, so very long text can still overflow. For example, a start of 14 goes no lower than 6, and
// a start of 6 or less is never shrunk.
QFont FittedFont(FontKind kind, double pixelSize, const QString& text, double width) {
    QFont f = Font(kind, pixelSize);
    while (pixelSize > 6 && QFontMetricsF(f).horizontalAdvance(text) > width) {
        pixelSize -= 1.0;
        f = Font(kind, pixelSize);
    }
    return f;
}

// `n` must be between 1 and 8; any other value makes at() throw std::out_of_range.
QColor PegColour(int n) {
    // Chosen to differ in lightness as well as hue, so that players who confuse red and green
    // (or blue and brown) still tell them apart: dark black and brown, mid blue and red,
    // lighter magenta and green, light turquoise and yellow.
    static const std::array<QColor, 8> colours{{
        {230, 40, 40},   // 1 red
        {38, 92, 226},   // 2 blue
        {72, 190, 64},   // 3 green
        {255, 218, 40},  // 4 yellow
        {226, 84, 214},  // 5 magenta
        {98, 56, 24},    // 6 brown
        {40, 40, 46},    // 7 black
        {70, 222, 214},  // 8 turquoise
    }};
    return colours.at(static_cast<std::size_t>(n - 1));
}

// Linear blend of every channel, alpha included: t = 0 gives `a` and t = 1 gives `b`. For example,
// a red of 230 blended toward 255 with t = 0.45 gives 230 + 25 × 0.45 = 241.25, which becomes 241.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor(Channel(a.red() + (b.red() - a.red()) * t),
                  Channel(a.green() + (b.green() - a.green()) * t),
                  Channel(a.blue() + (b.blue() - a.blue()) * t),
                  Channel(a.alpha() + (b.alpha() - a.alpha()) * t));
}

void Smooth(QPainter& p) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
}

// Paints its layers in this order, each over the last: shadow, body, lower reflection, gloss.
// save/restore leaves the caller's pen, brush and hints unchanged.
void DrawBall(QPainter& p, QPointF c, double r, const QColor& base) {
    p.save();
    Smooth(p);
    p.setPen(Qt::NoPen);

    // Contact shadow: a soft dark disc a little below right, mostly hidden by the body.
    QRadialGradient shadow(c + QPointF(0.5, 1.0), r + 1.2);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 90));
    // The stop at r/(r+1.2) keeps the shadow dark out to the ball's radius and fades it only in
    // the last 1.2 px; for r = 10 the stop is 10/11.2 ≈ 0.89.
    shadow.setColorAt(r / (r + 1.2), QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0.5, 1.0), r + 1.2, r + 1.2);

    // Body: lit from the top left.
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // Luma with the 0.299/0.587/0.114 weights. Dark bases (luma below 80) get less lightening and
    // more darkening; the black peg (40,40,46) has a luma of about 40.7.
    const double luma = 0.299 * base.red() + 0.587 * base.green() + 0.114 * base.blue();
    const QColor light = Mix(base, white, luma < 80 ? 0.38 : 0.45);
    const QColor dark = Mix(base, black, luma < 80 ? 0.55 : 0.45);
    // The focal point is shifted up and left of the centre, which puts the light spot there.
    QRadialGradient body(c, r * 1.02, c + QPointF(-0.36 * r, -0.42 * r));
    body.setColorAt(0.0, light);
    body.setColorAt(0.42, base);
    body.setColorAt(0.85, Mix(base, dark, 0.6));
    body.setColorAt(1.0, dark);
    p.setBrush(body);
    p.setPen(QPen(Mix(base, black, 0.62), 0.9));
    // Inset by 0.45 so the 0.9-wide outline, centred on the edge, ends exactly at radius r.
    p.drawEllipse(c, r - 0.45, r - 0.45);
    p.setPen(Qt::NoPen);

    // Reflected light along the lower edge.
    QRadialGradient bounce(c + QPointF(0.15 * r, 0.55 * r), 0.62 * r);
    bounce.setColorAt(0.0, QColor(255, 255, 255, 52));
    bounce.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(bounce);
    p.drawEllipse(c + QPointF(0.15 * r, 0.55 * r), 0.62 * r, 0.36 * r);

    // Specular highlight.
    const QPointF hc = c + QPointF(-0.33 * r, -0.45 * r);
    QRadialGradient gloss(hc, 0.40 * r);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 235));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 130));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(hc, 0.46 * r, 0.32 * r);
    p.restore();
}

// The shadow is a translucent black copy offset by (1,1) and drawn first, so the real text covers
// it.
void DrawText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f,
              const QColor& colour, bool shadow) {
    p.save();
    Smooth(p);
    p.setFont(f);
    if (shadow) {
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(r.translated(1, 1), flags, text);
    }
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

// Works only for text drawn centred in `r`, as DrawText does with AlignCenter. It finds the text's
// left edge from its full width and the baseline from ascent and descent. It then draws a bar one
// pixel high, 2 px below the baseline and as wide as the first letter, rounded to whole pixels
// with antialiasing off.
void UnderlineFirstLetter(QPainter& p, const QRectF& r, const QString& text, const QFont& f,
                          const QColor& colour) {
    const QFontMetricsF fm(f);
    const double width = fm.horizontalAdvance(text);
    const double first = fm.horizontalAdvance(text.left(1));
    const double left = r.center().x() - width / 2.0;
    const double baseline = r.center().y() + (fm.ascent() - fm.descent()) / 2.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(
        QRectF(std::round(left + 0.5), std::round(baseline + 2.0), std::round(first - 0.5), 1.0));
    p.restore();
}

// A linear congruential step that relies on unsigned wraparound. The result is the state shifted
// right by 8 and divided by 2^24.
double Lcg::next() {
    m_state = m_state * 1664525u + 1013904223u;
    return static_cast<double>(m_state >> 8) / 16777216.0;
}

// The same seed and bubble count always give the same picture. Every shape draws from one random
// sequence in a fixed order, so adding or removing a draw shifts every later shape.
void PaintAbstractBackground(QPainter& p, const QRectF& area, std::uint32_t seed, int bubbles) {
    p.save();
    Smooth(p);
    p.setClipRect(area);
    QLinearGradient g(area.topLeft(), area.bottomRight());
    g.setColorAt(0.0, QColor(9, 20, 50));
    g.setColorAt(0.55, QColor(12, 28, 68));
    g.setColorAt(1.0, QColor(8, 18, 46));
    p.fillRect(area, g);

    Lcg rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < bubbles; ++i) {
        // Centres may lie up to 10% outside the area; the clip rectangle keeps the paint inside.
        const QPointF c(area.left() + rng.range(-0.1, 1.1) * area.width(),
                        area.top() + rng.range(-0.1, 1.1) * area.height());
        const double r = rng.range(0.08, 0.30) * std::max(area.width(), area.height());
        // The alpha is truncated to an integer from 14 to 33.
        const int alpha = static_cast<int>(rng.range(14, 34));
        const QColor tint = Mix(QColor(40, 86, 190), QColor(60, 140, 220), rng.next());
        QRadialGradient bubble(c, r, c + QPointF(-0.3 * r, -0.35 * r));
        QColor inner = tint;
        inner.setAlpha(alpha);
        QColor edge = tint;
        edge.setAlpha(alpha / 3);
        QColor none = tint;
        none.setAlpha(0);
        bubble.setColorAt(0.0, inner);
        bubble.setColorAt(0.85, edge);
        bubble.setColorAt(0.97, QColor(110, 150, 230, alpha / 2));
        bubble.setColorAt(1.0, none);
        p.setBrush(bubble);
        p.drawEllipse(c, r, r);
    }
    // A few thin arcs for movement.
    p.setBrush(Qt::NoBrush);
    // Exactly four arcs, drawn after the bubbles, continue the same random sequence.
    for (int i = 0; i < 4; ++i) {
        const QPointF c(area.left() + rng.range(0.0, 1.0) * area.width(),
                        area.top() + rng.range(0.3, 1.4) * area.height());
        const double r = rng.range(0.4, 0.9) * area.width();
        p.setPen(QPen(QColor(90, 130, 220, static_cast<int>(rng.range(12, 26))), 1.2));
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

// A vertical gradient at the given alpha, then two one-pixel outlines: the frame colour outside
// and a translucent dark line just inside it.
void PaintFramedPanel(QPainter& p, const QRect& r, int alpha) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(28, 56, 118, alpha));
    g.setColorAt(1.0, QColor(20, 42, 94, alpha));
    p.fillRect(r, g);
    PaintOutline(p, r, scheme::Frame);
    PaintOutline(p, r.adjusted(1, 1, -1, -1), QColor(8, 18, 44, 170));
    p.restore();
}

// A two-pixel border: a light outer line and a near-black inner line.
void PaintWindowBorder(QPainter& p, const QSize& size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    PaintOutline(p, QRect(QPoint(0, 0), size), QColor(96, 126, 196));
    PaintOutline(p, QRect(1, 1, size.width() - 2, size.height() - 2), QColor(3, 8, 22));
    p.restore();
}

// The title goes from titleLeft to the strip's right edge, vertically centred, in bold with a
// shadow; an empty title draws only the strip.
void PaintTitleStrip(QPainter& p, const QRectF& r, const QString& title, double titleLeft,
                     double fontPx) {
    p.save();
    Smooth(p);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(58, 98, 186));
    g.setColorAt(0.48, QColor(32, 64, 140));
    g.setColorAt(0.52, QColor(24, 52, 122));
    g.setColorAt(1.0, QColor(18, 40, 98));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 152, 226), 1.0));
    // The half-pixel inset puts the 1-px pen on pixel centres, so the edge stays inside `r`.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // Gloss on the upper half.
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 60));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 8));
    p.setBrush(gloss);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + 1.5, r.width() - 4, r.height() / 2 - 1.5), 5,
                      5);
    if (!title.isEmpty()) {
        DrawText(p, QRectF(titleLeft, r.top(), r.right() - titleLeft, r.height()),
                 Qt::AlignLeft | Qt::AlignVCenter, title, Font(FontKind::SansBold, fontPx),
                 scheme::Text, true);
    }
    p.restore();
}

namespace {

// Does not save or restore the painter; its callers do, so its pen and brush do not leak to their
// callers.
void PaintGlyphButton(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 20, 52, 200), 1.0));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.drawLine(QPointF(r.left() + 3, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
}

}  // namespace

void PaintCloseGlyph(QPainter& p, const QRectF& r) {
    p.save();
    Smooth(p);
    PaintGlyphButton(p, r, QColor(222, 86, 72), QColor(164, 36, 30));
    const QPointF c = r.center();
    // Each arm of the cross reaches 22% of the shorter side from the centre; a 20×20 button gives
    // an X 8.8 px across.
    const double d = std::min(r.width(), r.height()) * 0.22;
    QPen pen(QColor(255, 246, 240), 2.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    p.restore();
}

void PaintMinimiseGlyph(QPainter& p, const QRectF& r) {
    p.save();
    Smooth(p);
    PaintGlyphButton(p, r, QColor(78, 116, 200), QColor(34, 66, 144));
    const QPointF c = r.center();
    const double d = r.width() * 0.24;
    p.setPen(QPen(QColor(240, 244, 252), 2.0, Qt::SolidLine, Qt::RoundCap));
    // The bar sits 3 px below the centre and is 48% of the button's width.
    p.drawLine(c + QPointF(-d, 3.0), c + QPointF(d, 3.0));
    p.restore();
}

void PaintYellowButton(QPainter& p, const QRectF& r, const QString& caption, double fontPx,
                       bool underlineFirst, bool selected) {
    p.save();
    Smooth(p);
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(255, 234, 132));
    g.setColorAt(0.5, QColor(255, 214, 62));
    g.setColorAt(1.0, QColor(242, 184, 20));
    p.setBrush(g);
    p.setPen(QPen(scheme::YellowDark, 1.0));
    p.drawRoundedRect(body, 5, 5);
    // Gloss.
    p.setPen(Qt::NoPen);
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 20));
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + 1.5, r.width() - 4, r.height() / 2 - 1), 4, 4);
    // Antialiasing is off for the bar so that it covers whole pixels. It is 3 px high, starts 5 px
    // in from each side, and its top is 5 px above the bottom edge.
    if (selected) {
        // The red line along the lower edge marks the keyboard selection.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(QColor(214, 30, 30));
        p.drawRect(QRectF(r.left() + 5, r.bottom() - 5, r.width() - 10, 3));
        p.setRenderHint(QPainter::Antialiasing, true);
    }
    const QFont f = Font(FontKind::SansBold, fontPx);
    // The caption keeps its place whether or not the button is selected, so it never jumps
    // when the selection moves.
    const QRectF textRect = r.adjusted(0, -1, 0, -1);
    DrawText(p, textRect, Qt::AlignCenter, caption, f, scheme::Ink);
    if (underlineFirst) {
        UnderlineFirstLetter(p, textRect, caption, f, scheme::Ink);
    }
    p.restore();
}

// The eight peg colours, in order 1..8, are placed at 45° steps starting at the top; because y
// grows downward, the order runs clockwise. The ring radius is radius − small, so the outer balls
// touch `radius`. A pale centre ball with a "?" is drawn last.
void PaintEmblem(QPainter& p, QPointF centre, double radius) {
    p.save();
    Smooth(p);
    // Soft halo behind the ring.
    QRadialGradient halo(centre, radius * 1.35);
    halo.setColorAt(0.0, QColor(70, 120, 230, 90));
    halo.setColorAt(0.7, QColor(40, 80, 190, 40));
    halo.setColorAt(1.0, QColor(40, 80, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 1.35, radius * 1.35);
    const double small = radius * 0.27;
    for (int i = 0; i < 8; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 4;
        DrawBall(p, centre + QPointF(std::cos(a), std::sin(a)) * (radius - small), small,
                 PegColour(i + 1));
    }
    DrawBall(p, centre, radius * 0.36, QColor(236, 240, 250));
    DrawText(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
             Qt::AlignCenter, "?", Font(FontKind::SansBold, radius * 0.5), QColor(26, 52, 120));
    p.restore();
}

// `r` is in logical units and is scaled by the device pixel ratio truncated to an integer. At
// ratio 2, (10,5,20,8) copies pixels (20,10,40,16), and the part keeps ratio 2.
QImage Crop(const QImage& image, const QRect& r) {
    const int scale = static_cast<int>(image.devicePixelRatio());
    QImage part = image.copy(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
    part.setDevicePixelRatio(scale);
    return part;
}

// `w` and `h` are logical sizes; the backing image is `scale` times larger in each direction.
QImage Blank(int w, int h, const QColor& fill, int scale) {
    QImage img(w * scale, h * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(fill);
    return img;
}

// The top and bottom rows span the full width, and the sides leave out the corner pixels, so no
// pixel is painted twice. This matters for translucent colours such as the alpha-170 inner line of
// PaintFramedPanel.
void PaintOutline(QPainter& p, const QRect& box, const QColor& colour) {
    const int w = box.width();
    const int h = box.height();
    PaintHairline(p, QRect(box.left(), box.top(), w, 1), colour);
    PaintHairline(p, QRect(box.left(), box.bottom(), w, 1), colour);
    PaintHairline(p, QRect(box.left(), box.top() + 1, 1, h - 2), colour);
    PaintHairline(p, QRect(box.right(), box.top() + 1, 1, h - 2), colour);
}

// Fills whole pixels of an integer rectangle, so the line stays sharp whatever the painter's
// antialiasing setting.
void PaintHairline(QPainter& p, const QRect& cells, const QColor& colour) {
    p.fillRect(cells, colour);
}

}  // namespace assetgen
