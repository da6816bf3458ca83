// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/ContactSheet.h"

#include <QPainter>

#include <algorithm>

#include "tools/assetgen/Art.h"

namespace assetgen {

namespace {

// Item texts of the drop-down menu as the program draws them, for a realistic overlay.
void DrawMenuTexts(QPainter& p, QPoint origin) {
    // Item offsets are relative to the menu panel's top-left corner passed as origin, so the same
    // list serves wherever the panel is laid over a window; the underscore rows are drawn as
    // ordinary text like the captions.
    const QFont f = Font(FontKind::Sans, 11);
    const struct {
        int x, y;
        const char* text;
    } items[] = {
        {16, 11, "Nowa gra              F2"}, {16, 28, "Kontynuacja gry ..."},
        {16, 38, "____________________"},     {16, 59, "Zapisz stan gry ..."},
        {15, 70, "____________________"},     {16, 90, "Zamknij"},
    };
    // Each item gets a 110 x 14 box from its offset, left-aligned and vertically centred, in
    // near-white so it reads on the dark panel.
    for (const auto& item : items) {
        DrawText(p, QRectF(origin.x() + item.x, origin.y() + item.y, 110, 14),
                 Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(item.text), f,
                 QColor(244, 244, 244));
    }
}

// Builds one sheet tile: an 18-pixel caption band, then the image enlarged by scale. The caption
// gives the image's own size, not the enlarged one, plus the factor when above 1. A 28 x 28
// picture at scale 3 gets a 120 x 102 tile, since the width is raised to at least 120 so a small
// picture still has room for its caption.
QImage Labelled(const QImage& image, const QString& label, int scale) {
    const int w = std::max(image.width() * scale, 120);
    QImage out(w, image.height() * scale + 18, QImage::Format_RGB32);
    out.fill(QColor(60, 62, 70));
    QPainter p(&out);
    DrawText(p, QRectF(0, 0, w, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QString("%1  %2x%3%4")
                 .arg(label)
                 .arg(image.width())
                 .arg(image.height())
                 .arg(scale > 1 ? QString("  (x%1)").arg(scale) : QString()),
             Font(FontKind::Sans, 11), QColor(230, 230, 230));
    // Drawing into a target rectangle larger than the image enlarges it; no smooth-pixmap hint is
    // set on this painter, so each source pixel becomes a hard block and single-pixel detail stays
    // visible.
    p.drawImage(QRect(0, 18, image.width() * scale, image.height() * scale), image);
    return out;
}

// Lays the tiles out in rows no wider than maxWidth.
QImage Sheet(const std::vector<QImage>& tiles, int maxWidth) {
    // Places the tiles left to right with a 12-pixel gap around and between them, opening a new
    // row when the next tile would pass maxWidth. With maxWidth 1600 and 700-wide tiles the first
    // goes at x 12, the second at 724 (724 + 700 + 12 = 1436 fits), and the third would end at
    // 2148, so it starts a row at x 12 below the taller of the first two.
    const int gap = 12;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    int width = 0;
    std::vector<QPoint> places;
    for (const QImage& t : tiles) {
        // The x > gap test keeps a tile on a row that is still empty, so a tile wider than
        // maxWidth gets a row of its own and widens the sheet instead of leaving an empty row
        // above it.
        if (x + t.width() + gap > maxWidth && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += t.width() + gap;
        // x already includes the trailing gap, so the widest row sets the width with a right
        // margin equal to the gap.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, t.height());
    }
    // The height adds the last row and a bottom gap; with no tiles the width stays 0 and the image
    // is empty.
    QImage out(width, y + rowHeight + gap, QImage::Format_RGB32);
    out.fill(QColor(40, 42, 48));
    QPainter p(&out);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        p.drawImage(places[i], tiles[i]);
    }
    return out;
}

// The program's click areas and controls drawn over a picture, to check that they line up.
QImage WithHotSpots(const QImage& image, std::initializer_list<QRect> rects) {
    // Works on a copy so the decoded picture passed in stays unmarked.
    QImage out = image.copy();
    QPainter p(&out);
    p.setPen(QColor(255, 0, 255));
    p.setBrush(Qt::NoBrush);
    for (const QRect& r : rects) {
        // A one-pixel aliased pen outlines a rectangle one pixel wider and taller than it, so the
        // rectangle is shrunk by one to put the magenta line on the hot spot's own edge pixels.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    return out;
}

// These rectangles repeat, as literal numbers, the places used to paint the pictures (the
// constants at the top of Pictures.cpp, the menu panel laid at 62,79, the settings controls, the
// statistics button), so a moved control must be changed in both places for the overlay to stay
// meaningful.
std::vector<QImage> HotSpotTiles(const std::vector<Picture>& decoded) {
    std::vector<QImage> tiles;
    tiles.push_back(
        Labelled(WithHotSpots(FindPicture(decoded, "GLOWNY"), {{16, 16, 633, 25},
                                                               {672, 23, 20, 17},
                                                               {698, 22, 20, 17},
                                                               {51, 52, 60, 17},
                                                               {113, 52, 99, 17},
                                                               {223, 52, 72, 17},
                                                               {424, 54, 209, 13},
                                                               {51, 80, 640, 448},
                                                               {73, 527, 281, 47},
                                                               {478, 527, 135, 47},
                                                               {478 + 19, 527 + 10, 97, 24},
                                                               {62, 79, 133, 115},
                                                               {232, 79, 133, 115}}),
                 "GLOWNY hot spots", 1));
    // The check button picture is a crop of the check panel, so its hot spot is the check label
    // rectangle in the crop's own coordinates; scale 2 makes its edges easier to judge.
    tiles.push_back(Labelled(WithHotSpots(FindPicture(decoded, "BUTTONY"), {{19, 10, 97, 24}}),
                             "BUTTONY LSprawdzBut", 2));
    // Message-box places: the icon, the title text, the close glyph, the text area that
    // WriteContactSheets also fills with a question, and button places at x 63, 156, 248 and 190.
    tiles.push_back(
        Labelled(WithHotSpots(FindPicture(decoded, "OKNOWARNING"), {{12, 4, 42, 43},
                                                                    {56, 5, 281, 23},
                                                                    {323, 8, 17, 17},
                                                                    {17, 51, 313, 53},
                                                                    {63, 116, 88, 26},
                                                                    {156, 116, 88, 26},
                                                                    {248, 116, 88, 26},
                                                                    {190, 116, 88, 26}}),
                 "OKNOWARNING controls", 2));
    // Settings controls: the two button hot spots, the three combo arrows that PaintComboField
    // draws under the same rectangles, and the text areas of the combo fields.
    tiles.push_back(Labelled(WithHotSpots(FindPicture(decoded, "USTAWIENIA"), {{256, 177, 105, 17},
                                                                               {117, 177, 105, 17},
                                                                               {321, 63, 15, 14},
                                                                               {322, 91, 15, 14},
                                                                               {321, 120, 15, 14},
                                                                               {205, 62, 112, 15},
                                                                               {205, 92, 112, 15},
                                                                               {251, 120, 66, 15}}),
                             "USTAWIENIA controls", 2));
    // These three 404-wide screens share one close hot spot, the same rectangle as ScreenClose in
    // Pictures.cpp.
    for (const char* name : {"GRATULACJE", "KONDOLENCJE", "ABOUT"}) {
        tiles.push_back(Labelled(WithHotSpots(FindPicture(decoded, name), {{372, 13, 17, 17}}),
                                 QString(name) + " LClose", 1));
    }
    // The statistics window adds the title strip area and the WYZERUJ button, which MakeStatistics
    // draws at 296, 296, 96 x 24.
    tiles.push_back(Labelled(WithHotSpots(FindPicture(decoded, "STATYSTYKA"),
                                          {{8, 8, 360, 28}, {372, 13, 17, 17}, {296, 296, 96, 24}}),
                             "STATYSTYKA LListwa, LClose, LWyzeruj", 1));
    return tiles;
}

}  // namespace

// The game views come from RandomGameView with fixed seeds, so each run draws the same boards; its
// arguments are field count, colour count, checked rows, lost and seed, matching each caption.
bool WriteContactSheets(const std::vector<Picture>& decoded, const QString& prefix) {
    std::vector<QImage> windows;
    windows.push_back(Labelled(ComposeGame(decoded, RandomGameView(6, 6, 6, false, 3)),
                               "game 6 fields, 6 colours", 1));
    windows.push_back(
        Labelled(ComposeGame(decoded, RandomGameView(8, 8, 12, true, 5)), "lost game 8/8", 1));
    windows.push_back(Labelled(ComposeGame(decoded, RandomGameView(4, 5, 2, false, 7)),
                               "game 4 fields, 5 colours", 1));
    windows.push_back(
        Labelled(FindPicture(decoded, "GLOWNY"), "GLOWNY (before the first game)", 1));
    {
        // A game with the GRA drop-down open: the panel and its item texts go at 62,79, the place
        // the hot-spot sheet outlines for that menu, and the win screen at 162,162 on top.
        QImage w = ComposeGame(decoded, RandomGameView(5, 7, 4, false, 9));
        QPainter p(&w);
        p.drawImage(62, 79, FindPicture(decoded, "MENUPLIK"));
        DrawMenuTexts(p, QPoint(62, 79));
        p.drawImage(162, 162, FindPicture(decoded, "GRATULACJE"));
        windows.push_back(Labelled(w, "menu GRA + win screen", 1));
    }
    {
        // copy() gives a separate picture to paint on; the texts below sit inside the settings'
        // combo fields, offset by the dialog's place at 162,162.
        QImage w = FindPicture(decoded, "GLOWNY").copy();
        QPainter p(&w);
        p.drawImage(162, 162, FindPicture(decoded, "USTAWIENIA"));
        const QFont f = Font(FontKind::Sans, 11);
        DrawText(p, QRectF(162 + 207, 162 + 62, 110, 15), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8("6 pól - beniamin"), f, Qt::black);
        DrawText(p, QRectF(162 + 207, 162 + 92, 110, 15), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromUtf8("6 kolorów"), f, Qt::black);
        DrawText(p, QRectF(162 + 253, 162 + 120, 60, 15), Qt::AlignLeft | Qt::AlignVCenter, "nie",
                 f, Qt::black);
        // The message box is assembled on its own copy with the icon, the selected TAK button and
        // two plain buttons at their hot-spot places, then laid over the window at 340,40.
        QImage box = FindPicture(decoded, "OKNOWARNING").copy();
        {
            QPainter b(&box);
            b.drawImage(12, 4, FindPicture(decoded, "IKOINFO"));
            b.drawImage(63, 116, FindPicture(decoded, "BUTTAKAKT"));
            b.drawImage(156, 116, FindPicture(decoded, "BUTNIE"));
            b.drawImage(248, 116, FindPicture(decoded, "BUTANULUJ"));
            DrawText(b, QRectF(17, 51, 313, 53), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromUtf8("Czy chcesz porzucić trwającą rozgrywkę?"),
                     Font(FontKind::Sans, 12), QColor(68, 68, 68));
        }
        p.drawImage(340, 40, box);
        windows.push_back(Labelled(w, "settings + question box", 1));
    }

    // Every other picture goes to the catalogue; the main skin is left out because the windows
    // sheet already shows it.
    std::vector<QImage> catalogue;
    for (const Picture& pic : decoded) {
        if (pic.name == "GLOWNY") {
            continue;
        }
        int scale = 1;
        // Narrow pictures (42 pixels wide or less) and both peg strips, KULKI28 and KULKI28L, are
        // enlarged three times so single pixels can be judged.
        if (pic.image.width() <= 42) {
            scale = 3;
        } else if (pic.name.startsWith("KULKI28")) {  // plain and numbered
            scale = 3;
        }
        catalogue.push_back(Labelled(pic.image, pic.name, scale));
    }
    // && stops at the first save that fails, so the later sheets are not written and the result is
    // false.
    return Sheet(windows, 1600).save(prefix + "-windows.png") &&
           Sheet(HotSpotTiles(decoded), 1600).save(prefix + "-hotspots.png") &&
           Sheet(catalogue, 1600).save(prefix + "-catalogue.png");
}

}  // namespace assetgen
