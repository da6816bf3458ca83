// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures and sounds: present under their lower-case names, decodable at their
// exact sizes, and drawn in the geometry the program paints and hit-tests at.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "core/BoardGeometry.h"

namespace {

QByteArray ResourceBytes(const char* name) {
    QFile file(QString(":/glow/") + QString(name).toLower());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
    int distance(const Rgb& o) const {
        return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)});
    }
};

struct Jpeg {
    int width = 0;
    int height = 0;
    bool progressive = false;
    bool jfif = false;
    std::vector<unsigned char> pixels;  // RGB rows
    Rgb at(int x, int y) const {
        const auto i = static_cast<std::size_t>((y * width + x) * 3);
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
void Silent(j_common_ptr) {}

// Decodes with libjpeg as the program does; nullopt for data libjpeg refuses.
std::optional<Jpeg> Decode(const QByteArray& data) {
    if (data.isEmpty()) {
        return std::nullopt;
    }
    jpeg_decompress_struct info{};
    ErrorManager err{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.output_message = Silent;
    Jpeg out;
    if (setjmp(err.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.progressive = info.progressive_mode != 0;
    out.jfif = info.saw_JFIF_marker != 0;
    out.pixels.resize(static_cast<std::size_t>(out.width * out.height * 3));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.pixels.data() + static_cast<std::size_t>(info.output_scanline) *
                                               static_cast<std::size_t>(out.width * 3);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

Jpeg Picture(const char* name) {
    std::optional<Jpeg> j = Decode(ResourceBytes(name));
    if (!j) {
        ADD_FAILURE() << name << " is missing or not a JPEG";
        return {};
    }
    return *j;
}

std::string Numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

struct Size {
    const char* name;
    int width;
    int height;
};

const Size Catalogue[] = {
    {"KOLORY4", 640, 448},     {"KOLORY5", 640, 448},     {"KOLORY6", 640, 448},
    {"KOLORY7", 640, 448},     {"KOLORY8", 640, 448},     {"KULKI4", 281, 47},
    {"KULKI5", 281, 47},       {"KULKI6", 281, 47},       {"KULKI7", 281, 47},
    {"KULKI8", 281, 47},       {"KULKI28", 280, 28},      {"POLE", 32, 32},
    {"POLERED", 32, 32},       {"OKNOWARNING", 350, 150}, {"IKOINFO", 42, 43},
    {"IKOPYTANIE", 42, 43},    {"IKOUWAGA", 42, 43},      {"BUTTAK", 88, 26},
    {"BUTNIE", 88, 26},        {"BUTANULUJ", 88, 26},     {"BUTZAMKNIJ", 88, 26},
    {"BUTTAKAKT", 88, 26},     {"BUTNIEAKT", 88, 26},     {"BUTANULUJAKT", 88, 26},
    {"BUTZAMKNIJAKT", 88, 26}, {"GLOWNY", 743, 588},      {"BUTTONY", 135, 47},
    {"MENUPLIK", 133, 115},    {"MENUPOMOC", 133, 115},   {"MENUOPCJE", 190, 143},
    {"USTAWIENIA", 404, 228},  {"GRATULACJE", 404, 228},  {"KONDOLENCJE", 404, 228},
    {"ABOUT", 404, 228},       {"KULKI4L", 281, 47},      {"KULKI5L", 281, 47},
    {"KULKI6L", 281, 47},      {"KULKI7L", 281, 47},      {"KULKI8L", 281, 47},
    {"KULKI28L", 280, 28},     {"STATYSTYKA", 404, 330},
};

TEST(EmbeddedPictures, EachIsBaselineJfifAtItsExactSize) {
    for (const Size& s : Catalogue) {
        SCOPED_TRACE(s.name);
        const std::optional<Jpeg> j = Decode(ResourceBytes(s.name));
        ASSERT_TRUE(j.has_value()) << "missing or undecodable";
        EXPECT_EQ(j->width, s.width);
        EXPECT_EQ(j->height, s.height);
        EXPECT_FALSE(j->progressive);
        EXPECT_TRUE(j->jfif);
    }
}

// --- pictures for screens with two device pixels a unit ----------------------------------------

// How far a 2x picture, scaled down, strays from its 1x picture: the mean difference of every
// colour value, and the largest difference of the means of 4 x 4-pixel areas (text and
// antialiased edges differ pixel by pixel between two renderings, whole shapes do not).
struct Difference {
    double mean = 0;
    double worstArea = 0;
};

Difference CompareHalved(const Jpeg& single, const Jpeg& doubled) {
    const int w = single.width;
    const int h = single.height;
    // The 2x picture averaged over 2 x 2 pixels, as three channels a pixel.
    std::vector<double> halved(static_cast<std::size_t>(w * h * 3));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb p[4] = {doubled.at(2 * x, 2 * y), doubled.at(2 * x + 1, 2 * y),
                              doubled.at(2 * x, 2 * y + 1), doubled.at(2 * x + 1, 2 * y + 1)};
            double* out = &halved[static_cast<std::size_t>((y * w + x) * 3)];
            out[0] = (p[0].r + p[1].r + p[2].r + p[3].r) / 4.0;
            out[1] = (p[0].g + p[1].g + p[2].g + p[3].g) / 4.0;
            out[2] = (p[0].b + p[1].b + p[2].b + p[3].b) / 4.0;
        }
    }
    auto delta = [&](int x, int y, int c) {
        const Rgb p = single.at(x, y);
        const int v = c == 0 ? p.r : c == 1 ? p.g : p.b;
        return halved[static_cast<std::size_t>((y * w + x) * 3 + c)] - v;
    };
    Difference d;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 3; ++c) {
                d.mean += std::abs(delta(x, y, c));
            }
        }
    }
    d.mean /= w * h * 3.0;
    constexpr int Area = 4;
    for (int y = 0; y + Area <= h; y += Area) {
        for (int x = 0; x + Area <= w; x += Area) {
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int j = 0; j < Area; ++j) {
                    for (int i = 0; i < Area; ++i) {
                        sum += delta(x + i, y + j, c);
                    }
                }
                d.worstArea = std::max(d.worstArea, std::abs(sum) / (Area * Area));
            }
        }
    }
    return d;
}

// A 2x picture is drawn anew, not enlarged: scaled down it must show the same things at the
// same places as the 1x picture, which a misplaced or missing element would break.
void ExpectTwiceTheSizeAndAlike(const std::optional<Jpeg>& single,
                                const std::optional<Jpeg>& doubled) {
    ASSERT_TRUE(single.has_value()) << "1x missing or undecodable";
    ASSERT_TRUE(doubled.has_value()) << "2x missing or undecodable";
    ASSERT_EQ(doubled->width, 2 * single->width);
    ASSERT_EQ(doubled->height, 2 * single->height);
    EXPECT_FALSE(doubled->progressive);
    EXPECT_TRUE(doubled->jfif);
    const Difference d = CompareHalved(*single, *doubled);
    // Two renderings of the same drawing stay within a mean of 7 and areas of 38 here (text
    // placed on another pixel grid, JPEG noise on saturated yellow); a shape moved by one
    // unit or a missing element goes far beyond either.
    EXPECT_LT(d.mean, 9.0);
    EXPECT_LT(d.worstArea, 48.0);
}

TEST(EmbeddedPictures, EachHasA2xPictureOfTheSameContentAtTwiceTheSize) {
    for (const Size& s : Catalogue) {
        SCOPED_TRACE(s.name);
        ExpectTwiceTheSizeAndAlike(Decode(ResourceBytes(s.name)),
                                   Decode(ResourceBytes((std::string(s.name) + "@2x").c_str())));
    }
}

TEST(HelpPictures, EachHasA2xPictureOfTheSameContentAtTwiceTheSize) {
    const QDir help(QStringLiteral(GLOW_HELP_DIR));
    const QStringList pictures = help.entryList({"*.jpg"}, QDir::Files);
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString& file : pictures) {
        if (file.endsWith("@2x.jpg")) {
            continue;
        }
        SCOPED_TRACE(file.toStdString());
        auto read = [&](const QString& name) {
            QFile f(help.filePath(name));
            return f.open(QIODevice::ReadOnly) ? Decode(f.readAll()) : std::nullopt;
        };
        ExpectTwiceTheSizeAndAlike(read(file), read(QString(file).replace(".jpg", "@2x.jpg")));
    }
}

TEST(EmbeddedPictures, OnlyLowerCaseNamesAreRegistered) {
    // The program folds every requested name to lower case before looking it up.
    EXPECT_TRUE(QFile::exists(":/glow/kulki28"));
    EXPECT_FALSE(QFile::exists(":/glow/KULKI28"));
    EXPECT_FALSE(QFile::exists(":/glow/kulki28.jpg"));
}

// --- sounds ---------------------------------------------------------------------------------

struct Wave {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t Le(const QByteArray& d, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(d[at + i]);
    }
    return v;
}

std::optional<Wave> ParseWave(const QByteArray& d) {
    if (d.size() < 12 || d.left(4) != "RIFF" || d.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    Wave w;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= d.size();) {
        const QByteArray id = d.mid(at, 4);
        const auto size = static_cast<qsizetype>(Le(d, at + 4, 4));
        const qsizetype body = at + 8;
        if (body + size > d.size()) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            w.format = static_cast<int>(Le(d, body, 2));
            w.channels = static_cast<int>(Le(d, body + 2, 2));
            w.rate = static_cast<int>(Le(d, body + 4, 4));
            w.bits = static_cast<int>(Le(d, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            for (qsizetype i = 0; i + 1 < size; i += 2) {
                w.samples.push_back(static_cast<std::int16_t>(Le(d, body + i, 2)));
            }
            return w;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

TEST(EmbeddedSounds, AreShortQuietFadedMonoPcm) {
    for (const char* name : {"LOSOWANIE", "PRZEGRAL"}) {
        SCOPED_TRACE(name);
        const std::optional<Wave> w = ParseWave(ResourceBytes(name));
        ASSERT_TRUE(w.has_value()) << "missing or not a RIFF/WAVE file with fmt and data";
        EXPECT_EQ(w->format, 1) << "PCM";
        EXPECT_EQ(w->channels, 1);
        EXPECT_EQ(w->bits, 16);
        EXPECT_TRUE(w->rate == 22050 || w->rate == 44100) << w->rate;
        ASSERT_FALSE(w->samples.empty());
        EXPECT_LT(static_cast<double>(w->samples.size()) / w->rate, 1.0) << "longer than 1 s";
        int peak = 0;
        for (const std::int16_t s : w->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_LE(peak, 23197) << "peak above -3 dBFS";
        EXPECT_GE(peak, 3277) << "nearly silent (below -20 dBFS)";
        // Faded at both ends: no click when the sound starts or is cut.
        EXPECT_LE(std::abs(static_cast<int>(w->samples.front())), 64);
        EXPECT_LE(std::abs(static_cast<int>(w->samples.back())), 64);
    }
}

// --- geometry -------------------------------------------------------------------------------

constexpr int Cell = 28;
const Rgb White{255, 255, 255};

// Bounding box of the pixels of peg-strip cell n that are not white background.
struct Box {
    int left = Cell, top = Cell, right = -1, bottom = -1;
};
Box InkBox(const Jpeg& strip, int n) {
    Box b;
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x) {
            if (strip.at((n - 1) * Cell + x, y).distance(White) > 48) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
    }
    return b;
}

TEST(PegStripPicture, BallsFillTheirCellsCentredOnWhite) {
    const Jpeg strip = Picture("KULKI28");
    ASSERT_EQ(strip.width, 10 * Cell);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const Box b = InkBox(strip, n);
        EXPECT_GE(b.right - b.left + 1, 22) << "ball too small to read";
        EXPECT_LE(b.right - b.left + 1, 27);
        EXPECT_NEAR((b.left + b.right) / 2.0, 13.5, 1.5);
        EXPECT_NEAR((b.top + b.bottom) / 2.0, 13.5, 1.5);
        // A peg copied into a white field must not bring a square of background with it.
        for (const auto& [x, y] : {std::pair{0, 0}, {27, 0}, {0, 27}, {27, 27}}) {
            EXPECT_LE(strip.at((n - 1) * Cell + x, y).distance(White), 12);
        }
    }
}

TEST(PegStripPicture, MarkersAreSmallCentredAndToldApartByLightness) {
    // The numbered strip uses the same markers: only the balls carry numbers.
    for (const char* name : {"KULKI28", "KULKI28L"}) {
        SCOPED_TRACE(name);
        const Jpeg strip = Picture(name);
        ASSERT_EQ(strip.width, 10 * Cell);
        for (int n : {9, 10}) {
            SCOPED_TRACE(n);
            const Box b = InkBox(strip, n);
            ASSERT_GE(b.right, b.left) << "marker invisible on white";
            EXPECT_LE(b.right - b.left + 1, 16);
            EXPECT_LE(b.bottom - b.top + 1, 16);
            EXPECT_GE(b.right - b.left + 1, 9);
            EXPECT_NEAR((b.left + b.right) / 2.0, 13.5, 1.5);
            EXPECT_NEAR((b.top + b.bottom) / 2.0, 13.5, 1.5);
        }
        // Dark exact marker, pale colour-only marker: told apart without colour vision.
        EXPECT_LT(strip.at(8 * Cell + 14, 15).luma(), 80);
        EXPECT_GT(strip.at(9 * Cell + 14, 15).luma(), 170);
    }
}

// Pixels over the middle of a ball, where the digit sits, whose lightness differs strongly from
// the plain ball's: the strokes of a digit that reads against the ball's own shading.
int DigitPixels(const Jpeg& numbered, const Jpeg& plain, int centreX, int centreY) {
    int count = 0;
    for (int y = centreY - 6; y <= centreY + 6; ++y) {
        for (int x = centreX - 4; x <= centreX + 4; ++x) {
            count += std::abs(numbered.at(x, y).luma() - plain.at(x, y).luma()) >= 90;
        }
    }
    return count;
}

TEST(NumberedPictures, EveryBallCarriesAContrastingDigitAndKeepsItsColour) {
    const Jpeg plain = Picture("KULKI28");
    const Jpeg strip = Picture("KULKI28L");
    ASSERT_EQ(strip.width, 10 * Cell);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const int x = (n - 1) * Cell;
        EXPECT_GE(DigitPixels(strip, plain, x + 14, 14), 30) << "digit hard to read";
        // The same ball under the digit: its outline and its colour near the rim.
        const Box b = InkBox(strip, n);
        const Box p = InkBox(plain, n);
        EXPECT_EQ(std::tie(b.left, b.top, b.right, b.bottom),
                  std::tie(p.left, p.top, p.right, p.bottom));
        EXPECT_LE(strip.at(x + 14, 24).distance(plain.at(x + 14, 24)), 24);
    }
    for (int n : {9, 10}) {
        for (int y = 0; y < Cell; y += 3) {
            for (int x = 0; x < Cell; x += 3) {
                EXPECT_LE(strip.at((n - 1) * Cell + x, y).distance(plain.at((n - 1) * Cell + x, y)),
                          12)
                    << "marker " << n << " at " << x << "," << y;
            }
        }
    }
    for (int k = 4; k <= 8; ++k) {
        const std::string name = Numbered("KULKI", k) + "L";
        SCOPED_TRACE(name);
        const Jpeg palette = Picture(name.c_str());
        const Jpeg plainPalette = Picture(Numbered("KULKI", k).c_str());
        ASSERT_EQ(palette.width, PaletteWidth);
        for (int j = 1; j <= k; ++j) {
            SCOPED_TRACE(j);
            const int centre = PaletteZoneStart(k) + PalettePitch * (j - 1) + 15;
            EXPECT_GE(DigitPixels(palette, plainPalette, centre, 23), 30) << "digit hard to read";
            EXPECT_LE(palette.at(centre, 33).distance(plainPalette.at(centre, 33)), 24);
            // Between the balls the palette is the plain one.
            const int border = PaletteZoneStart(k) + PalettePitch * j;
            EXPECT_LE(palette.at(border, 23).distance(plainPalette.at(border, 23)), 12);
        }
    }
}

TEST(PegStripPicture, ColoursDifferInLightnessNotOnlyHue) {
    // Balls told apart by players who do not see hue: most pairs differ clearly in lightness,
    // and any pair of similar lightness differs strongly in colour.
    const Jpeg strip = Picture("KULKI28");
    ASSERT_EQ(strip.width, 10 * Cell);
    for (int a = 1; a <= 8; ++a) {
        for (int b = a + 1; b <= 8; ++b) {
            const Rgb ca = strip.at((a - 1) * Cell + 14, 16);
            const Rgb cb = strip.at((b - 1) * Cell + 14, 16);
            SCOPED_TRACE(std::to_string(a) + " vs " + std::to_string(b));
            EXPECT_TRUE(std::abs(ca.luma() - cb.luma()) >= 20 || ca.distance(cb) >= 120);
        }
    }
}

TEST(PalettePictures, EachBallSitsCentredInItsHitZone) {
    const Jpeg strip = Picture("KULKI28");
    ASSERT_EQ(strip.width, 10 * Cell);
    for (int k = 4; k <= 8; ++k) {
        SCOPED_TRACE(Numbered("KULKI", k));
        const Jpeg palette = Picture(Numbered("KULKI", k).c_str());
        ASSERT_EQ(palette.width, PaletteWidth);
        const int zoneStart = PaletteZoneStart(k);
        for (int j = 1; j <= k; ++j) {
            SCOPED_TRACE(j);
            const int centre = zoneStart + PalettePitch * (j - 1) + 15;
            ASSERT_EQ(ColourAtPaletteX(k, centre), j);
            EXPECT_LE(palette.at(centre, 23).distance(strip.at((j - 1) * Cell + 14, 14)), 20);
        }
        // Zone borders (and the ends of the row) show the tray, not a ball.
        for (int j = 0; j <= k; ++j) {
            const int border = zoneStart + PalettePitch * j;
            SCOPED_TRACE(border);
            for (int y = 12; y <= 34; ++y) {
                EXPECT_LE(palette.at(border, y).distance(palette.at(zoneStart - 2, y)), 24)
                    << "y " << y;
            }
        }
    }
}

TEST(FieldPictures, KeepATwoPixelRimAroundACopiedPeg) {
    const Jpeg pole = Picture("POLE");
    const Jpeg red = Picture("POLERED");
    ASSERT_EQ(pole.width, FieldSize);
    ASSERT_EQ(red.width, FieldSize);
    for (int i = 4; i < 28; ++i) {
        for (const auto& [x, y] : {std::pair{0, i}, {31, i}, {i, 0}, {i, 31}}) {
            const Rgb frame = pole.at(x, y);
            EXPECT_TRUE(frame.b > frame.r + 30 && frame.luma() < 100) << "dark-blue frame";
            const Rgb yellow = red.at(x, y);
            EXPECT_TRUE(yellow.r > 180 && yellow.g > 120 && yellow.b < 90) << "yellow frame";
        }
    }
    EXPECT_LE(pole.at(16, 16).distance(White), 6);
    EXPECT_LE(red.at(16, 16).distance(White), 6);
}

// The thin frames of the board are its only bright lines: anything at or above this lightness
// on the rows between fields is a frame.
constexpr int FrameLuma = 110;

bool BrightBetween(const Jpeg& board, int y, int x0, int x1) {
    for (int x = std::max(x0, 0); x <= std::min(x1, BoardWidth - 1); ++x) {
        if (board.at(x, y).luma() >= FrameLuma) {
            return true;
        }
    }
    return false;
}

bool BrightColumnBetween(const Jpeg& board, int x, int y0, int y1) {
    for (int y = std::max(y0, 0); y <= std::min(y1, BoardHeight - 1); ++y) {
        if (board.at(x, y).luma() >= FrameLuma) {
            return true;
        }
    }
    return false;
}

TEST(BoardPictures, EveryFieldLiesInsideItsFramedSide) {
    for (int f = 4; f <= 8; ++f) {
        SCOPED_TRACE(Numbered("KOLORY", f));
        const Jpeg board = Picture(Numbered("KOLORY", f).c_str());
        ASSERT_EQ(board.width, BoardWidth);
        ASSERT_EQ(board.height, BoardHeight);
        const int attemptLeft = AttemptFieldLeft(f, 1);
        const int attemptRight = AttemptFieldLeft(f, f) + FieldSize - 1;
        const int scoringLeft = ScoringFieldLeft(1);
        const int scoringRight = ScoringFieldLeft(f) + FieldSize - 1;
        // Rows of pixels between the field rows, plus one above row 1 and one below row 12.
        std::vector<int> gaps{RowTop(1) - 2, RowTop(MaxAttemptRows) + FieldSize + 1};
        for (int r = 1; r < MaxAttemptRows; ++r) {
            gaps.push_back(RowTop(r) + FieldSize);
        }
        for (const int y : gaps) {
            SCOPED_TRACE("y " + std::to_string(y));
            // A frame on each side of both groups of fields, a few pixels away from them...
            EXPECT_TRUE(BrightBetween(board, y, attemptLeft - 30, attemptLeft - 4));
            EXPECT_TRUE(BrightBetween(board, y, attemptRight + 4, scoringLeft - 14));
            EXPECT_TRUE(BrightBetween(board, y, attemptRight + 14, scoringLeft - 4));
            EXPECT_TRUE(BrightBetween(board, y, scoringRight + 4, scoringRight + 30));
            // ...and none across them.
            EXPECT_FALSE(BrightBetween(board, y, attemptLeft - 2, attemptRight + 2));
            EXPECT_FALSE(BrightBetween(board, y, scoringLeft - 2, scoringRight + 2));
        }
        // Top and bottom frames above row 1 and below row 12, in the column of every field.
        for (int k = 1; k <= f; ++k) {
            for (const int x : {AttemptFieldLeft(f, k) + 16, ScoringFieldLeft(k) + 16}) {
                SCOPED_TRACE("x " + std::to_string(x));
                EXPECT_TRUE(BrightColumnBetween(board, x, 0, RowTop(1) - 4));
                EXPECT_TRUE(
                    BrightColumnBetween(board, x, RowTop(MaxAttemptRows) + FieldSize + 3, 447));
                EXPECT_FALSE(BrightColumnBetween(board, x, RowTop(1) - 2,
                                                 RowTop(MaxAttemptRows) + FieldSize + 1));
            }
        }
        // Around every field the panel's lighter inner colour, not the darker background.
        for (int r = 1; r <= MaxAttemptRows; ++r) {
            for (int k = 1; k <= f; ++k) {
                for (const int x : {AttemptFieldLeft(f, k), ScoringFieldLeft(k)}) {
                    const int y = RowTop(r);
                    for (const auto& [px, py] : {std::pair{x - 1, y + 16},
                                                 {x + FieldSize, y + 16},
                                                 {x + 16, y - 1},
                                                 {x + 16, y + FieldSize}}) {
                        EXPECT_GE(board.at(px, py).luma(), 35) << px << "," << py;
                    }
                }
            }
        }
    }
}

TEST(BoardPictures, BackgroundOutsideThePanelsIsDarker) {
    // The lighter framed rectangles stand out from the dark picture around them.
    const Jpeg board = Picture("KOLORY4");
    ASSERT_EQ(board.width, BoardWidth);
    long outside = 0;
    long inside = 0;
    int nOut = 0;
    int nIn = 0;
    for (int y = 8; y < 440; y += 4) {
        for (int x = 2; x < 130; x += 4) {
            outside += board.at(x, y).luma();
            ++nOut;
        }
        for (int x = 144; x < 158; x += 2) {
            inside += board.at(x, y).luma();
            ++nIn;
        }
    }
    EXPECT_GT(inside / nIn, outside / nOut + 10);
}

// The message box swaps a button's picture for its selected one when the selection moves: the
// caption must stay exactly where it was, or the text jumps. Compared: the box around the dark
// caption ink (the red selection line below it is left out).
TEST(MessageBoxButtonPictures, CaptionStaysPutWhenSelected) {
    const Rgb Ink{40, 30, 6};
    auto captionBox = [&](const Jpeg& button) {
        Box b{button.width, button.height, -1, -1};
        for (int y = 0; y < button.height - 7; ++y) {
            for (int x = 0; x < button.width; ++x) {
                if (button.at(x, y).distance(Ink) < 60) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                }
            }
        }
        return b;
    };
    for (const char* name : {"BUTTAK", "BUTNIE", "BUTANULUJ", "BUTZAMKNIJ"}) {
        SCOPED_TRACE(name);
        const Box plain = captionBox(Picture(name));
        const Box selected = captionBox(Picture((std::string(name) + "AKT").c_str()));
        ASSERT_GT(plain.right - plain.left, 10) << "a caption is there";
        EXPECT_EQ(selected.top, plain.top);
        EXPECT_EQ(selected.bottom, plain.bottom);
        EXPECT_EQ(selected.left, plain.left);
        EXPECT_EQ(selected.right, plain.right);
    }
}

}  // namespace
