// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The win, loss and about screens: where they open, what they show, and what closes them.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/SkinControls.h"
#include "dialogs/SkinScreen.h"
#include "dialogs/UAbout.h"
#include "dialogs/UGratulacje.h"
#include "dialogs/UKondolencje.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/Resources.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/Pictures.h"

namespace {

struct Screen {
    const char* windowName;
    const char* picture;
    void (*show)(const QWidget*);
};
const Screen screens[] = {
    {"FGratulacje", "gratulacje", [](const QWidget* main) { gratulacje::ShowWinScreen(main); }},
    {"FKondolencje", "kondolencje", kondolencje::ShowLossScreen},
    {"FAbout", "about", about::ShowAboutScreen},
};

class SkinScreen : public ::testing::Test {
protected:
    TFAbout about;
    TFGratulacje gratulacje;
    TFKondolencje kondolencje;
    QWidget mainWindow;

    void SetUp() override { mainWindow.setFixedSize(743, 588); }

    static void closeByHotSpot(QWidget* screen) {
        QTest::mouseClick(screen->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, QPoint(8, 8));
    }
};

TEST_F(SkinScreen, OpenAtTheMainWindowPlus162AndShowTheirPicture) {
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.windowName);
        for (const QPoint mainAt : {QPoint(200, 100), QPoint(10, 0)}) {
            mainWindow.move(mainAt);
            QPoint shownAt;
            ModalWatcher watcher(3000);
            watcher.on(s.windowName, [&](QWidget* screen) {
                shownAt = screen->pos();
                EXPECT_EQ(screen->size(), QSize(404, 228));
                const auto bytes = ResourceBytes(s.picture);
                ASSERT_TRUE(bytes);
                EXPECT_TRUE(screen->findChild<SkinControl*>("ImAbout")->picture() ==
                            DecodeJpeg(*bytes));
                closeByHotSpot(screen);
            });
            s.show(&mainWindow);
            EXPECT_FALSE(watcher.timedOut());
            EXPECT_EQ(shownAt, mainAt + QPoint(162, 162));
        }
    }
}

TEST_F(SkinScreen, OtherKeysAndTheSystemCloseLeaveItOpen) {
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.windowName);
        ModalWatcher watcher(3000);
        watcher.on(s.windowName, [](QWidget* screen) {
            for (const Qt::Key key : {Qt::Key_X, Qt::Key_F4, Qt::Key_Tab, Qt::Key_1}) {
                QTest::keyClick(screen->windowHandle(), key);
                EXPECT_TRUE(screen->isVisible()) << "key " << key;
            }
            QTest::keyClick(screen->windowHandle(), Qt::Key_F4, Qt::AltModifier);
            screen->windowHandle()->close();
            EXPECT_TRUE(screen->isVisible()) << "system close";
            // Beside the hot spot nothing happens either.
            QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(360, 13));
            EXPECT_TRUE(screen->isVisible()) << "click beside the X";
            closeByHotSpot(screen);
        });
        s.show(&mainWindow);
        EXPECT_FALSE(watcher.timedOut());
        EXPECT_EQ(watcher.seen().size(), 1u);
    }
}

// Esc, Enter and Space close every screen; a key that was already down when the screen opened
// (its repeats and its release, as from the Enter that checked the winning row) does not.
TEST_F(SkinScreen, EscEnterAndSpacePressedWhileOpenCloseIt) {
    for (const Screen& s : screens) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            SCOPED_TRACE(testing::Message() << s.windowName << " key " << key);
            bool closedByHeldKey = false;
            ModalWatcher watcher(3000);
            watcher.on(s.windowName, [&](QWidget* screen) {
                QWindow* window = screen->windowHandle();
                for (int repeat = 0; repeat < 3; ++repeat) {
                    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                        QKeyEvent repeated(type, key, Qt::NoModifier, QString(), true);
                        QCoreApplication::sendEvent(window, &repeated);
                    }
                }
                QTest::sendKeyEvent(QTest::Release, window, key, QString(), Qt::NoModifier);
                closedByHeldKey = !screen->isVisible();
                if (!closedByHeldKey) {
                    QTest::keyClick(window, key);
                }
            });
            s.show(&mainWindow);
            EXPECT_FALSE(watcher.timedOut());
            EXPECT_FALSE(closedByHeldKey);
        }
    }
}

TEST(SkinScreenPlacement, StaysReachableOnTheScreen) {
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        QPoint mainWindow;
        QPoint expected;
    };
    const Case cases[] = {
        {{200, 100}, {362, 262}},  // the usual place
        {{458, 378}, {620, 540}},  // just fits: right edge 1024, bottom 768
        {{700, 100}, {620, 262}},  // off to the right: moved left just enough
        {{200, 700}, {362, 540}},  // off the bottom: moved up just enough
        {{-400, -300}, {0, 0}},    // main window partly above and left of the screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenPosition(c.mainWindow, screen), c.expected)
            << c.mainWindow.x() << "," << c.mainWindow.y();
    }
    // On a second screen to the right the same rule holds within that screen.
    EXPECT_EQ(ScreenPosition({1024 + 900, 0}, QRect(1024, 0, 1280, 1024)), QPoint(1900, 162));
}

// The win screen paints the hidden row just found, each peg as the board shows it, and the row
// it was found in; its picture keeps that place free.
TEST_F(SkinScreen, TheWinScreenShowsTheHiddenRowAndTheRowNumber) {
    const QImage pegStrip = EmbeddedPicture("kulki28");
    const QRect shownPlace(186, 172, 206, 50);
    struct Case {
        const char* name;
        std::vector<int> hidden;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {"four fields, first row", {3, 1, 4, 2}, 1, "Odgadnięte w 1. próbie"},
        {"eight fields, last row", {8, 7, 6, 5, 4, 3, 2, 1}, 12, "Odgadnięte w 12. próbie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WonInRowText(c.row), QString::fromUtf8(c.text));
        QImage shown;
        ModalWatcher watcher(3000);
        watcher.on("FGratulacje", [&](QWidget* screen) {
            shown = screen->grab().toImage();
            closeByHotSpot(screen);
        });
        gratulacje::ShowWinScreen(&mainWindow, {c.hidden, c.row, pegStrip});
        ASSERT_FALSE(watcher.timedOut());
        // Each peg's middle is its ball's colour from the peg strip.
        for (std::size_t i = 0; i < c.hidden.size(); ++i) {
            const QPoint middle = shownPlace.topLeft() + QPoint(24 * static_cast<int>(i) + 11, 13);
            const QColor ball = pegStrip.pixelColor(28 * (c.hidden[i] - 1) + 14, 14);
            const QColor seen = shown.pixelColor(middle);
            EXPECT_LE(std::abs(seen.red() - ball.red()) + std::abs(seen.green() - ball.green()) +
                          std::abs(seen.blue() - ball.blue()),
                      40)
                << "peg " << i + 1;
        }
        // Past the last peg the picture shows through.
        const QPoint afterLast =
            shownPlace.topLeft() + QPoint(24 * static_cast<int>(c.hidden.size()) + 4, 13);
        if (afterLast.x() < shownPlace.right()) {
            EXPECT_EQ(shown.pixel(afterLast), EmbeddedPicture("gratulacje").pixel(afterLast));
        }
        // The line under the pegs holds light text.
        int light = 0;
        for (int x = shownPlace.left(); x < shownPlace.left() + 160; ++x) {
            light += qGray(shown.pixel(x, shownPlace.top() + 38)) > 200;
        }
        EXPECT_GT(light, 5);
    }
    // The picture itself has no pegs there: nothing but the dark background.
    const QImage picture = EmbeddedPicture("gratulacje").copy(shownPlace);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_LT(qGray(picture.pixel(x, y)), 110) << x << "," << y;
        }
    }
}

TEST(SkinScreenWithoutWindows, ShowNothing) {
    QWidget mainWindow;
    gratulacje::ShowWinScreen(&mainWindow);
    kondolencje::ShowLossScreen(&mainWindow);
    about::ShowAboutScreen(&mainWindow);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
