// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on screens of two device pixels a unit: painted from the @2x pictures at
// twice the pixels, played at the same logical places, and drawn again from the 1x pictures
// when it moves to a screen of one pixel a unit. Runs on the offscreen platform with two
// screens, "hidpi" (the primary) and "plain", see tests/board/CMakeLists.txt; their ratios, 2 and
// 1, come from Qt's own scaling, set below.
#include "board/UGlowny.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "board/UGrafika.h"
#include "core/BoardGeometry.h"
#include "dialogs/SkinControls.h"
#include "dialogs/UWarning.h"
#include "platform/qt/Resources.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/TempFolder.h"

namespace {

// Set before main() makes the application. The ratio of an offscreen screen's configuration
// reaches its windows up to Qt 6.5 only (from 6.6 they ask the platform window, which says 1);
// the scale factor per screen works alike in every version.
[[maybe_unused]] const bool ScreensScaled = qputenv("QT_SCREEN_SCALE_FACTORS", "hidpi=2;plain=1");

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

class UGlownyScale : public ::testing::Test {
protected:
    RecordingSound sound;
    TempFolder home;
    TFGlowny window{{sound,
                     {home / ".config", home / "Documents", {}},
                     [] { return 45'296'789u; },
                     [](int) {},
                     [] {}}};
    TFWarning warning;

    void SetUp() override {
        ASSERT_NE(ScreenNamed("hidpi"), nullptr) << "the two-screen offscreen set-up is missing";
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.NewGameCommand();
    }

    SkinControl* control(const char* name) {
        return window.findChild<SkinControl*>(QString::fromLatin1(name));
    }
    // A click at a logical point of the window, delivered as the platform would.
    void clickAt(QPoint logical) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, logical);
    }
    void moveTo(const char* screenName) {
        window.windowHandle()->setScreen(ScreenNamed(screenName));
        QCoreApplication::processEvents();
    }
};

// Six fields and six colours: the palette at (73, 527), its zones from x = 81, 30 units each.
constexpr QPoint PaletteAt{73, 527};
QPoint PaletteColour(int colour) {
    return PaletteAt + QPoint(81 + 30 * (colour - 1) + 15, 23);
}
constexpr QPoint BoardAt{51, 80};

TEST_F(UGlownyScale, PaintsTheWindowFromThe2xPicturesAtTwiceThePixels) {
    clickAt(PaletteColour(3));
    const QImage shot = window.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1486, 1176));
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);

    // Probe points (in units) on the skin's title strip and menu bar, the board, the palette
    // and the check button, each compared with its @2x picture at twice the coordinates.
    struct Probe {
        const char* what;
        const char* picture;
        QPoint pictureAt;  // units
        QPoint windowAt;   // units
    };
    const QImage skin = DecodeEmbeddedPicture("glowny", 2);
    const QImage board = DecodeEmbeddedPicture("kolory6", 2);
    const QImage palette = DecodeEmbeddedPicture("kulki6", 2);
    const QImage check = DecodeEmbeddedPicture("buttony", 2);
    const QImage pegs = DecodeEmbeddedPicture("kulki28", 2);
    const Probe probes[] = {
        {"title text", "glowny", {60, 30}, {60, 30}},
        {"menu word GRA", "glowny", {75, 60}, {75, 60}},
        {"board background", "kolory6", {400, 440}, BoardAt + QPoint(400, 440)},
        {"palette ball 2", "kulki6", {126, 23}, PaletteAt + QPoint(126, 23)},
        {"check button caption", "buttony", {60, 22}, QPoint(478, 527) + QPoint(60, 22)},
    };
    auto picture = [&](const char* name) -> const QImage& {
        const std::string n = name;
        return n == "glowny" ? skin : n == "kolory6" ? board : n == "kulki6" ? palette : check;
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            EXPECT_EQ(shot.pixel(probe.windowAt * 2 + d),
                      picture(probe.picture).pixel(probe.pictureAt * 2 + d));
        }
    }
    // The peg of colour 3 in field 1 of row 1, pixel for pixel from the 2x peg strip.
    const QPoint peg = BoardAt + QPoint(PegLeft(6, 1), PegTop(1));
    EXPECT_EQ(shot.copy(QRect(peg * 2, QSize(56, 56))), pegs.copy(2 * 28 * 2, 0, 56, 56));
}

TEST_F(UGlownyScale, ClicksAtLogicalPlacesHitTheSameControls) {
    // Colours from the palette, then a click on field 1 moves the cursor back there.
    for (const int colour : {4, 1, 6}) {
        clickAt(PaletteColour(colour));
    }
    const GameState& state = window.state();
    EXPECT_EQ(state.row(1)[1].colour, 4);
    EXPECT_EQ(state.row(1)[2].colour, 1);
    EXPECT_EQ(state.row(1)[3].colour, 6);
    clickAt(BoardAt + QPoint(AttemptFieldLeft(6, 1) + 16, RowTop(1) + 16));
    EXPECT_EQ(state.currentField, 1);
    // The last unit of a palette zone still belongs to its colour.
    clickAt(PaletteAt + QPoint(81 + 30 * 2 - 1, 23));
    EXPECT_EQ(state.row(1)[1].colour, 2);
}

TEST_F(UGlownyScale, AMoveToAScreenOfAnotherRatioDrawsTheBoardAgainAtIt) {
    for (const int colour : {2, 5}) {
        clickAt(PaletteColour(colour));
    }
    const QImage before = control("ImKolory")->picture().copy();
    ASSERT_EQ(before.size(), QSize(1280, 896));

    moveTo("plain");
    const QImage plain = control("ImKolory")->picture();
    EXPECT_EQ(plain.size(), QSize(640, 448));
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
    // The same game at one pixel a unit: the pegs from the 1x strip, the rest from the 1x board.
    const QImage pegs1x = grafika::LoadPegStrip();
    EXPECT_EQ(plain.copy(PegLeft(6, 2), PegTop(1), 28, 28), pegs1x.copy(28 * 4, 0, 28, 28));
    EXPECT_EQ(plain.pixel(400, 440), DecodeEmbeddedPicture("kolory6", 1).pixel(400, 440));
    EXPECT_EQ(control("ImKulki")->picture().devicePixelRatio(), 1.0);
    // The skin follows when it is painted next.
    window.grab();
    EXPECT_EQ(control("ImTlo")->picture().devicePixelRatio(), 1.0);

    // Back on the wide screen the board is what it was, pixel for pixel.
    moveTo("hidpi");
    EXPECT_EQ(control("ImKolory")->picture(), before);
    // And play goes on at either ratio.
    clickAt(PaletteColour(1));
    EXPECT_EQ(window.state().row(1)[3].colour, 1);
}

}  // namespace
