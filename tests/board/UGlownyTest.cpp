// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven by its controls, keys and menus, as a player would: a new game, pegs
// from the palette and the keyboard, the check button, a win and a loss with their screens, the
// hidden-code display, the hint, the numbers on the pegs, dragging, minimising and closing; then
// the drop-down under the menu bar and where it closes, help and home page, the about screen,
// the settings dialog with the settings file, and saving and continuing a game through the real
// file dialogs.
#include "board/UGlowny.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <sys/stat.h>
#include <sys/time.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/UGrafika.h"
#include "core/BoardGeometry.h"
#include "core/GameFlow.h"
#include "core/Solver.h"
#include "core/UProcedury.h"
#include "core/WhatIsPossible.h"
#include "dialogs/SkinControls.h"
#include "dialogs/UAbout.h"
#include "dialogs/UGratulacje.h"
#include "dialogs/UKondolencje.h"
#include "dialogs/UMenu.h"
#include "dialogs/UStatystyka.h"
#include "dialogs/UUstawienia.h"
#include "dialogs/UWarning.h"
#include "persistence/StatisticsFile.h"
#include "persistence/UIni.h"
#include "persistence/UKodowanie.h"
#include "platform/Files.h"
#include "platform/qt/Shell.h"
#include "platform/qt/Sound.h"
#include "tests/support/Autosaved.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/Pictures.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/Rows.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/UrlCatcher.h"

namespace {

// Remembers the board picture as it was last painted on the screen.
class PaintWatch : public QObject {
public:
    QImage lastPainted;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            lastPainted = static_cast<SkinControl*>(watched)->picture().copy();
        }
        return false;
    }
};

// Six fields and six colours (the defaults): palette zones start after x = 81, 30 px each;
// attempt field f of row r has its peg at (94 + 34 (f - 1), 21 + 34 (r - 1)).
constexpr int PaletteX[] = {0, 96, 126, 156, 186, 216, 246};
QPoint PegAt(int field, int row) {
    return {94 + 34 * (field - 1), 21 + 34 * (row - 1)};
}
QPoint FieldAt(int field, int row) {
    return {92 + 34 * (field - 1), 19 + 34 * (row - 1)};
}

// Test clicks come faster than any double-click; the rule that ignores the second click of a
// double-click on SPRAWDŹ has a test of its own, which sets the interval it needs.
class NoDoubleClicks {
public:
    NoDoubleClicks() { QApplication::setDoubleClickInterval(0); }
    ~NoDoubleClicks() { QApplication::setDoubleClickInterval(m_interval); }
    NoDoubleClicks(const NoDoubleClicks&) = delete;
    NoDoubleClicks& operator=(const NoDoubleClicks&) = delete;

private:
    int m_interval = QApplication::doubleClickInterval();
};

class UGlowny : public ::testing::Test {
protected:
    NoDoubleClicks noDoubleClicks;
    RecordingSound sound;
    std::uint32_t clockMs = 45'296'789;  // 12:34:56.789 UTC
    std::vector<int> pauses;
    std::vector<bool> boardOnScreenAtPause;
    int terminated = 0;
    TempFolder home;
    TFGlowny window{{sound,
                     {home / ".config", home / "Documents", home / ".local/state"},
                     [this] { return clockMs; },
                     [this](int ms) {
                         pauses.push_back(ms);
                         boardOnScreenAtPause.push_back(paintWatch.lastPainted == board());
                     },
                     [this] { ++terminated; }}};
    TFWarning warning;
    TFGratulacje gratulacje;
    TFKondolencje kondolencje;
    PaintWatch paintWatch;
    QImage pegStrip = grafika::LoadPegStrip();

    void SetUp() override {
        control("ImKolory")->installEventFilter(&paintWatch);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    SkinControl* control(const char* name) {
        return window.findChild<SkinControl*>(QString::fromLatin1(name));
    }
    QWidget* panel(const char* name) {
        return window.findChild<QWidget*>(QString::fromLatin1(name));
    }
    QLabel* codeDisplay() { return window.findChild<QLabel*>("LPodpowiedz"); }
    const QImage& board() { return control("ImKolory")->picture(); }
    QImage cell(int k) const { return pegStrip.copy(28 * (k - 1), 0, 28, 28); }
    QImage boardPart(QPoint at, int size) { return board().copy(QRect(at, QSize(size, size))); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    void click(const char* name, QPoint at = {5, 5}) {
        QTest::mouseClick(control(name), Qt::LeftButton, {}, at);
    }
    void paletteClick(int x) { click("ImKulki", {x, 23}); }
    void fillRow(const std::vector<int>& colours) {
        for (const int colour : colours) {
            paletteClick(PaletteX[colour]);
        }
    }
    std::vector<int> hiddenColours() {
        std::vector<int> colours;
        for (int f = 1; f <= window.state().settings.fieldCount; ++f) {
            colours.push_back(window.state().hiddenRow[f].colour);
        }
        return colours;
    }
    bool panelsShown() {
        return !panel("PKolory")->isHidden() && !panel("PKulki")->isHidden() &&
               !panel("PButtony")->isHidden();
    }
    std::vector<int> rowColours(int row) {
        std::vector<int> colours;
        for (int f = 1; f <= 6; ++f) {
            colours.push_back(window.state().row(row)[f].colour);
        }
        return colours;
    }
    // A row as the board shows it: the rim tells the highlighted field (0: none), the middle
    // each field's peg (0: empty).
    void expectRowOnBoard(int row, const std::vector<int>& colours, int highlighted) {
        for (int f = 1; f <= 6; ++f) {
            SCOPED_TRACE("field " + std::to_string(f));
            const QImage field = EmbeddedPicture(f == highlighted ? "polered" : "pole");
            EXPECT_TRUE(boardPart(FieldAt(f, row), 32).copy(0, 0, 2, 32) ==
                        field.copy(0, 0, 2, 32));
            const int colour = colours[static_cast<std::size_t>(f - 1)];
            EXPECT_TRUE(boardPart(PegAt(f, row), 28) ==
                        (colour != 0 ? cell(colour) : field.copy(2, 2, 28, 28)));
        }
    }
};

TEST_F(UGlowny, StartsWithTheBareSkinAndNoGame) {
    EXPECT_EQ(window.size(), QSize(743, 588));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Glowolamacz 2.0"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect screen = AvailableScreenGeometry(&window);
    EXPECT_EQ(window.pos(), QPoint(screen.left() + (screen.width() - 743) / 2,
                                   screen.top() + (screen.height() - 588) / 2));
    EXPECT_EQ(window.geometry().center(), screen.center());
    EXPECT_TRUE(control("ImTlo")->picture() == EmbeddedPicture("glowny"));
    EXPECT_TRUE(panel("PKolory")->isHidden());
    EXPECT_TRUE(panel("PKulki")->isHidden());
    EXPECT_TRUE(panel("PButtony")->isHidden());
    EXPECT_TRUE(codeDisplay()->isHidden());
    EXPECT_FALSE(window.state().inProgress);
    EXPECT_TRUE(sound.played.empty());

    // Clicks on the check button and the palette without a game change nothing.
    click("LSprawdzBut");
    paletteClick(PaletteX[1]);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window.state().plansza.empty());
}

TEST_F(UGlowny, F2StartsAGameDrawnFromTheClock) {
    press(Qt::Key_F2);
    ASSERT_TRUE(window.state().inProgress);
    EXPECT_TRUE(panelsShown());
    EXPECT_EQ(sound.played, std::vector<std::string>{"losowanie"});
    EXPECT_TRUE(control("ImButtony")->picture() == EmbeddedPicture("buttony"));
    EXPECT_TRUE(control("ImKulki")->picture() == EmbeddedPicture("kulki6"));

    // The hidden row is the draw the core makes from the clock's time of day.
    GameState expected;
    RandomSource random([this] { return clockMs; });
    DrawHiddenRowWithoutRepeats(expected, random);
    EXPECT_EQ(window.state().hiddenRow, expected.hiddenRow);

    // Row 1: fields 2..6 empty, field 1 highlighted; no other row drawn.
    EXPECT_TRUE(boardPart(FieldAt(1, 1), 32) == EmbeddedPicture("polered"));
    for (int f = 2; f <= 6; ++f) {
        EXPECT_TRUE(boardPart(FieldAt(f, 1), 32) == EmbeddedPicture("pole")) << f;
    }
    EXPECT_TRUE(boardPart(FieldAt(1, 2), 32) == EmbeddedPicture("kolory6").copy(92, 53, 32, 32));

    // F2 during a game starts another at once, without a question; another time of day draws
    // another row.
    fillRow({1, 2});
    clockMs += 1;
    press(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"losowanie", "losowanie"}));
    EXPECT_EQ(window.state().currentField, 1);
    EXPECT_EQ(window.state().row(1)[1].colour, 0);
    EXPECT_TRUE(boardPart(PegAt(2, 1), 28) == EmbeddedPicture("pole").copy(2, 2, 28, 28));
    EXPECT_NE(window.state().hiddenRow, expected.hiddenRow);
}

TEST_F(UGlowny, PaletteClicksPutTheColourUnderTheClickIntoTheNextField) {
    press(Qt::Key_F2);
    struct Case {
        int x;
        int colour;  // 0: beside the balls, the field is emptied
    };
    const Case cases[] = {{82, 1}, {110, 1}, {111, 2}, {200, 4}, {260, 6}, {81, 0}};
    int field = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        paletteClick(c.x);
        EXPECT_EQ(window.state().row(1)[field].colour, c.colour);
        const QImage peg = boardPart(PegAt(field, 1), 28);
        if (c.colour == 0) {
            // The last field keeps its highlight when filled (or emptied).
            const char* empty = window.state().currentField == 6 ? "polered" : "pole";
            EXPECT_TRUE(peg == EmbeddedPicture(empty).copy(2, 2, 28, 28));
        } else {
            EXPECT_TRUE(peg == cell(c.colour));
        }
        if (field < 6) {
            EXPECT_TRUE(boardPart(FieldAt(field + 1, 1), 32) == EmbeddedPicture("polered"));
        }
        ++field;
    }
    // The row is full: a further click replaces the last field again; a click on field 2 of
    // the board moves the cursor there and the next colour replaces it.
    paletteClick(PaletteX[3]);
    EXPECT_EQ(window.state().row(1)[6].colour, 3);
    QTest::mouseClick(control("ImKolory"), Qt::RightButton, {}, FieldAt(2, 1) + QPoint(10, 10));
    EXPECT_EQ(window.state().currentField, 2);
    EXPECT_EQ(boardPart(FieldAt(2, 1), 32).pixel(0, 16), EmbeddedPicture("polered").pixel(0, 16));
    paletteClick(PaletteX[5]);
    EXPECT_EQ(window.state().row(1)[2].colour, 5);
    EXPECT_TRUE(boardPart(PegAt(2, 1), 28) == cell(5));
}

TEST_F(UGlowny, HoveringAPaletteBallNamesItsColour) {
    press(Qt::Key_F2);
    SkinControl* palette = control("ImKulki");
    const auto hoverAt = [palette](int x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 23), palette->mapToGlobal(QPointF(x, 23)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(palette, &move);
        return palette->toolTip();
    };
    struct Case {
        const char* name;
        int x;
        const char* text;
    };
    const Case cases[] = {
        {"first ball", 82, "1 — czerwony"},  {"fourth ball", 200, "4 — żółty"},
        {"last of six", 260, "6 — brązowy"}, {"beside the balls", 40, ""},
        {"past the last ball", 270, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hoverAt(c.x), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST_F(UGlowny, CheckingAnIncompleteRowShowsTheNotice) {
    press(Qt::Key_F2);
    fillRow({1, 2, 3});
    const QImage before = board().copy();
    QString text;
    ModalWatcher watcher(3000);
    watcher.on("FWarning", [&](QWidget* box) {
        text = ModalWatcher::messageText(box);
        QTest::keyClick(box->windowHandle(), Qt::Key_Z);
    });
    click("LSprawdzBut", {40, 10});
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(text, QString::fromUtf8("Uzupełnij kolorami wszystkie pola."));
    EXPECT_TRUE(board() == before);
    EXPECT_EQ(window.state().currentRow, 1);
    EXPECT_EQ(window.state().currentField, 4);
    EXPECT_TRUE(window.state().inProgress);
}

TEST_F(UGlowny, AWrongGuessScoresTheRowAndMovesOn) {
    press(Qt::Key_F2);
    const std::vector<int> hidden = hiddenColours();
    // The hidden row reversed: no repeats, so all six colours are right and none in place
    // unless the row is symmetric at some field.
    std::vector<int> guess(hidden.rbegin(), hidden.rend());
    int exact = 0;
    for (int f = 0; f < 6; ++f) {
        exact += guess[static_cast<std::size_t>(f)] == hidden[static_cast<std::size_t>(f)];
    }
    ASSERT_LT(exact, 6);
    fillRow(guess);
    click("LSprawdzBut", {40, 10});
    for (int k = 1; k <= 6; ++k) {
        const QImage marker = board().copy(346 + 34 * (k - 1), 21, 28, 28);
        EXPECT_TRUE(marker == cell(k <= exact ? 9 : 10)) << "position " << k;
    }
    EXPECT_EQ(window.state().currentRow, 2);
    EXPECT_TRUE(boardPart(FieldAt(1, 2), 32) == EmbeddedPicture("polered"));
    EXPECT_TRUE(boardPart(FieldAt(6, 1), 32).copy(0, 0, 2, 32) ==
                EmbeddedPicture("pole").copy(0, 0, 2, 32));  // the highlight left row 1
    EXPECT_EQ(sound.played, (std::vector<std::string>{"losowanie", "przegral"}));
}

TEST_F(UGlowny, AWinShowsTheMarkersPausesPlaysAndShowsTheWinScreen) {
    window.move(120, 60);
    press(Qt::Key_F2);
    fillRow(hiddenColours());
    QPoint screenAt;
    std::vector<std::string> soundsBeforeScreen;
    ModalWatcher watcher(3000);
    watcher.on("FGratulacje", [&](QWidget* screen) {
        screenAt = screen->pos();
        soundsBeforeScreen = sound.played;
        EXPECT_FALSE(window.state().inProgress);
        // The Enter that checked the row, still held: its repeats do not close the screen.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(screen->windowHandle(), &repeat);
        QTest::sendKeyEvent(QTest::Release, screen->windowHandle(), Qt::Key_Return, QString(),
                            Qt::NoModifier);
        EXPECT_TRUE(screen->isVisible());
        QTest::keyClick(screen->windowHandle(), Qt::Key_Escape);
    });
    click("LSprawdzBut", {40, 10});
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(screenAt, QPoint(120 + 162, 60 + 162));
    EXPECT_EQ(soundsBeforeScreen, (std::vector<std::string>{"losowanie", "losowanie"}));
    EXPECT_EQ(pauses, std::vector<int>{300});
    EXPECT_EQ(boardOnScreenAtPause, std::vector<bool>{true});
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(board().copy(346 + 34 * (k - 1), 21, 28, 28) == cell(9)) << k;
    }
    // The finished board stays; clicks do nothing to it, and closing asks nothing.
    EXPECT_TRUE(panelsShown());
    const QImage finished = board().copy();
    paletteClick(PaletteX[1]);
    click("LSprawdzBut", {40, 10});
    EXPECT_TRUE(board() == finished);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    click("LClose");
    EXPECT_EQ(terminated, 1);
}

TEST_F(UGlowny, TwelveWrongRowsLoseAndRevealTheHiddenRow) {
    press(Qt::Key_F2);
    const std::vector<int> hidden = hiddenColours();
    const std::vector<int> wrong(6, hidden[0]);  // one exact, never six
    QPoint screenAt;
    ModalWatcher watcher(5000);
    watcher.on("FKondolencje", [&](QWidget* screen) {
        screenAt = screen->pos();
        QTest::mouseClick(screen->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, {8, 8});
    });
    for (int row = 1; row <= 12; ++row) {
        fillRow(wrong);
        click("LSprawdzBut", {40, 10});
    }
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(screenAt, window.pos() + QPoint(162, 162));
    EXPECT_FALSE(window.state().inProgress);
    EXPECT_EQ(window.state().rowCount(), 12);
    EXPECT_EQ(pauses, std::vector<int>{300});
    EXPECT_EQ(boardOnScreenAtPause, std::vector<bool>{true});
    std::vector<std::string> expected{"losowanie"};
    expected.insert(expected.end(), 12, "przegral");
    EXPECT_EQ(sound.played, expected);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(board().copy(347 + 34 * (k - 1), 395, 28, 28) ==
                    cell(hidden[static_cast<std::size_t>(k - 1)]))
            << "revealed position " << k;
    }
    // Row 11 keeps its one dark marker; row 12's markers gave way to the hidden row.
    EXPECT_TRUE(board().copy(346, 361, 28, 28) == cell(9));
}

TEST_F(UGlowny, KeysPlayTheRowBeingFilled) {
    press(Qt::Key_F2);
    struct Step {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> row;  // row 1 afterwards
        int cursor;
        int highlighted;  // 0: no field highlighted
    };
    const auto none = Qt::NoModifier;
    const auto keypad = Qt::KeypadModifier;
    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    // What the hint gives with no row checked: the opening row of the default board.
    const std::vector<int> hint = Colours(SuggestGuess(window.state().settings, {}), 6);
    const Step steps[] = {
        {"1 places colour 1", Qt::Key_1, none, {1, 0, 0, 0, 0, 0}, 2, 2},
        {"keypad 3", Qt::Key_3, keypad, {1, 3, 0, 0, 0, 0}, 3, 3},
        {"7 is beyond six colours", Qt::Key_7, none, {1, 3, 0, 0, 0, 0}, 3, 3},
        {"Ctrl+2 is no colour", Qt::Key_2, Qt::ControlModifier, {1, 3, 0, 0, 0, 0}, 3, 3},
        {"4", Qt::Key_4, none, {1, 3, 4, 0, 0, 0}, 4, 4},
        {"Backspace steps back and empties", Qt::Key_Backspace, none, {1, 3, 0, 0, 0, 0}, 3, 3},
        {"Left", Qt::Key_Left, none, {1, 3, 0, 0, 0, 0}, 2, 2},
        {"Delete empties, the cursor stays", Qt::Key_Delete, none, {1, 0, 0, 0, 0, 0}, 2, 2},
        {"Right", Qt::Key_Right, none, {1, 0, 0, 0, 0, 0}, 3, 3},
        {"Home", Qt::Key_Home, none, {1, 0, 0, 0, 0, 0}, 1, 1},
        {"Left on the first field", Qt::Key_Left, none, {1, 0, 0, 0, 0, 0}, 1, 1},
        {"Backspace on the first field", Qt::Key_Backspace, none, {1, 0, 0, 0, 0, 0}, 1, 1},
        {"End", Qt::Key_End, none, {1, 0, 0, 0, 0, 0}, 6, 6},
        {"Right on the last field", Qt::Key_Right, none, {1, 0, 0, 0, 0, 0}, 6, 6},
        {"6 fills the last field", Qt::Key_6, none, {1, 0, 0, 0, 0, 6}, 6, 6},
        {"Backspace takes it back", Qt::Key_Backspace, none, {1, 0, 0, 0, 0, 0}, 6, 6},
        {"keypad 5 on the last field", Qt::Key_5, keypad, {1, 0, 0, 0, 0, 5}, 6, 6},
        {"End keeps it highlighted", Qt::Key_End, none, {1, 0, 0, 0, 0, 5}, 6, 6},
        {"Ctrl+Z takes back the keypad 5", Qt::Key_Z, ctrl, {1, 0, 0, 0, 0, 0}, 6, 6},
        {"Ctrl+Z takes back the Backspace", Qt::Key_Z, ctrl, {1, 0, 0, 0, 0, 6}, 6, 6},
        {"Ctrl+Y puts the Backspace back", Qt::Key_Y, ctrl, {1, 0, 0, 0, 0, 0}, 6, 6},
        {"Ctrl+Shift+Z puts the 5 back", Qt::Key_Z, ctrl | shift, {1, 0, 0, 0, 0, 5}, 6, 6},
        {"Ctrl+Y with nothing to redo", Qt::Key_Y, ctrl, {1, 0, 0, 0, 0, 5}, 6, 6},
        {"plain Z is no undo", Qt::Key_Z, none, {1, 0, 0, 0, 0, 5}, 6, 6},
        {"Ctrl+Alt+Z is no undo", Qt::Key_Z, ctrl | Qt::AltModifier, {1, 0, 0, 0, 0, 5}, 6, 6},
        {"R before the first check", Qt::Key_R, none, {1, 0, 0, 0, 0, 5}, 6, 6},
        {"H fills the row with the hint", Qt::Key_H, none, hint, 6, 6},
        {"Ctrl+Z takes the hint back whole", Qt::Key_Z, ctrl, {1, 0, 0, 0, 0, 5}, 6, 6},
        {"Home", Qt::Key_Home, none, {1, 0, 0, 0, 0, 5}, 1, 1},
        {"2 after the undo", Qt::Key_2, none, {2, 0, 0, 0, 0, 5}, 2, 2},
        {"a new change left no hint to redo", Qt::Key_Y, ctrl, {2, 0, 0, 0, 0, 5}, 2, 2},
        {"Ctrl+Z", Qt::Key_Z, ctrl, {1, 0, 0, 0, 0, 5}, 1, 1},
        {"Ctrl+Z again reaches the keypad 5 put back", Qt::Key_Z, ctrl, {1, 0, 0, 0, 0, 0}, 6, 6},
        {"Ctrl+Y", Qt::Key_Y, ctrl, {1, 0, 0, 0, 0, 5}, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        press(step.key, step.modifiers);
        EXPECT_EQ(rowColours(1), step.row);
        EXPECT_EQ(window.state().currentField, step.cursor);
        expectRowOnBoard(1, step.row, step.highlighted);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With the drop-down open the keys are its own.
    {
        TFMenu menu(window);
        menu::OpenDropDown(GameMenu);
        ASSERT_FALSE(menu.isHidden());
        press(Qt::Key_2);
        press(Qt::Key_Delete);
        EXPECT_EQ(rowColours(1), (std::vector<int>{1, 0, 0, 0, 0, 5}));
        menu::CloseDropDown();
    }

    // Enter and space on an incomplete row: the notice, whose keys are its own while it is open.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, none}, {Qt::Key_Enter, keypad}, {Qt::Key_Space, none}}) {
        SCOPED_TRACE(key);
        QString text;
        ModalWatcher watcher(3000);
        watcher.on("FWarning", [&](QWidget* box) {
            text = ModalWatcher::messageText(box);
            QTest::keyClick(box->windowHandle(), Qt::Key_3);
            press(Qt::Key_3);
            QTest::keyClick(box->windowHandle(), Qt::Key_Delete);
            EXPECT_EQ(rowColours(1), (std::vector<int>{1, 0, 0, 0, 0, 5}));
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        press(key, modifiers);
        EXPECT_TRUE(watcher.allAnswered());
        EXPECT_EQ(text, QString::fromUtf8(IncompleteRowText));
        EXPECT_EQ(rowColours(1), (std::vector<int>{1, 0, 0, 0, 0, 5}));
        EXPECT_EQ(window.state().currentRow, 1);
    }
    // A held Enter does not bring the notice back after each repeat closed it.
    {
        ModalWatcher watcher(300);
        watcher.on("FWarning",
                   [](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Z); });
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window.windowHandle(), &repeat);
        EXPECT_TRUE(watcher.seen().empty());
    }

    // A complete wrong row and Enter: scored, markers on the board, the next row opens.
    const std::vector<int> hidden = hiddenColours();
    std::vector<int> guess(hidden.rbegin(), hidden.rend());
    int exact = 0;
    for (std::size_t f = 0; f < 6; ++f) {
        exact += guess[f] == hidden[f];
    }
    ASSERT_LT(exact, 6);
    const auto digit = [](int colour) { return static_cast<Qt::Key>(Qt::Key_0 + colour); };
    press(Qt::Key_Home);
    for (const int colour : guess) {
        press(digit(colour));
    }
    press(Qt::Key_Return);
    EXPECT_EQ(window.state().currentRow, 2);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(board().copy(346 + 34 * (k - 1), 21, 28, 28) == cell(k <= exact ? 9 : 10))
            << "position " << k;
    }
    expectRowOnBoard(1, guess, 0);
    expectRowOnBoard(2, {0, 0, 0, 0, 0, 0}, 1);

    // The hidden row and space: won.
    ModalWatcher watcher(3000);
    watcher.on("FGratulacje", [&](QWidget* screen) {
        QTest::mouseClick(screen->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, {8, 8});
    });
    for (const int colour : hidden) {
        press(digit(colour), keypad);
    }
    press(Qt::Key_Space);
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_FALSE(window.state().inProgress);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"losowanie", "przegral", "losowanie"}));
    // The finished game takes no more keys.
    press(Qt::Key_1);
    press(Qt::Key_Return);
    EXPECT_EQ(rowColours(2), hidden);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(UGlowny, RRepeatsIShowsWhatIsPossibleDSwitchesTheSound) {
    // Without a game R and I do nothing.
    {
        ModalWatcher watcher(300);
        watcher.on("FWarning",
                   [](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Return); });
        press(Qt::Key_I);
        press(Qt::Key_R);
        EXPECT_TRUE(watcher.seen().empty());
    }
    press(Qt::Key_F2);
    const std::vector<int> hidden = hiddenColours();
    const std::vector<int> guess(hidden.rbegin(), hidden.rend());
    for (const int colour : guess) {
        press(static_cast<Qt::Key>(Qt::Key_0 + colour));
    }
    press(Qt::Key_Return);
    ASSERT_EQ(window.state().currentRow, 2);

    press(Qt::Key_R, Qt::ShiftModifier);  // a capital R as well
    EXPECT_EQ(rowColours(2), guess);
    EXPECT_EQ(window.state().currentField, 6);
    expectRowOnBoard(2, guess, 6);
    press(Qt::Key_Z, Qt::ControlModifier);  // one step
    EXPECT_EQ(rowColours(2), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    press(Qt::Key_Y, Qt::ControlModifier);

    // I: the count, then why the repeated row cannot be the hidden one.
    QString text;
    ModalWatcher watcher(3000);
    watcher.on("FWarning", [&](QWidget* box) {
        text = ModalWatcher::messageText(box);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    press(Qt::Key_I);
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(text, QString::fromStdString(WhatIsPossibleText(window.state())));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Pasuj"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("wobec rzędu 1 dałby 6 czarnych i 0 białych")))
        << text.toStdString();

    // D: silent at once, and the next run starts silent; D again brings the sound back.
    const std::string soundFile = home / ".config/Tervik/Zgadulator/Dzwiek.ini";
    press(Qt::Key_D);
    EXPECT_EQ(ReadTestFile(soundFile), "0\r\n");
    const std::size_t heard = sound.played.size();
    press(Qt::Key_F2);
    EXPECT_EQ(sound.played.size(), heard);
    {
        RecordingSound nextSound;
        TFGlowny next{{nextSound,
                       {home / ".config", home / "Documents", home / ".local/state"},
                       [] { return 1u; },
                       [](int) {},
                       [] {}}};
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        QTest::keyClick(next.windowHandle(), Qt::Key_F2);
        EXPECT_TRUE(next.gameInProgress());
        EXPECT_TRUE(nextSound.played.empty());
    }
    press(Qt::Key_D, Qt::ControlModifier);  // not D
    EXPECT_EQ(ReadTestFile(soundFile), "0\r\n");
    press(Qt::Key_D);
    EXPECT_EQ(ReadTestFile(soundFile), "1\r\n");
    press(Qt::Key_F2);
    EXPECT_EQ(sound.played.size(), heard + 1);
}

TEST_F(UGlowny, HiddenCodeDisplayNeedsExactlyCtrlAltShiftK) {
    const auto chord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool armed;
    };
    const Case arming[] = {
        {"K alone", Qt::Key_K, Qt::NoModifier, false},
        {"Ctrl+Alt+K", Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, false},
        {"Ctrl+Shift+K", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Ctrl+Alt+Shift+Meta+K", Qt::Key_K, chord | Qt::MetaModifier, false},
        {"Ctrl+Alt+Shift+P", Qt::Key_P, chord, false},
        {"Ctrl+Alt+Shift+K", Qt::Key_K, chord, true},
    };
    // Armed or not shows at the toggle key; every case but the last leaves it unarmed.
    for (const Case& c : arming) {
        SCOPED_TRACE(c.name);
        press(c.key, c.modifiers);
        EXPECT_TRUE(codeDisplay()->isHidden());
        press(Qt::Key_P);
        EXPECT_EQ(!codeDisplay()->isHidden(), c.armed);
    }
    // Armed before any game: the empty hidden row shows as "0 " per field.
    EXPECT_FALSE(codeDisplay()->isHidden());
    EXPECT_EQ(codeDisplay()->text(), QStringLiteral("0 0 0 0 0 0 "));
    press(Qt::Key_P, Qt::ShiftModifier);  // the toggle key works with any modifiers
    EXPECT_TRUE(codeDisplay()->isHidden());
    press(Qt::Key_P);  // disarmed again: nothing
    EXPECT_TRUE(codeDisplay()->isHidden());

    const auto shownCode = [this] {
        QString code;
        for (const int colour : hiddenColours()) {
            code += QString::number(colour) + QLatin1Char(' ');
        }
        return code;
    };
    press(Qt::Key_F2);
    press(Qt::Key_K, chord);
    press(Qt::Key_P);
    EXPECT_EQ(codeDisplay()->text(), shownCode());
    // A display left open follows a new game.
    const QString before = codeDisplay()->text();
    clockMs += 7;
    press(Qt::Key_F2);
    ASSERT_NE(shownCode(), before) << "pick a time of day that draws another row";
    EXPECT_FALSE(codeDisplay()->isHidden());
    EXPECT_EQ(codeDisplay()->text(), shownCode());
}

// H fills the row being filled with the hint, peg by peg on the board, from the rows checked
// before it; with a modifier, without a game or with the drop-down open it does nothing.
TEST_F(UGlowny, PlainHFillsTheRowWithTheHint) {
    TFMenu menu{window};
    const auto rowColours = [this](int row) {
        std::vector<int> colours;
        for (int f = 1; f <= 6; ++f) {
            colours.push_back(window.state().row(row)[f].colour);
        }
        return colours;
    };
    press(Qt::Key_H);
    EXPECT_TRUE(window.state().plansza.empty());

    press(Qt::Key_F2);
    fillRow({1, 1});
    const Qt::KeyboardModifiers ignored[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                             Qt::AltModifier, Qt::MetaModifier};
    for (const Qt::KeyboardModifiers modifiers : ignored) {
        press(Qt::Key_H, modifiers);
        EXPECT_EQ(rowColours(1), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    }
    click("LMenuGra");
    ASSERT_TRUE(menu.isVisible());
    press(Qt::Key_H);
    EXPECT_EQ(rowColours(1), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    menu::CloseDropDown();

    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        const PegRow suggestion =
            SuggestGuess(window.state().settings, CheckedRows(window.state()));
        press(Qt::Key_H);
        for (int f = 1; f <= 6; ++f) {
            EXPECT_EQ(window.state().row(row)[f].colour, suggestion[f].colour);
            EXPECT_TRUE(boardPart(PegAt(f, row), 28) == cell(suggestion[f].colour)) << f;
        }
        // The cursor ends on the last field, which keeps its highlight.
        EXPECT_EQ(window.state().currentField, 6);
        EXPECT_EQ(boardPart(FieldAt(6, row), 32).pixel(0, 16),
                  EmbeddedPicture("polered").pixel(0, 16));
        if (rowColours(row) == hiddenColours()) {
            break;  // won: checking would open the win screen
        }
        click("LSprawdzBut", {40, 10});
    }
}

TEST_F(UGlowny, TitleStripDragsTheWindow) {
    window.move(100, 80);
    QWidget* strip = control("LListwa");
    // The local position stays put: only the cursor's screen position may count.
    auto send = [strip](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                        QPointF global) {
        QMouseEvent event(type, QPointF(300, 10), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(strip, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {500, 100});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {520, 90});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {480, 140});
    EXPECT_EQ(window.pos(), QPoint(80, 120));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {480, 140});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {700, 400});
    EXPECT_EQ(window.pos(), QPoint(80, 120));
    // Any button drags.
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {10, 10});
    send(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {15, 13});
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {15, 13});
    EXPECT_EQ(window.pos(), QPoint(85, 123));

    // Dragged far past the screen's corner, 100 x 20 of the strip stay on it to catch again.
    const QRect screen = window.screen()->availableGeometry();
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {200, 100});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {9000, 9000});
    EXPECT_EQ(window.pos(), screen.bottomRight() + QPoint(1, 1) - QPoint(100, 20) - QPoint(16, 16));
    // Back again: the window is where the cursor says, not shifted by the stop at the edge.
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {210, 105});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {210, 105});
    EXPECT_EQ(window.pos(), QPoint(95, 128));
}

TEST_F(UGlowny, TheSecondClickOfADoubleClickOnSprawdzChecksNothing) {
    press(Qt::Key_F2);
    const auto checkClick = [this] { click("LSprawdzBut", {40, 10}); };
    const std::vector<int> wrong = {1, 2, 3, 4, 5, 6};
    ASSERT_NE(hiddenColours(), wrong);

    // Within the interval after a click that checked a row: ignored, no notice.
    QApplication::setDoubleClickInterval(60'000);
    fillRow(wrong);
    checkClick();
    ASSERT_EQ(window.state().currentRow, 2);
    {
        ModalWatcher watcher(300);
        watcher.on("FWarning",
                   [](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Z); });
        checkClick();
        EXPECT_TRUE(watcher.seen().empty());
    }
    EXPECT_EQ(window.state().currentRow, 2);

    // A click that checked nothing (the refused row) does not start the interval.
    QApplication::setDoubleClickInterval(1);
    QTest::qWait(5);
    for (int notice = 0; notice < 2; ++notice) {
        ModalWatcher watcher(3000);
        watcher.on("FWarning",
                   [](QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Z); });
        checkClick();
        EXPECT_TRUE(watcher.allAnswered()) << notice;
        QApplication::setDoubleClickInterval(60'000);
    }

    // After the interval a click checks again.
    QApplication::setDoubleClickInterval(1);
    fillRow(wrong);
    QTest::qWait(5);
    checkClick();
    EXPECT_EQ(window.state().currentRow, 3);
}

TEST_F(UGlowny, CloseAsksOnlyWhileAGameRuns) {
    click("LClose");  // no game: the program ends without a question
    EXPECT_EQ(terminated, 1);

    press(Qt::Key_F2);
    struct Case {
        Qt::Key answer;
        int terminatedAfter;
    };
    const Case cases[] = {{Qt::Key_N, 1}, {Qt::Key_A, 1}, {Qt::Key_Escape, 1}, {Qt::Key_T, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        QString text;
        ModalWatcher watcher(3000);
        watcher.on("FWarning", [&](QWidget* box) {
            text = ModalWatcher::messageText(box);
            QTest::keyClick(box->windowHandle(), c.answer);
            if (box->isVisible()) {  // Esc leaves the question open
                QTest::keyClick(box->windowHandle(), Qt::Key_A);
            }
        });
        click("LClose");
        EXPECT_EQ(text, QString::fromUtf8("Czy rzeczywiście chcesz porzucić tę rozgrywkę?"));
        EXPECT_EQ(terminated, c.terminatedAfter);
    }
}

TEST_F(UGlowny, SystemCloseEndsWithoutAQuestionAndMinimiseMinimises) {
    press(Qt::Key_F2);
    click("LMinimize");
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMinimized));
    window.showNormal();
    window.windowHandle()->close();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(terminated, 1);
}

// The numbers on the pegs. Each test has a home folder of its own, so the remembered choice
// reaches no other test; the window can be closed and made again, as a new run would.
class UGlownyNumbersOnPegs : public ::testing::Test {
protected:
    TempFolder home;
    UserFolders folders{home / ".config", home / "Documents", home / ".local/state"};
    std::string modeFile = home / ".config/Tervik/Zgadulator/Liczby.ini";
    RecordingSound sound;
    TFWarning warning;
    TFKondolencje kondolencje;
    PaintWatch paintWatch;
    QImage plainStrip = grafika::LoadPegStrip(false);
    QImage numberedStrip = grafika::LoadPegStrip(true);
    std::unique_ptr<TFGlowny> window;

    void start() {
        window = std::make_unique<TFGlowny>(
            TFGlowny::Services{sound, folders, [] { return 45'296'789u; }, [](int) {}, [] {}});
        control("ImKolory")->installEventFilter(&paintWatch);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    SkinControl* control(const char* name) {
        return window->findChild<SkinControl*>(QString::fromLatin1(name));
    }
    const QImage& board() { return control("ImKolory")->picture(); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    void typeRow(const std::vector<int>& colours) {
        for (const int colour : colours) {
            press(Qt::Key_0 + colour);
        }
    }
    static QImage cellOf(const QImage& strip, int k) { return strip.copy(28 * (k - 1), 0, 28, 28); }
    // The pegs of `row` (0: an empty field, not looked at) against the cells of `strip`.
    void expectPegsFrom(const QImage& strip, int row, const std::vector<int>& colours) {
        for (int f = 1; f <= static_cast<int>(colours.size()); ++f) {
            SCOPED_TRACE("row " + std::to_string(row) + " field " + std::to_string(f));
            const int colour = colours[static_cast<std::size_t>(f - 1)];
            if (colour != 0) {
                EXPECT_TRUE(board().copy(QRect(PegAt(f, row), QSize(28, 28))) ==
                            cellOf(strip, colour));
            }
        }
    }
};

TEST_F(UGlownyNumbersOnPegs, LSwitchesTheNumbersAndRepaintsAtOnce) {
    start();
    EXPECT_FALSE(ReadTestFile(modeFile).has_value());
    press(Qt::Key_L);  // before any game: remembered, nothing to repaint yet
    EXPECT_EQ(ReadTestFile(modeFile), "1\r\n");

    press(Qt::Key_F2);
    EXPECT_TRUE(control("ImKulki")->picture() == EmbeddedPicture("kulki6l"));
    typeRow({1, 2});
    expectPegsFrom(numberedStrip, 1, {1, 2});

    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool on;
    };
    const Case cases[] = {
        {"L", Qt::Key_L, Qt::NoModifier, false},
        {"Ctrl+L is not the key", Qt::Key_L, Qt::ControlModifier, false},
        {"Shift+L is not the key", Qt::Key_L, Qt::ShiftModifier, false},
        {"L again", Qt::Key_L, Qt::NoModifier, true},
        {"and again", Qt::Key_L, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int paintsBefore = paintWatch.paints;
        press(c.key, c.modifiers);
        EXPECT_EQ(ReadTestFile(modeFile), c.on ? "1\r\n" : "0\r\n");
        expectPegsFrom(c.on ? numberedStrip : plainStrip, 1, {1, 2});
        EXPECT_TRUE(control("ImKulki")->picture() == EmbeddedPicture(c.on ? "kulki6l" : "kulki6"));
        // The cursor keeps its highlight; what is on the screen is the new board already.
        EXPECT_TRUE(board().copy(QRect(FieldAt(3, 1), QSize(32, 32))) ==
                    EmbeddedPicture("polered"));
        if (c.modifiers == Qt::NoModifier) {
            EXPECT_GT(paintWatch.paints, paintsBefore);
            EXPECT_TRUE(paintWatch.lastPainted == board());
        }
    }
    EXPECT_EQ(window->state().row(1)[3].colour, 0) << "L is no move of the game";
    EXPECT_EQ(window->state().currentField, 3);
}

TEST_F(UGlownyNumbersOnPegs, AfterALossTheRevealedRowSwitchesAndTheMarkersStay) {
    start();
    press(Qt::Key_F2);
    std::vector<int> hidden;
    for (int f = 1; f <= 6; ++f) {
        hidden.push_back(window->state().hiddenRow[f].colour);
    }
    const std::vector<int> wrong(6, hidden[0]);  // one exact, never six
    ModalWatcher watcher(5000);
    watcher.on("FKondolencje", [](QWidget* screen) {
        QTest::mouseClick(screen->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, {8, 8});
    });
    for (int row = 1; row <= 12; ++row) {
        typeRow(wrong);
        press(Qt::Key_Space);
    }
    ASSERT_TRUE(watcher.allAnswered());
    ASSERT_FALSE(window->state().inProgress);
    const QImage before = board().copy();

    press(Qt::Key_L);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(board().copy(347 + 34 * (k - 1), 395, 28, 28) ==
                    cellOf(numberedStrip, hidden[static_cast<std::size_t>(k - 1)]))
            << "revealed position " << k;
    }
    for (int row = 1; row <= 12; ++row) {
        expectPegsFrom(numberedStrip, row, wrong);
    }
    EXPECT_TRUE(board().copy(346, 361, 28, 28) == cellOf(plainStrip, 9)) << "row 11 marker";

    // Only the pegs changed: switching back gives the very same board.
    press(Qt::Key_L);
    EXPECT_TRUE(board() == before);
}

TEST_F(UGlownyNumbersOnPegs, TheChoiceOutlivesARestartAndADamagedFileMeansOff) {
    start();
    press(Qt::Key_L);
    window.reset();

    start();
    press(Qt::Key_F2);
    EXPECT_TRUE(control("ImKulki")->picture() == EmbeddedPicture("kulki6l"));
    typeRow({3});
    expectPegsFrom(numberedStrip, 1, {3});
    window.reset();

    WriteTestFile(modeFile, "\x01\xff garbage");
    start();
    press(Qt::Key_F2);
    EXPECT_TRUE(control("ImKulki")->picture() == EmbeddedPicture("kulki6"));
}

// ---- with the menus, the settings file and the file dialogs ----

const QString SaveWithoutGame = QString::fromUtf8(SaveWithoutGameText);
const QString Abandon = QString::fromUtf8(AbandonGameText);
const QString LoadFailed = QString::fromUtf8(LoadFailedText);
const QString SaveFailed = QString::fromUtf8(SaveFailedText);

class UGlownyMenus : public ::testing::Test {
protected:
    NoDoubleClicks noDoubleClicks;
    // A home of its own: the settings file and the documents folder live in it.
    TempFolder home;
    UserFolders folders{home / ".config", home / "Documents", home / ".local/state"};

    RecordingSound sound;
    std::uint32_t clockMs = 45'296'789;
    int terminated = 0;
    TFGlowny window{
        {sound, folders, [this] { return clockMs; }, [](int) {}, [this] { ++terminated; }}};
    TFWarning warning;
    TFUstawienia ustawienia;
    TFMenu menu{window};
    TFAbout about;
    std::vector<QString> messages;  // the message boxes' texts, in order

    std::string documents() const { return home / "Documents"; }
    std::string settingsFile() const { return home / ".config/Tervik/Zgadulator/Zgadulator.ini"; }

    void start() {
        std::filesystem::create_directories(documents());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.move(100, 50);
    }

    QWidget* control(const char* name) { return window.findChild<QWidget*>(name); }
    void click(const char* name, QPoint at = {5, 5}) {
        QTest::mouseClick(control(name), Qt::LeftButton, {}, at);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    void menuItem(DropDownMenu which, const char* item) {
        click(which == GameMenu ? "LMenuGra" : which == HelpMenu ? "LMenuPomoc" : "LMenuOpcje");
        ASSERT_TRUE(menu.isVisible());
        QTest::mouseClick(menu.findChild<QWidget*>(item), Qt::LeftButton, {}, QPoint(3, 3));
    }
    void mouseOver(const char* name) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5),
                         control(name)->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control(name), &move);
    }
    void playRow(const std::vector<int>& colours) {
        for (int colour : colours) {
            QTest::mouseClick(control("ImKulki"), Qt::LeftButton, {}, {PaletteX[colour], 23});
        }
    }
    QImage board() { return static_cast<SkinControl*>(control("ImKolory"))->picture(); }
    bool panelsShown() {
        return !control("PKolory")->isHidden() && !control("PKulki")->isHidden() &&
               !control("PButtony")->isHidden();
    }
    bool panelsHidden() {
        return control("PKolory")->isHidden() && control("PKulki")->isHidden() &&
               control("PButtony")->isHidden();
    }

    ModalWatcher::Action answer(Qt::Key key) {
        return [this, key](QWidget* box) {
            messages.push_back(ModalWatcher::messageText(box));
            QTest::keyClick(box, key);
        };
    }
    // Types a file name into a file dialog and presses Enter, as a player would.
    static ModalWatcher::Action typeFileName(const std::string& name) {
        return [name](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->clear();
            QTest::keyClicks(edit, QString::fromStdString(name));
            QTest::keyClick(edit, Qt::Key_Return);
        };
    }
    // Answers Qt's own question before a file is replaced (it has no object name of ours).
    static ModalWatcher::Action replaceFile() {
        return [](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::Yes)->click();
        };
    }
    static ModalWatcher::Action cancelDialog() {
        return [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
    }
    static void expectDone(const ModalWatcher& watcher) {
        EXPECT_TRUE(watcher.allAnswered());
        EXPECT_FALSE(watcher.timedOut());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // A game with one checked row and two pegs in the second, the cursor moved back to field 1
    // (a continued game puts it there, so the two boards can be compared pixel for pixel).
    void playSomeRows() {
        press(Qt::Key_F2);
        playRow({1, 2, 3, 4, 5, 6});
        click("LSprawdzBut", {20, 10});
        playRow({6, 5});
        QTest::mousePress(control("ImKolory"), Qt::LeftButton, {}, FieldAt(1, 2) + QPoint(5, 5));
        ASSERT_EQ(window.state().currentRow, 2);
        ASSERT_EQ(window.state().currentField, 1);
    }
    void saveAs(const std::string& name) {
        ModalWatcher watcher;
        watcher.on("DlSave", typeFileName(name));
        menuItem(GameMenu, "LZapisGry");
        expectDone(watcher);
    }
};

TEST_F(UGlownyMenus, MenuBarWordsOpenTheDropDownUnderThem) {
    start();
    click("LMenuGra");
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), QPoint(162, 129));
    EXPECT_FALSE(menu.findChild<QWidget*>("PMenuGra")->isHidden());
    click("LMenuPomoc");
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), QPoint(332, 129));
    EXPECT_FALSE(menu.findChild<QWidget*>("PMenuPomoc")->isHidden());
    mouseOver("LMenuUstawienia");
    EXPECT_FALSE(menu.isVisible());
}

// Every command of the menus from the keyboard: the menu-bar keys open the drop-downs with their
// first item selected (Alt+U the settings), and the game menu's commands have shortcuts.
TEST_F(UGlownyMenus, MenuKeysAndShortcuts) {
    start();
    const auto alt = Qt::AltModifier;
    const auto ctrl = Qt::ControlModifier;
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int open;              // the drop-down open afterwards, 0 none
        const char* selected;  // its item selected for the keyboard
        const char* modal;     // the modal window the key opens, answered with Esc / Z
        std::vector<QString> notices;
    };
    const Case cases[] = {
        {"Alt+G: GRA", Qt::Key_G, alt, GameMenu, "LNowaGra", nullptr, {}},
        {"F10: GRA", Qt::Key_F10, Qt::NoModifier, GameMenu, "LNowaGra", nullptr, {}},
        {"Alt+P: POMOC", Qt::Key_P, alt, HelpMenu, "LPomoc", nullptr, {}},
        {"Alt+O: OPCJE", Qt::Key_O, alt, OptionsMenu, "LOpcjaPodpowiedz", nullptr, {}},
        {"G alone: nothing", Qt::Key_G, Qt::NoModifier, 0, nullptr, nullptr, {}},
        {"Ctrl+G: nothing", Qt::Key_G, ctrl, 0, nullptr, nullptr, {}},
        {"Alt+U: the settings", Qt::Key_U, alt, 0, nullptr, "FUstawienia", {}},
        {"Ctrl+O: continue", Qt::Key_O, ctrl, 0, nullptr, "DlOpen", {}},
        {"Ctrl+S without a game: refused",
         Qt::Key_S,
         ctrl,
         0,
         nullptr,
         "FWarning",
         {SaveWithoutGame}},
        {"Alt+S: nothing", Qt::Key_S, alt, 0, nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        menu::CloseDropDown();
        ModalWatcher watcher(3000);
        if (c.modal != nullptr) {
            watcher.on(c.modal, [this](QWidget* modal) {
                if (modal->objectName() == "FWarning") {
                    answer(Qt::Key_Z)(modal);
                } else {
                    QTest::keyClick(modal, Qt::Key_Escape);
                }
            });
        }
        press(c.key, c.modifiers);
        EXPECT_TRUE(watcher.allAnswered());
        EXPECT_EQ(menu.openMenu(), c.open);
        EXPECT_EQ(menu.keyboardItem(), c.selected ? menu.findChild<QLabel*>(c.selected) : nullptr);
        EXPECT_EQ(messages, c.notices);
    }

    // Alt+G and Enter start a game; Ctrl+Q then asks before ending it.
    press(Qt::Key_G, alt);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(window.state().inProgress);
    {
        ModalWatcher watcher(3000);
        watcher.on("FWarning", answer(Qt::Key_N));
        press(Qt::Key_Q, ctrl);
        EXPECT_TRUE(watcher.allAnswered());
        EXPECT_EQ(terminated, 0);
    }
    // Ctrl+S with a game: the save dialog.
    {
        ModalWatcher watcher(3000);
        watcher.on("DlSave", cancelDialog());
        press(Qt::Key_S, ctrl);
        EXPECT_TRUE(watcher.allAnswered());
    }
    ModalWatcher watcher(3000);
    watcher.on("FWarning", answer(Qt::Key_T));
    press(Qt::Key_Q, ctrl);
    EXPECT_EQ(terminated, 1);
}

TEST_F(UGlownyMenus, EveryPlaceOfTheMainWindowClosesTheDropDown) {
    start();
    press(Qt::Key_F2);  // the play panels are up
    struct Case {
        const char* control;
        bool press;   // a mouse press rather than a click
        bool notice;  // the check button refuses the empty row with a notice
    };
    const Case cases[] = {{"ImTlo", false, false},      {"LListwa", false, false},
                          {"ImKolory", false, false},   {"ImButtony", false, false},
                          {"LSprawdzBut", false, true}, {"ImKulki", true, false},
                          {"LMinimize", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        click("LMenuPomoc");
        ASSERT_TRUE(menu.isVisible());
        bool closedBeforeNotice = false;
        ModalWatcher watcher;
        if (c.notice) {
            watcher.on("FWarning", [&](QWidget* box) {
                closedBeforeNotice = !menu.isVisible();
                QTest::keyClick(box, Qt::Key_Z);
            });
        }
        if (c.press) {
            QTest::mousePress(control(c.control), Qt::LeftButton, {}, {2, 2});
            QTest::mouseRelease(control(c.control), Qt::LeftButton, {}, {2, 2});
        } else {
            click(c.control, {2, 2});
        }
        expectDone(watcher);
        EXPECT_FALSE(menu.isVisible());
        EXPECT_EQ(closedBeforeNotice, c.notice);
    }
    window.showNormal();
}

TEST_F(UGlownyMenus, NewGameFromTheMenuDuringAGameAsksNothing) {
    start();
    press(Qt::Key_F2);
    playRow({1, 2, 3});
    clockMs += 7;
    menuItem(GameMenu, "LNowaGra");
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"losowanie", "losowanie"}));
    EXPECT_TRUE(window.state().inProgress);
    EXPECT_EQ(window.state().row(1)[1].colour, 0);
    EXPECT_EQ(window.state().currentField, 1);
}

TEST_F(UGlownyMenus, HelpAndHomePageGoToTheDesktop) {
    start();
    UrlCatcher catcher;
    const QUrl help = QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/Pomoc/index.htm"));

    // F1 with the drop-down open opens the help and leaves the drop-down where it is.
    click("LMenuGra");
    press(Qt::Key_F1);
    EXPECT_TRUE(menu.isVisible());
    // F1 inside the drop-down does the same.
    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_TRUE(menu.isVisible());

    menuItem(HelpMenu, "LPomoc");
    EXPECT_FALSE(menu.isVisible());
    menuItem(HelpMenu, "LStrona");
    ASSERT_EQ(catcher.opened.size(), 4u);
    EXPECT_EQ(catcher.opened[0], help);
    EXPECT_EQ(catcher.opened[1], help);
    EXPECT_EQ(catcher.opened[2], help);
    EXPECT_EQ(catcher.opened[3], QUrl(QString::fromLatin1(HomePageAddress)));
}

TEST_F(UGlownyMenus, WithoutABrowserANoticeSaysWhereTheHelpIs) {
    start();
    const QString helpPath = QDir::toNativeSeparators(
        QDir(QCoreApplication::applicationDirPath()).filePath("Pomoc/index.htm"));
    const QString helpNotice = QString::fromUtf8(HelpRefusedText) + helpPath;
    const QString homeNotice =
        QString::fromUtf8(HomePageRefusedText) + QString::fromLatin1(HomePageAddress);
    // The desktop's launcher runs and finds no program (as xdg-open does without a browser).
    {
        DesktopOpener desktop([this](const QUrl& url) { window.desktopRefused(url); },
                              QStringLiteral("false"));
        ModalWatcher watcher;
        watcher.on("FWarning", answer(Qt::Key_Z));
        press(Qt::Key_F1);
        EXPECT_TRUE(QTest::qWaitFor([&watcher] { return watcher.allAnswered(); }, 5000));
        EXPECT_EQ(messages, std::vector<QString>{helpNotice});
    }
    // No launcher takes the request at all (a handler that fails).
    messages.clear();
    for (const char* scheme : {"file", "https"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &menu, "noSuchSlot");
    }
    ModalWatcher watcher;
    watcher.on("FWarning", answer(Qt::Key_Z)).on("FWarning", answer(Qt::Key_Z));
    menuItem(HelpMenu, "LPomoc");
    menuItem(HelpMenu, "LStrona");
    expectDone(watcher);
    for (const char* scheme : {"file", "https"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    EXPECT_EQ(messages, (std::vector<QString>{helpNotice, homeNotice}));
}

TEST_F(UGlownyMenus, AboutHidesTheBoardOnlyWhileAGameRuns) {
    start();
    for (bool game : {true, false}) {
        SCOPED_TRACE(game);
        if (game) {
            press(Qt::Key_F2);
        }
        bool hiddenDuringAbout = false;
        QPoint aboutAt;
        ModalWatcher watcher;
        watcher.on("FAbout", [&](QWidget* screen) {
            hiddenDuringAbout = panelsHidden();
            aboutAt = screen->pos();
            QTest::mouseClick(screen->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, {8, 8});
        });
        menuItem(HelpMenu, "LAbout");
        expectDone(watcher);
        EXPECT_TRUE(hiddenDuringAbout);
        EXPECT_EQ(aboutAt, QPoint(262, 212));
        EXPECT_EQ(panelsShown(), game);
        // Ending the game: a win would do; the panels stay while the finished board shows.
        window.state().inProgress = false;
        window.HidePlayPanels();
    }
}

TEST_F(UGlownyMenus, ZamknijAsksWhileAGameRuns) {
    start();
    press(Qt::Key_F2);
    ModalWatcher watcher;
    watcher.on("FWarning", answer(Qt::Key_N));
    menuItem(GameMenu, "LZamknij");
    expectDone(watcher);
    EXPECT_EQ(terminated, 0);

    ModalWatcher yes;
    yes.on("FWarning", answer(Qt::Key_T));
    menuItem(GameMenu, "LZamknij");
    expectDone(yes);
    EXPECT_EQ(terminated, 1);
    const QString question = QStringLiteral("Czy rzeczywiście chcesz porzucić tę rozgrywkę?");
    EXPECT_EQ(messages, (std::vector<QString>{question, question}));
}

// ---- statistics ----

TEST_F(UGlownyMenus, PlainSOpensTheStatisticsOnTheBoardOnly) {
    TFStatystyka statystyka;
    start();
    const auto opensWith = [this](Qt::KeyboardModifiers modifiers) {
        QPoint at;
        ModalWatcher watcher(3000);
        watcher.on("FStatystyka", [&at](QWidget* shown) {
            at = shown->pos();
            QTest::keyClick(shown->windowHandle(), Qt::Key_Escape);
        });
        QTest::keyClick(window.windowHandle(), Qt::Key_S, modifiers);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return watcher.seen().empty() ? QPoint(-1, -1) : at;
    };
    // With or without a game, at the main window's position + 162.
    EXPECT_EQ(opensWith(Qt::NoModifier), QPoint(100 + 162, 50 + 162));
    press(Qt::Key_F2);
    EXPECT_EQ(opensWith(Qt::NoModifier), QPoint(100 + 162, 50 + 162));
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        EXPECT_EQ(opensWith(modifiers), QPoint(-1, -1)) << modifiers;
    }
    click("LMenuGra");
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(opensWith(Qt::NoModifier), QPoint(-1, -1)) << "the drop-down is open";
    menu::CloseDropDown();
}

TEST_F(UGlownyMenus, GamesCountWhenTheyEndAndTheFileKeepsThem) {
    TFStatystyka statystyka;
    TFGratulacje gratulacje;
    TFKondolencje kondolencje;
    start();
    const std::string file = home / ".local/state/Tervik/Zgadulator/Statystyka.txt";
    const GameSettings six{6, 6, false};
    // The file as the window's writer leaves it once it has caught up with the count.
    const auto stored = [this, &file, &six] {
        const auto fileRecord = [&] {
            const auto read = ReadStatistics(file);
            return read ? read->of(six) : SettingStatistics{};
        };
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return fileRecord() == window.statistics().of(six); }, 5000));
        return fileRecord();
    };
    const auto hidden = [this] {
        std::vector<int> colours;
        for (int f = 1; f <= 6; ++f) {
            colours.push_back(window.state().hiddenRow[f].colour);
        }
        return colours;
    };
    const auto check = [this] { click("LSprawdzBut", {20, 10}); };
    ModalWatcher screens(10000);
    screens.on("FGratulacje", [](QWidget* s) {
        QTest::mouseClick(s->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, {8, 8});
    });
    screens.on("FKondolencje", [](QWidget* s) {
        QTest::mouseClick(s->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, {8, 8});
    });

    // Won in row 2 after the hint filled row 1 (checked, it is a wrong guess or the win).
    press(Qt::Key_F2);
    press(Qt::Key_H);
    check();
    if (window.state().inProgress) {
        playRow(hidden());
        check();
    }
    const int winRow = window.state().currentRow;
    EXPECT_EQ(window.statistics().of(six).rowsToWin[static_cast<std::size_t>(winRow - 1)], 1);
    EXPECT_EQ(stored(), window.statistics().of(six)) << "stored when the game ended";
    EXPECT_EQ(stored().hinted, 1);

    // Lost in row 12: the hidden row turned by one field has no colour in its place.
    press(Qt::Key_F2);
    std::vector<int> turned = hidden();
    std::rotate(turned.begin(), turned.begin() + 1, turned.end());
    for (int row = 1; row <= 12; ++row) {
        playRow(turned);
        check();
    }
    EXPECT_TRUE(screens.allAnswered());
    EXPECT_EQ(stored().lost, 1);
    EXPECT_EQ(stored().streak, 0);
    EXPECT_EQ(stored().bestStreak, 1);

    // F2 over a running game abandons it; so does Tak on the close question.
    press(Qt::Key_F2);
    press(Qt::Key_F2);
    EXPECT_EQ(stored().abandoned, 1);
    ModalWatcher yes;
    yes.on("FWarning", answer(Qt::Key_T));
    click("LClose");
    expectDone(yes);
    EXPECT_EQ(terminated, 1);
    const SettingStatistics expected = [] {
        SettingStatistics s;
        s.won = 1;
        s.lost = 1;
        s.abandoned = 2;
        s.hinted = 1;
        s.bestStreak = 1;
        return s;
    }();
    SettingStatistics got = stored();
    got.rowsToWin = {};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(StatisticsListing(*ReadStatistics(file)).substr(0, 6), "fields");

    // The next run starts from the file; S shows what it holds.
    TFGlowny next{{sound, folders, [this] { return clockMs; }, [](int) {}, [] {}}};
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.statistics().of(six), stored());
    EXPECT_FALSE(next.statistics().running().has_value());
}

// ---- settings ----

std::vector<std::string> DecryptedLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", from);
        lines.push_back(DecryptString(bytes.substr(from, end - from)));
        from = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

TEST_F(UGlownyMenus, StartUpReadsTheSettingsFileOrWritesTheDefaults) {
    start();
    EXPECT_EQ(window.state().settings, GameSettings{});
    const auto file = ReadTestFile(settingsFile());
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(DecryptedLines(*file), (std::vector<std::string>{"Zgadulator", "6", "6", "False"}));
}

TEST_F(UGlownyMenus, StartUpTakesTheStoredSettings) {
    // As a previous run would have left it.
    GameSettings stored;
    InitSettings(stored, folders);
    stored = {4, 8, true};
    StoreSettings(stored, folders);
    start();
    EXPECT_EQ(window.state().settings, (GameSettings{4, 8, true}));
    EXPECT_FALSE(window.state().inProgress);
    EXPECT_TRUE(panelsHidden());
}

TEST_F(UGlownyMenus, AcceptedSettingsAreStoredAndStartAGame) {
    start();
    bool hiddenDuringDialog = false;
    ModalWatcher watcher;
    watcher.on("FUstawienia", [&](QWidget* dialog) {
        hiddenDuringDialog = panelsHidden();
        dialog->findChild<QComboBox*>("CIloscPol")->setCurrentIndex(1);      // 5 fields
        dialog->findChild<QComboBox*>("CIloscKolorow")->setCurrentIndex(4);  // 8 colours
        dialog->findChild<QComboBox*>("CPowtarza")->setCurrentIndex(0);      // repeats
        QTest::mouseClick(dialog->findChild<QWidget*>("LWprowadz"), Qt::LeftButton, {}, {5, 5});
    });
    click("LMenuUstawienia");
    expectDone(watcher);
    EXPECT_TRUE(hiddenDuringDialog);
    EXPECT_EQ(ustawienia::settingsOutcome, SettingsApplied);
    EXPECT_EQ(window.state().settings, (GameSettings{5, 8, true}));
    EXPECT_TRUE(window.state().inProgress);
    EXPECT_TRUE(panelsShown());
    EXPECT_EQ(sound.played, std::vector<std::string>{"losowanie"});
    const auto file = ReadTestFile(settingsFile());
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(DecryptedLines(*file), (std::vector<std::string>{"Zgadulator", "8", "5", "True"}));
}

TEST_F(UGlownyMenus, CancelledSettingsChangeNothing) {
    start();
    const auto fileBefore = ReadTestFile(settingsFile());
    for (bool game : {false, true}) {
        SCOPED_TRACE(game);
        if (game) {
            press(Qt::Key_F2);
            playRow({3});
        }
        const GameState before = window.state();
        ModalWatcher watcher;
        watcher.on("FUstawienia", [](QWidget* dialog) {
            dialog->findChild<QComboBox*>("CIloscPol")->setCurrentIndex(0);
            QTest::mouseClick(dialog->findChild<QWidget*>("LAnuluj"), Qt::LeftButton, {}, {5, 5});
        });
        click("LMenuUstawienia");
        expectDone(watcher);
        EXPECT_EQ(ustawienia::settingsOutcome, SettingsCancelled);
        EXPECT_EQ(window.state().settings, before.settings);
        EXPECT_EQ(window.state().plansza, before.plansza);
        EXPECT_EQ(window.state().inProgress, game);
        EXPECT_EQ(panelsShown(), game);
        EXPECT_EQ(panelsHidden(), !game);
        EXPECT_EQ(ReadTestFile(settingsFile()), fileBefore);
    }
}

// ---- saving and continuing ----

TEST_F(UGlownyMenus, SavingWithoutAGameIsRefused) {
    start();
    ModalWatcher watcher;
    watcher.on("FWarning", answer(Qt::Key_Z));
    menuItem(GameMenu, "LZapisGry");
    expectDone(watcher);
    EXPECT_EQ(messages, std::vector<QString>{SaveWithoutGame});
    EXPECT_EQ(window.findChild<QFileDialog*>("DlSave"), nullptr);
}

TEST_F(UGlownyMenus, FileDialogsStartInTheDocumentsFolder) {
    start();
    press(Qt::Key_F2);
    struct Case {
        const char* item;
        const char* dialog;
        const char* title;
        QFileDialog::AcceptMode mode;
    };
    const Case cases[] = {
        {"LZapisGry", "DlSave", "Zapis stanu gry", QFileDialog::AcceptSave},
        {"LKontynuacja", "DlOpen", "Wskaż plik stanu gry", QFileDialog::AcceptOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        QFileDialog* seen = nullptr;
        ModalWatcher watcher;
        watcher.on(c.dialog, [&](QWidget* dialog) {
            seen = qobject_cast<QFileDialog*>(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        menuItem(GameMenu, c.item);
        expectDone(watcher);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(seen->acceptMode(), c.mode);
        EXPECT_EQ(seen->directory().absolutePath(), QString::fromStdString(documents()));
        EXPECT_EQ(seen->nameFilters(), QStringList{"Plik planszy (.txv) (*.txv)"});
        EXPECT_EQ(seen->defaultSuffix(), "txv");
        EXPECT_TRUE(seen->testOption(QFileDialog::DontUseNativeDialog));
    }
    // Cancelling either changes nothing.
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window.state().inProgress);
}

TEST_F(UGlownyMenus, SaveThenContinueRestoresTheSameBoard) {
    start();
    playSomeRows();
    const GameState saved = window.state();
    const QImage savedBoard = board();
    saveAs("partia");  // typed without the extension
    EXPECT_TRUE(FileExists(documents() + "/partia.txv"));

    clockMs += 1000;
    press(Qt::Key_F2);
    playRow({4, 4});
    ASSERT_NE(board(), savedBoard);
    const auto soundsBefore = sound.played;

    ModalWatcher watcher;
    watcher.on("DlOpen", typeFileName("partia.txv")).on("FWarning", answer(Qt::Key_T));
    menuItem(GameMenu, "LKontynuacja");
    expectDone(watcher);
    EXPECT_EQ(messages, std::vector<QString>{Abandon});
    ExpectContinuedFrom(window.state(), saved);
    EXPECT_TRUE(panelsShown());
    // Pixel for pixel the board as it was saved: the row being filled shows no markers.
    EXPECT_TRUE(board() == savedBoard);
    EXPECT_EQ(sound.played, soundsBefore);  // no sound for a continued game

    // The game goes on from there: the next peg lands in field 1 of row 2.
    playRow({2});
    EXPECT_EQ(window.state().row(2)[1].colour, 2);
}

TEST_F(UGlownyMenus, ContinuingWithoutAGameAsksNothing) {
    start();
    playSomeRows();
    const QImage savedBoard = board();
    saveAs("bez-pytania.txv");
    window.state().inProgress = false;  // as after a win
    ModalWatcher watcher;
    watcher.on("DlOpen", typeFileName("bez-pytania.txv"));
    menuItem(GameMenu, "LKontynuacja");
    expectDone(watcher);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window.state().inProgress);
    // Pixel for pixel the board as it was saved: the row being filled shows no markers.
    EXPECT_TRUE(board() == savedBoard);
}

TEST_F(UGlownyMenus, AnsweringNieKeepsTheRunningGame) {
    start();
    playSomeRows();
    saveAs("inna.txv");
    press(Qt::Key_F2);
    playRow({5});
    const GameState running = window.state();
    const QImage runningBoard = board();
    for (Qt::Key key : {Qt::Key_N, Qt::Key_A}) {
        ModalWatcher watcher;
        watcher.on("DlOpen", typeFileName("inna.txv")).on("FWarning", answer(key));
        menuItem(GameMenu, "LKontynuacja");
        expectDone(watcher);
    }
    EXPECT_EQ(messages, (std::vector<QString>{Abandon, Abandon}));
    EXPECT_EQ(window.state().plansza, running.plansza);
    EXPECT_EQ(window.state().hiddenRow, running.hiddenRow);
    EXPECT_TRUE(board() == runningBoard);
}

TEST_F(UGlownyMenus, AFileThatCannotBeContinuedLeavesEverythingAsItWas) {
    start();
    WriteTestFile(documents() + "/zly.txv", "<Plansza>\r\n\t<Pz>6</Pz>\r\n</Plansza>\r\n");
    // Without a game: no question, the notice, still no game and no board.
    ModalWatcher first;
    first.on("DlOpen", typeFileName("zly.txv")).on("FWarning", answer(Qt::Key_Z));
    menuItem(GameMenu, "LKontynuacja");
    expectDone(first);
    EXPECT_EQ(messages, std::vector<QString>{LoadFailed});
    EXPECT_FALSE(window.state().inProgress);
    EXPECT_TRUE(window.state().plansza.empty());
    EXPECT_TRUE(panelsHidden());

    // During a game: the question, then the notice, and the game goes on untouched.
    messages.clear();
    playSomeRows();
    const GameState running = window.state();
    const QImage runningBoard = board();
    ModalWatcher second;
    second.on("DlOpen", typeFileName("zly.txv"))
        .on("FWarning", answer(Qt::Key_T))
        .on("FWarning", answer(Qt::Key_Z));
    menuItem(GameMenu, "LKontynuacja");
    expectDone(second);
    EXPECT_EQ(messages, (std::vector<QString>{Abandon, LoadFailed}));
    EXPECT_TRUE(window.state().inProgress);
    EXPECT_EQ(window.state().settings, running.settings);
    EXPECT_EQ(window.state().hiddenRow, running.hiddenRow);
    EXPECT_EQ(window.state().plansza, running.plansza);
    EXPECT_EQ(window.state().currentRow, running.currentRow);
    EXPECT_EQ(window.state().currentField, running.currentField);
    EXPECT_TRUE(panelsShown());
    EXPECT_TRUE(board() == runningBoard);
}

TEST_F(UGlownyMenus, AFailedSaveSaysSoAndKeepsTheOldFile) {
    start();
    playSomeRows();
    const std::string old = documents() + "/stara.txv";
    WriteTestFile(old, "the earlier save");
    // SaveGame refuses to write a game that could not be continued from the file; a colour
    // outside the palette makes one.
    window.state().hiddenRow[1].colour = 9;
    ModalWatcher watcher;
    watcher.on("DlSave", typeFileName("stara.txv"))
        .on("", replaceFile())
        .on("FWarning", answer(Qt::Key_Z));
    menuItem(GameMenu, "LZapisGry");
    expectDone(watcher);
    EXPECT_EQ(messages, std::vector<QString>{SaveFailed});
    EXPECT_EQ(ReadTestFile(old), std::optional<std::string>("the earlier save"));
    EXPECT_TRUE(window.state().inProgress);
}

// A board file the player may not write stays as it is, and the player is told; root may write
// any file, so the save runs as an unprivileged user.
TEST_F(UGlownyMenus, AReadOnlyFileIsNotReplacedAndTheNoticeSaysSo) {
    start();
    playSomeRows();
    ASSERT_EQ(chmod(home.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(documents().c_str(), 0777), 0);
    const std::string readOnly = documents() + "/tylko-odczyt.txv";
    WriteTestFile(readOnly, "the earlier save");
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);

    ScopedUnprivilegedUser user;
    if (!user.active()) {
        GTEST_SKIP() << "needs a user without root's override: " << user.reason();
    }
    saveAs("nowy.txv");  // the same save into a new file works for that user
    if (!FileExists(documents() + "/nowy.txv")) {
        GTEST_SKIP() << "the temporary folder " << home.path()
                     << " cannot be written by an unprivileged user";
    }
    ASSERT_TRUE(messages.empty());

    ModalWatcher watcher;
    watcher.on("DlSave", typeFileName("tylko-odczyt.txv"))
        .on("", replaceFile())
        .on("FWarning", answer(Qt::Key_Z));
    menuItem(GameMenu, "LZapisGry");
    expectDone(watcher);
    EXPECT_EQ(messages, std::vector<QString>{SaveFailed});
    EXPECT_EQ(ReadTestFile(readOnly), std::optional<std::string>("the earlier save"));
    EXPECT_TRUE(window.state().inProgress);
}

// Qt's own file dialogs speak Polish like the rest of the game, and Tab moves through them
// (the skinned windows keep swallowing it).
TEST_F(UGlownyMenus, FileDialogsArePolishAndTabMovesInThem) {
    struct Case {
        const char* name;
        const char* item;
        const char* accept;
    };
    const Case cases[] = {
        {"DlSave", "LZapisGry", "&Zachowaj"},
        {"DlOpen", "LKontynuacja", "&Otwórz"},
    };
    start();
    press(Qt::Key_F2);
    // A file with a known time, to read its date in the dialog's list.
    const std::string file = documents() + "/stary.txv";
    WriteTestFile(file, "x");
    const QDateTime modified(QDate(2026, 1, 5), QTime(10, 20));
    const timeval times[2] = {{modified.toSecsSinceEpoch(), 0}, {modified.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(utimes(file.c_str(), times), 0);
    const QString polishDate =
        QLocale(QLocale::Polish, QLocale::Poland).toString(modified, QLocale::ShortFormat);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList buttons;
        QString lookIn;
        QString date;
        QWidget* afterTab = nullptr;
        QWidget* afterBacktab = nullptr;
        QLineEdit* edit = nullptr;
        ModalWatcher watcher;
        watcher.on(c.name, [&](QWidget* dialog) {
            if (auto* label = dialog->findChild<QLabel*>("lookInLabel")) {
                lookIn = label->text();
            }
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (!button->isHidden()) {
                    buttons << button->text();
                }
            }
            if (auto* list = dialog->findChild<QTreeView*>("treeView")) {
                // The list fills in the background.
                const bool listed = QTest::qWaitFor([&] {
                    const QAbstractItemModel* model = list->model();
                    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                        if (model->index(row, 0, list->rootIndex()).data() == "stary.txv") {
                            date = model->index(row, 3, list->rootIndex()).data().toString();
                            return true;
                        }
                    }
                    return false;
                });
                EXPECT_TRUE(listed) << "stary.txv never appeared in the list";
            }
            edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (edit != nullptr) {
                edit->setFocus();
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
                afterTab = QApplication::focusWidget();
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
                afterBacktab = QApplication::focusWidget();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        menuItem(GameMenu, c.item);
        expectDone(watcher);
        EXPECT_TRUE(messages.empty()) << "a cancelled dialog does nothing";

        EXPECT_EQ(lookIn.toStdString(), "Szukaj w:");
        EXPECT_EQ(date.toStdString(), polishDate.toStdString());
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(c.accept)))
            << buttons.join('|').toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Anuluj"))) << buttons.join('|').toStdString();
        ASSERT_NE(edit, nullptr);
        EXPECT_NE(afterTab, edit) << "Tab left the file name";
        EXPECT_NE(afterTab, nullptr);
        EXPECT_EQ(afterBacktab, edit) << "Shift+Tab came back to it";
    }
}

TEST_F(UGlownyMenus, SavingOverAFileAsksFirst) {
    start();
    playSomeRows();
    const std::string target = documents() + "/nadpis.txv";
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        bool replaced;
    };
    const Case cases[] = {{"Nie keeps the file", QMessageBox::No, false},
                          {"Tak replaces it", QMessageBox::Yes, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTestFile(target, "the earlier save");
        QString question;
        ModalWatcher watcher;
        watcher.on("DlSave", typeFileName("nadpis"));
        // Qt's own question, which has no object name of ours.
        watcher.on("", [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            question = box->text();
            box->button(c.answer)->click();
        });
        if (!c.replaced) {
            watcher.on("DlSave", cancelDialog());
        }
        menuItem(GameMenu, "LZapisGry");
        expectDone(watcher);
        EXPECT_TRUE(question.contains("nadpis.txv")) << question.toStdString();
        EXPECT_TRUE(question.contains(QString::fromUtf8("istnieje"))) << question.toStdString();
        const auto bytes = ReadTestFile(target);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(bytes->rfind("<Plansza>", 0) == 0, c.replaced);
    }
    EXPECT_TRUE(messages.empty());
}

// ---- the unfinished game ----

// The window with the end screens too; the autosave lives in the test's own home.
class UGlownyAutosave : public UGlownyMenus {
protected:
    TFGratulacje gratulacje;
    TFKondolencje kondolencje;
    std::string autosave() const { return home / ".local/state/Tervik/Zgadulator/Przerwana.txv"; }

    using Rows = std::vector<std::vector<int>>;
    // The colours of every row of the running game, as a board file keeps them.
    Rows liveRows() { return Colours(window.state().plansza); }
    // Waits for the writer, which works off the user-interface thread, until the autosave holds
    // these rows, or is gone when there are none.
    bool autosaveHolds(const std::optional<Rows>& rows) {
        return QTest::qWaitFor(
            [&] {
                const std::optional<GameState> game = BoardFileGame(autosave());
                return rows ? game && Colours(game->plansza) == *rows : !FileExists(autosave());
            },
            5000);
    }
    void checkRow() { click("LSprawdzBut", {20, 10}); }
};

TEST_F(UGlownyAutosave, WrittenForTheRowsAndOnCloseButNeverWithoutAGame) {
    start();
    playRow({1});
    checkRow();
    press(Qt::Key_Delete);
    EXPECT_FALSE(FileExists(autosave())) << "no game runs";

    press(Qt::Key_F2);
    EXPECT_TRUE(autosaveHolds(liveRows())) << "a new game writes its own";
    playRow({1, 2, 3, 4, 5, 6});
    checkRow();
    ASSERT_EQ(window.state().rowCount(), 2);
    EXPECT_TRUE(autosaveHolds(liveRows())) << "the checked row";
    playRow({6, 5});
    EXPECT_TRUE(autosaveHolds(liveRows())) << "the row being filled, within the interval";
    press(Qt::Key_Backspace);
    EXPECT_TRUE(autosaveHolds(liveRows())) << "a field emptied";

    // The close request writes what an interval may still be waiting for, and waits for it.
    playRow({4});
    window.windowHandle()->close();
    EXPECT_EQ(terminated, 1);
    const std::optional<GameState> kept = BoardFileGame(autosave());
    ASSERT_TRUE(kept);
    EXPECT_EQ(Colours(kept->plansza), liveRows());
    EXPECT_EQ(Colours({kept->hiddenRow}), Colours({window.state().hiddenRow}));
}

// Every way a game ends or is given up, answered as a player would. A game that replaces it
// writes its own autosave; Nie to the close question keeps the game and its autosave.
TEST_F(UGlownyAutosave, GoesWhenTheGameEndsOrIsGivenUp) {
    start();
    GameState other;
    other.settings = {4, 4, true};
    other.hiddenRow = MakeRow({4, 4, 1, 2});
    other.plansza = {MakeRow({1, 2, 3, 4}), MakeRow({3})};
    ASSERT_TRUE(SaveGame(documents() + "/inna.txv", other));

    // GoneAtTheEndScreen: gone already while the win or loss screen shows.
    enum After { GoneAtTheEndScreen, Gone, Replaced, Kept };
    struct Case {
        const char* name;
        std::function<void()> action;
        After after;
    };
    bool goneBeforeTheScreenClosed = false;
    const auto closeScreen = [&](QWidget* screen) {
        goneBeforeTheScreenClosed = autosaveHolds(std::nullopt);
        QTest::mouseClick(screen->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, {8, 8});
    };
    const Case cases[] = {
        {"won",
         [&] {
             ModalWatcher watcher(3000);
             watcher.on("FGratulacje", closeScreen);
             std::vector<int> hidden;
             for (int f = 1; f <= 6; ++f) {
                 hidden.push_back(window.state().hiddenRow[f].colour);
             }
             playRow(hidden);
             checkRow();
             expectDone(watcher);
         },
         GoneAtTheEndScreen},
        {"lost",
         [&] {
             ModalWatcher watcher(3000);
             watcher.on("FKondolencje", closeScreen);
             while (window.state().inProgress) {
                 playRow({1, 1, 1, 1, 1, 1});  // never right: the hidden row has no repeats
                 checkRow();
             }
             expectDone(watcher);
         },
         GoneAtTheEndScreen},
        {"F2", [&] { press(Qt::Key_F2); }, Replaced},
        {"accepted settings",
         [&] {
             ModalWatcher watcher;
             watcher.on("FUstawienia", [](QWidget* dialog) {
                 dialog->findChild<QComboBox*>("CIloscPol")->setCurrentIndex(1);  // 5 fields
                 QTest::mouseClick(dialog->findChild<QWidget*>("LWprowadz"), Qt::LeftButton, {},
                                   {5, 5});
             });
             watcher.on("FWarning", answer(Qt::Key_T));
             click("LMenuUstawienia");
             expectDone(watcher);
         },
         Replaced},
        {"a continued board file",
         [&] {
             ModalWatcher watcher;
             watcher.on("DlOpen", typeFileName("inna.txv")).on("FWarning", answer(Qt::Key_T));
             menuItem(GameMenu, "LKontynuacja");
             expectDone(watcher);
         },
         Replaced},
        {"Nie to the close question",
         [&] {
             ModalWatcher watcher;
             watcher.on("FWarning", answer(Qt::Key_N));
             click("LClose");
             expectDone(watcher);
         },
         Kept},
        {"Tak to the close question",
         [&] {
             ModalWatcher watcher;
             watcher.on("FWarning", answer(Qt::Key_T));
             click("LClose");
             expectDone(watcher);
         },
         Gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A running game of the default board with one checked row, already in the autosave.
        window.state().settings = {6, 6, false};
        press(Qt::Key_F2);
        playRow({1, 1, 2, 2, 3, 3});
        checkRow();
        const Rows before = liveRows();
        ASSERT_TRUE(autosaveHolds(before));
        goneBeforeTheScreenClosed = false;

        c.action();
        switch (c.after) {
            case GoneAtTheEndScreen:
                EXPECT_TRUE(goneBeforeTheScreenClosed);
                break;
            case Gone:
                EXPECT_TRUE(autosaveHolds(std::nullopt));
                break;
            case Replaced:
                ASSERT_TRUE(window.state().inProgress);
                EXPECT_NE(liveRows(), before);
                EXPECT_TRUE(autosaveHolds(liveRows()));
                break;
            case Kept:
                ASSERT_TRUE(window.state().inProgress);
                EXPECT_TRUE(autosaveHolds(before));
                break;
        }
    }
}

TEST_F(UGlownyAutosave, TheNextStartRestoresTheBoardPixelForPixel) {
    start();
    playSomeRows();  // row 1 checked, 6 5 in row 2, the cursor back on field 1
    const QImage playedBoard = board().copy();
    const GameState played = window.state();
    window.windowHandle()->close();
    sound.played.clear();

    TFGlowny restarted{{sound, folders, [] { return 0u; }, [](int) {}, [] {}}};
    restarted.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&restarted));
    restarted.restoreUnfinishedGame();
    // Row 2 is the row being filled: its pegs and its cursor, its scoring side bare as in play.
    EXPECT_TRUE(restarted.findChild<SkinControl*>("ImKolory")->picture() == playedBoard);
    ExpectContinuedFrom(restarted.state(), played);
    for (const char* panel : {"PKolory", "PKulki", "PButtony"}) {
        EXPECT_FALSE(restarted.findChild<QWidget*>(panel)->isHidden()) << panel;
    }
    EXPECT_TRUE(sound.played.empty()) << "restored silently";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The statistics see the autosaved game as the same game: a close and a restore count nothing,
// the win after them counts once, with the hint of before the close; a game whose autosave is
// gone counts as nothing, and one a board file replaces at start as abandoned.
TEST_F(UGlownyAutosave, ARestoredGameCountsOnceWithItsHint) {
    const GameSettings six{6, 6, false};
    start();
    press(Qt::Key_F2);
    press(Qt::Key_H);
    window.windowHandle()->close();
    EXPECT_EQ(window.statistics().of(six).played(), 0) << "closing is not giving up";

    const auto restart = [this] {
        auto next = std::make_unique<TFGlowny>(
            TFGlowny::Services{sound, folders, [] { return 0u; }, [](int) {}, [] {}});
        next->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(next.get()));
        return next;
    };
    {
        auto restarted = restart();
        restarted->restoreUnfinishedGame();
        ASSERT_TRUE(restarted->state().inProgress);
        EXPECT_EQ(restarted->statistics().running(), (RunningGame{six, true}));
        for (int f = 1; f <= 6; ++f) {
            QTest::mouseClick(restarted->findChild<QWidget*>("ImKulki"), Qt::LeftButton, {},
                              {PaletteX[restarted->state().hiddenRow[f].colour], 23});
        }
        ModalWatcher watcher;
        watcher.on("FGratulacje", [](QWidget* screen) {
            QTest::mouseClick(screen->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, {8, 8});
        });
        QTest::mouseClick(restarted->findChild<QWidget*>("LSprawdzBut"), Qt::LeftButton, {},
                          {20, 10});
        expectDone(watcher);
        const SettingStatistics record = restarted->statistics().of(six);
        EXPECT_EQ(record.played(), 1);
        EXPECT_EQ(record.won, 1);
        EXPECT_EQ(record.hinted, 1);
        EXPECT_EQ(record.rowsToWin[0], 1) << "won in row 1, over the colours of the hint";

        // The next game is closed; its autosave goes missing before the next start.
        QTest::keyClick(restarted->windowHandle(), Qt::Key_F2);
        restarted->windowHandle()->close();
    }
    std::filesystem::remove(autosave());
    {
        auto restarted = restart();
        restarted->restoreUnfinishedGame();
        EXPECT_FALSE(restarted->state().inProgress);
        EXPECT_FALSE(restarted->statistics().running().has_value());
        QTest::keyClick(restarted->windowHandle(), Qt::Key_F2);
        EXPECT_EQ(restarted->statistics().of(six).abandoned, 0) << "a lost autosave is no choice";

        // This game is closed, and the next start continues a board file instead.
        ASSERT_TRUE(SaveGame(home / "plansza.txv", restarted->state()));
        restarted->windowHandle()->close();
    }
    auto restarted = restart();
    ASSERT_TRUE(restarted->continueGameFromFile(QString::fromStdString(home / "plansza.txv")));
    const SettingStatistics record = restarted->statistics().of(six);
    EXPECT_EQ(record.played(), 2);
    EXPECT_EQ(record.abandoned, 1) << "the autosaved game was replaced by the file's";
    const std::string file = home / ".local/state/Tervik/Zgadulator/Statystyka.txt";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto read = ReadStatistics(file);
            return read && read->of(six) == record;
        },
        5000));
}

TEST_F(UGlownyAutosave, ADamagedAutosaveIsSetAsideWithoutANotice) {
    const std::string damaged = "<Plansza>\r\n\t<Pz>6</Pz>\r\n";
    std::filesystem::create_directories(std::filesystem::path(autosave()).parent_path());
    WriteTestFile(autosave(), damaged);
    start();
    window.restoreUnfinishedGame();
    EXPECT_FALSE(window.state().inProgress);
    EXPECT_TRUE(panelsHidden());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(FileExists(autosave()));
    EXPECT_EQ(ReadTestFile(autosave() + ".uszkodzony"), damaged);
}

}  // namespace
