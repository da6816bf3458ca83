// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: its texts with their plural forms, the chart painted over the
// generated picture, where it opens, how it closes, and WYZERUJ asking before it clears.
#include "dialogs/UStatystyka.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "dialogs/SkinControls.h"
#include "dialogs/UWarning.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/Pictures.h"

namespace {

// Six fields, six colours, no repeats; Four is four fields, eight colours, with repeats.
// TextsTakeTheirPluralForms checks both captions.
const GameSettings Six{6, 6, false};
const GameSettings Four{4, 8, true};

// Six fields: won in rows 3, 3, 4, 4, 4, 4 and 6 (the last game), lost twice, abandoned once
// with the hint; four fields: one loss.
PlayStatistics Fixture() {
    // The hinted game ends in neither a win nor a loss. The next GameStarted is what leaves it
    // counted as abandoned.
    PlayStatistics stats;
    for (const int row : {3, 4, 4, 3, 4, 4}) {
        stats.GameStarted(Six);
        stats.GameWon(row);
    }
    stats.GameStarted(Six);
    stats.GameLost();
    stats.GameStarted(Six);
    stats.HintUsed();
    stats.GameStarted(Four);
    stats.GameLost();
    stats.GameStarted(Six);
    stats.GameLost();
    stats.GameStarted(Six);
    stats.GameWon(6);
    return stats;
}

// The chart's geometry: column r (1..12) starts at 28 + 29 (r - 1); its bar is 17 wide from 6
// pixels in and stands on y 265, 64 pixels at the most.
int BarX(int row) {
    // The bar starts 6 pixels into the column, and 8 more reaches the middle of its 17 pixels. For
    // row 3 that is 28 + 58 + 14 = 100.
    return 28 + 29 * (row - 1) + 6 + 8;
}
bool IsBlueBar(QRgb c) {
    // A pixel counts as blue when blue is above 150 and at least 40 over red.
    return qBlue(c) > 150 && qBlue(c) > qRed(c) + 40;
}
bool IsYellowBar(QRgb c) {
    // A pixel counts as yellow when red is strong, green moderate and blue well below red.
    return qRed(c) > 200 && qGreen(c) > 140 && qBlue(c) < qRed(c) - 80;
}

}  // namespace

TEST(UStatystyka, TextsTakeTheirPluralForms) {
    EXPECT_EQ(statystyka::SettingsCaption(Six),
              QString::fromUtf8("6 pól, 6 kolorów, bez powtórzeń"));
    EXPECT_EQ(statystyka::SettingsCaption(Four),
              QString::fromUtf8("4 pola, 8 kolorów, z powtórzeniami"));

    const PlayStatistics stats = Fixture();
    const StatisticsTexts six = statystyka::TextsOf(statystyka::ViewOf(stats, Six));
    // Six fields: 6 + 1 + 1 + 1 + 1 = 10 games, 7 of them won, which is 70%. The plural of 10 is
    // "gier", of 2 "gry", and of 1 "gra".
    EXPECT_EQ(six.played, QString::fromUtf8("10 gier"));
    EXPECT_EQ(six.won, QString::fromUtf8("7 gier (70%)"));
    EXPECT_EQ(six.lost, QString::fromUtf8("2 gry"));
    EXPECT_EQ(six.abandoned, QString::fromUtf8("1 gra"));
    EXPECT_EQ(six.hinted, QString::fromUtf8("1 gra"));
    // The last Six game was a win after a loss, so the current streak is 1. The best streak is the
    // opening 6 wins.
    EXPECT_EQ(six.streak, QString::fromUtf8("1 wygrana"));
    EXPECT_EQ(six.bestStreak, QString::fromUtf8("6 wygranych"));
    // Across both settings there are 11 games and 7 wins. 7 / 11 is 63.6%, and the expected "64%"
    // shows it is rounded to the nearest whole percent.
    EXPECT_EQ(six.total, QString::fromUtf8("11 gier, 7 wygranych (64%)"));

    const StatisticsTexts four = statystyka::TextsOf(statystyka::ViewOf(stats, Four));
    EXPECT_EQ(four.played, QString::fromUtf8("1 gra"));
    EXPECT_EQ(four.won, QString::fromUtf8("0 gier (0%)"));
    EXPECT_EQ(four.streak, QString::fromUtf8("0 wygranych"));
    const StatisticsTexts none = statystyka::TextsOf(statystyka::ViewOf(PlayStatistics{}, Six));
    // With no games at all the percentage reads 0% rather than failing on a zero divisor.
    EXPECT_EQ(none.total, QString::fromUtf8("0 gier, 0 wygranych (0%)"));
}

TEST(UStatystyka, ChartBarsStandForTheCountsAndTheLastWinIsMarked) {
    const QImage base = EmbeddedPicture("statystyka");
    ASSERT_EQ(base.size(), StatisticsWindowSize);
    const StatisticsView view = statystyka::ViewOf(Fixture(), Six);
    // Row 6 is marked because the last Six game was won in row 6.
    ASSERT_EQ(view.markedRow, 6);
    // Converted to RGB32 so the painted image and the base compare pixel for pixel in one format.
    QImage chart = base.convertToFormat(QImage::Format_RGB32);
    statystyka::PaintStatistics(chart, view);

    // Row 4 (four wins) is the tallest bar, row 3 (two) half as tall, row 6 (one, just won)
    // a quarter and yellow; rows without wins have no bar.
    struct Bar {
        int row;
        int height;
        bool yellow;
    };
    for (const Bar& bar : {Bar{3, 32, false}, Bar{4, 64, false}, Bar{6, 16, true}}) {
        SCOPED_TRACE(bar.row);
        const auto isBar = bar.yellow ? IsYellowBar : IsBlueBar;
        // Bar height scales so the largest count gets 64 pixels: row 4 has 4 wins and 64 pixels,
        // row 3 has 2 and 32, row 6 has 1 and 16. The checks test the bottom, the top pixel, and
        // the pixel two above the top.
        EXPECT_TRUE(isBar(chart.pixel(BarX(bar.row), 265)));
        EXPECT_TRUE(isBar(chart.pixel(BarX(bar.row), 265 - bar.height + 1)));
        EXPECT_FALSE(isBar(chart.pixel(BarX(bar.row), 265 - bar.height - 1)));
    }
    for (const int row : {1, 2, 5, 7, 12}) {
        SCOPED_TRACE(row);
        // The bar's place is left as the picture has it (its count "0" sits in the middle).
        EXPECT_EQ(chart.pixel(BarX(row) - 7, 262), base.pixel(BarX(row) - 7, 262));
    }
    // The axis and the row numbers under it are the picture's own.
    EXPECT_TRUE(chart.copy(20, 266, 364, 20) ==
                base.convertToFormat(QImage::Format_RGB32).copy(20, 266, 364, 20));

    // Another setting's last game marks nothing here.
    StatisticsView unmarked = view;
    // With markedRow 0 no column is picked out, so row 6's bar is painted blue like the rest.
    unmarked.markedRow = 0;
    QImage plain = base.convertToFormat(QImage::Format_RGB32);
    statystyka::PaintStatistics(plain, unmarked);
    EXPECT_TRUE(IsBlueBar(plain.pixel(BarX(6), 265)));
    // The Four setting's only game was a loss, so nothing is marked for it.
    EXPECT_EQ(statystyka::ViewOf(Fixture(), Four).markedRow, 0);
}

class UStatystykaWindow : public ::testing::Test {
protected:
    // The warning window is created with the fixture so the WYZERUJ question has a window to
    // appear in.
    TFStatystyka statystyka;
    TFWarning warning;
    QWidget mainWindow;
    PlayStatistics stats = Fixture();
    int cleared = 0;

    void SetUp() override {
        mainWindow.setFixedSize(743, 588);
        // The statistics window is expected 162 pixels right and down from here, at (312, 252).
        mainWindow.move(150, 90);
    }
    void show() {
        // The callback only counts calls, so tests can check that clearing was reported once, or
        // not at all.
        statystyka::ShowStatisticsScreen(&mainWindow, stats, Six, [this] { ++cleared; });
    }
    static QImage shown(QWidget* window) {
        return window->findChild<SkinControl*>("ImStatystyka")->picture();
    }
    // Paints the same view over the generated picture that the window should show for these
    // statistics.
    static QImage expected(const PlayStatistics& s) {
        QImage picture = EmbeddedPicture("statystyka").convertToFormat(QImage::Format_RGB32);
        statystyka::PaintStatistics(picture, statystyka::ViewOf(s, Six));
        return picture;
    }
    static void click(QWidget* window, const char* name) {
        QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
};

TEST_F(UStatystykaWindow, OpensOverTheMainWindowAndClosesByKeyOrGlyph) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> close;
    };
    const auto key = [](Qt::Key k) {
        return [k](QWidget* w) { QTest::keyClick(w->windowHandle(), k); };
    };
    const Case cases[] = {
        {"Esc", key(Qt::Key_Escape)},
        {"Enter", key(Qt::Key_Return)},
        {"keypad Enter", key(Qt::Key_Enter)},
        {"Space", key(Qt::Key_Space)},
        {"close glyph", [](QWidget* w) { click(w, "LClose"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPoint at;
        bool stayedOpen = false;
        ModalWatcher watcher(3000);
        watcher.on("FStatystyka", [&](QWidget* window) {
            at = window->pos();
            EXPECT_EQ(window->size(), StatisticsWindowSize);
            EXPECT_TRUE(shown(window) == expected(stats));
            // X and S are pressed first; the window must still be open before the case's own
            // closing action runs.
            QTest::keyClick(window->windowHandle(), Qt::Key_X);
            QTest::keyClick(window->windowHandle(), Qt::Key_S);
            stayedOpen = window->isVisible();
            c.close(window);
        });
        show();
        EXPECT_TRUE(watcher.allAnswered());
        EXPECT_FALSE(watcher.timedOut());
        EXPECT_TRUE(stayedOpen) << "other keys leave it open";
        EXPECT_EQ(at, QPoint(150 + 162, 90 + 162));
        // Once closed, no modal window is left active.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Closing by any means never reports a clear.
    EXPECT_EQ(cleared, 0);
}

TEST_F(UStatystykaWindow, WyzerujAsksAndClearsOnlyThisSettingOnTak) {
    const PlayStatistics before = stats;
    std::vector<QString> questions;
    const auto answer = [&](Qt::Key key) {
        return [&questions, key](QWidget* box) {
            questions.push_back(ModalWatcher::messageText(box));
            QTest::keyClick(box->windowHandle(), key);
        };
    };
    // The three FWarning handlers are used in the order registered: Nie, then Anuluj, then Tak.
    ModalWatcher watcher(5000);
    watcher
        .on("FStatystyka",
            [&](QWidget* window) {
                for (int i = 0; i < 2; ++i) {  // answered Nie, then Anuluj
                    click(window, "LWyzeruj");
                    // After Nie or Anuluj the table and the shown chart are unchanged.
                    EXPECT_EQ(stats.table(), before.table());
                    EXPECT_TRUE(shown(window) == expected(before));
                }
                click(window, "LWyzeruj");  // answered Tak
                // Tak removes the whole Six entry but leaves the Four record untouched.
                EXPECT_EQ(stats.table().count(Six), 0u);
                EXPECT_EQ(stats.of(Four), before.of(Four));
                EXPECT_TRUE(shown(window) == expected(stats)) << "the window shows the zeros";
                QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
            })
        .on("FWarning", answer(Qt::Key_N))
        .on("FWarning", answer(Qt::Key_A))
        .on("FWarning", answer(Qt::Key_T));
    show();
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_FALSE(watcher.timedOut());
    // All three answers came to the same reset question.
    EXPECT_EQ(questions, std::vector<QString>(3, QString::fromUtf8(ResetStatisticsText)));
    // The clear is reported only once, for the Tak answer.
    EXPECT_EQ(cleared, 1);
}
