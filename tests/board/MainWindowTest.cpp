// The main window driven by its controls and keys, as a player would: a new game, pegs from the
// palette, the check button, a win and a loss with their screens, the hidden-code display,
// dragging, minimising and closing.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/UGlowny.h"
#include "board/UGrafika.h"
#include "core/GameFlow.h"
#include "core/Solver.h"
#include "core/UProcedury.h"
#include "dialogs/SkinControls.h"
#include "dialogs/UGratulacje.h"
#include "dialogs/UKondolencje.h"
#include "dialogs/UMenu.h"
#include "dialogs/UWarning.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/Resources.h"
#include "platform/qt/Sound.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TempFolder.h"

namespace {

// Records every sound name in the order played. The tests compare the whole list, so an extra or
// missing sound fails them.
class RecordingSound : public SoundPlayer {
public:
    std::vector<std::string> played;
    void play(std::string_view name) override { played.emplace_back(name); }
};

// Decodes the named JPEG resource. A missing resource gives an empty QImage, so a comparison
// against it fails instead of crashing.
QImage picture(const char* name) {
    const auto bytes = ResourceBytes(name);
    return bytes ? DecodeJpeg(*bytes) : QImage();
}

// Remembers the board picture as it was last painted on the screen.
class PaintWatch : public QObject {
public:
    QImage lastPainted;
    int paints = 0;

protected:
    // Counts each paint and copies the control's picture at that moment. copy() keeps the record
    // from following later changes to the picture, and returning false lets the paint go ahead.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // The cast assumes the filter is installed only on a SkinControl; both fixtures
            // install it on ImKolory.
            lastPainted = static_cast<SkinControl*>(watched)->picture().copy();
        }
        return false;
    }
};

// Six fields and six colours (the defaults): palette zones start after x = 81, 30 px each;
// attempt field f of row r has its peg at (94 + 34 (f - 1), 21 + 34 (r - 1)).
constexpr int PaletteX[] = {0, 96, 126, 156, 186, 216, 246};
// The peg's top-left corner, e.g. field 3 of row 2 is at (94 + 68, 21 + 34) = (162, 55).
QPoint pegAt(int field, int row) {
    return {94 + 34 * (field - 1), 21 + 34 * (row - 1)};
}
// The 32 px field rim starts 2 px up and left of the peg, e.g. (160, 53) for field 3 of row 2.
// That is why an empty peg compares with field.copy(2, 2, 28, 28).
QPoint fieldAt(int field, int row) {
    return {92 + 34 * (field - 1), 19 + 34 * (row - 1)};
}

class MainWindowTest : public ::testing::Test {
protected:
    RecordingSound sound;
    // 45 296 789 ms = 43 200 000 (12 h) + 2 040 000 (34 min) + 56 789.
    std::uint32_t clockMs = 45'296'789;  // 12:34:56.789 UTC
    std::vector<int> pauses;
    std::vector<bool> boardOnScreenAtPause;
    int terminated = 0;
    // Sound is recorded, the clock reads clockMs so a test can change the draw, each pause records
    // its length and whether the board was already on screen, and an end only counts up
    // `terminated`.
    TFGlowny window{{sound, [this] { return clockMs; },
                     [this](int ms) {
                         pauses.push_back(ms);
                         // True when the last paint showed the current board, that is, the player
                         // could see the result before the pause began.
                         boardOnScreenAtPause.push_back(paintWatch.lastPainted == board());
                     },
                     [this] { ++terminated; }}};
    TFWarning warning;
    TFGratulacje gratulacje;
    TFKondolencje kondolencje;
    PaintWatch paintWatch;
    // Peg cells of 28 px side by side: cell k starts at x = 28(k - 1), so cell 3 covers x 56 to
    // 83. These tests use cells 1 to 6 as colours, and 9 and 10 as markers.
    QImage pegStrip = LoadPegStrip();

    // The filter goes on before show(), so the first paint is already counted.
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
    QLabel* hint() { return window.findChild<QLabel*>("LPodpowiedz"); }
    const QImage& board() { return control("ImKolory")->picture(); }
    QImage cell(int k) const { return pegStrip.copy(28 * (k - 1), 0, 28, 28); }
    QImage boardPart(QPoint at, int size) { return board().copy(QRect(at, QSize(size, size))); }

    // Keys are sent to the window's QWindow, so they take the same route as keys typed by a
    // player.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    void click(const char* name, QPoint at = {5, 5}) {
        QTest::mouseClick(control(name), Qt::LeftButton, {}, at);
    }
    // y = 23 lies on the palette strip. Each click fills the field under the cursor and moves on,
    // so fillRow fills fields left to right from the cursor.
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
            const QImage field = picture(f == highlighted ? "polered" : "pole");
            EXPECT_TRUE(boardPart(fieldAt(f, row), 32).copy(0, 0, 2, 32) ==
                        field.copy(0, 0, 2, 32));
            const int colour = colours[static_cast<std::size_t>(f - 1)];
            EXPECT_TRUE(boardPart(pegAt(f, row), 28) ==
                        (colour != 0 ? cell(colour) : field.copy(2, 2, 28, 28)));
        }
    }
};

TEST_F(MainWindowTest, StartsWithTheBareSkinAndNoGame) {
    // The window is 743 by 588 and frameless, placed at integer centre. For example, on an
    // available width of 1920 its left edge is at (1920 - 743) / 2 = 588.
    EXPECT_EQ(window.size(), QSize(743, 588));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Glowolamacz 2.0"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect screen = AvailableScreenGeometry(&window);
    EXPECT_EQ(window.pos(), QPoint(screen.left() + (screen.width() - 743) / 2,
                                   screen.top() + (screen.height() - 588) / 2));
    EXPECT_EQ(window.geometry().center(), screen.center());
    EXPECT_TRUE(control("ImTlo")->picture() == picture("glowny"));
    EXPECT_TRUE(panel("PKolory")->isHidden());
    EXPECT_TRUE(panel("PKulki")->isHidden());
    EXPECT_TRUE(panel("PButtony")->isHidden());
    EXPECT_TRUE(hint()->isHidden());
    EXPECT_FALSE(window.state().inProgress);
    EXPECT_TRUE(sound.played.empty());

    // Clicks on the check button and the palette without a game change nothing.
    click("LSprawdzBut");
    paletteClick(PaletteX[1]);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window.state().plansza.empty());
}

TEST_F(MainWindowTest, F2StartsAGameDrawnFromTheClock) {
    press(Qt::Key_F2);
    ASSERT_TRUE(window.state().inProgress);
    EXPECT_TRUE(panelsShown());
    EXPECT_EQ(sound.played, std::vector<std::string>{"losowanie"});
    EXPECT_TRUE(control("ImButtony")->picture() == picture("buttony"));
    EXPECT_TRUE(control("ImKulki")->picture() == picture("kulki6"));

    // The hidden row is the draw the core makes from the clock's time of day.
    GameState expected;
    // A RandomSource fed by the same clock value makes the same draw, so the window's hidden row
    // must match it.
    RandomSource random([this] { return clockMs; });
    DrawHiddenRowWithoutRepeats(expected, random);
    EXPECT_EQ(window.state().hiddenRow, expected.hiddenRow);

    // Row 1: fields 2..6 empty, field 1 highlighted; no other row drawn.
    EXPECT_TRUE(boardPart(fieldAt(1, 1), 32) == picture("polered"));
    for (int f = 2; f <= 6; ++f) {
        EXPECT_TRUE(boardPart(fieldAt(f, 1), 32) == picture("pole")) << f;
    }
    // Row 2 is not drawn yet: its first field still shows the bare board picture kolory6 at (92,
    // 53), the place fieldAt(1, 2) gives.
    EXPECT_TRUE(boardPart(fieldAt(1, 2), 32) == picture("kolory6").copy(92, 53, 32, 32));

    // F2 during a game starts another at once, without a question; another time of day draws
    // another row.
    fillRow({1, 2});
    clockMs += 1;
    // F2 with Ctrl also starts a game. The 1 ms change to clockMs is what makes the new hidden row
    // differ from the first.
    press(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"losowanie", "losowanie"}));
    EXPECT_EQ(window.state().currentField, 1);
    EXPECT_EQ(window.state().row(1)[1].colour, 0);
    EXPECT_TRUE(boardPart(pegAt(2, 1), 28) == picture("pole").copy(2, 2, 28, 28));
    EXPECT_NE(window.state().hiddenRow, expected.hiddenRow);
}

TEST_F(MainWindowTest, PaletteClicksPutTheColourUnderTheClickIntoTheNextField) {
    press(Qt::Key_F2);
    struct Case {
        int x;
        int colour;  // 0: beside the balls, the field is emptied
    };
    // Boundaries found by clicking: x 81 is beside the balls and empties the field, 82 and 110
    // give colour 1, 111 gives 2, 200 gives 4 and 260 gives 6. Each click fills fields 1 to 6 in
    // turn, and the highlight moves to the next field.
    const Case cases[] = {{82, 1}, {110, 1}, {111, 2}, {200, 4}, {260, 6}, {81, 0}};
    int field = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        paletteClick(c.x);
        EXPECT_EQ(window.state().row(1)[field].colour, c.colour);
        const QImage peg = boardPart(pegAt(field, 1), 28);
        if (c.colour == 0) {
            EXPECT_TRUE(peg == picture("pole").copy(2, 2, 28, 28));
        } else {
            EXPECT_TRUE(peg == cell(c.colour));
        }
        if (field < 6) {
            EXPECT_TRUE(boardPart(fieldAt(field + 1, 1), 32) == picture("polered"));
        }
        ++field;
    }
    // The row is full: a further click replaces the last field again; a click on field 2 of
    // the board moves the cursor there and the next colour replaces it.
    paletteClick(PaletteX[3]);
    EXPECT_EQ(window.state().row(1)[6].colour, 3);
    // A right click on field 2 of row 1, inside its rim at offset (10, 10), moves the cursor
    // there.
    QTest::mouseClick(control("ImKolory"), Qt::RightButton, {}, fieldAt(2, 1) + QPoint(10, 10));
    EXPECT_EQ(window.state().currentField, 2);
    // Compares a single rim pixel at (0, 16), which is enough to tell the highlighted field from a
    // plain one.
    EXPECT_EQ(boardPart(fieldAt(2, 1), 32).pixel(0, 16), picture("polered").pixel(0, 16));
    paletteClick(PaletteX[5]);
    EXPECT_EQ(window.state().row(1)[2].colour, 5);
    EXPECT_TRUE(boardPart(pegAt(2, 1), 28) == cell(5));
}

TEST_F(MainWindowTest, CheckingAnIncompleteRowShowsTheNotice) {
    press(Qt::Key_F2);
    fillRow({1, 2, 3});
    // A copy, so the comparison after the notice sees the board as it was before the check.
    const QImage before = board().copy();
    QString text;
    ModalWatcher watcher(3000);
    watcher.on("FWarning", [&](QWidget* box) {
        text = ModalWatcher::messageText(box);
        QTest::keyClick(box->windowHandle(), Qt::Key_Z);
    });
    // (40, 10) lies inside the check button; the default (5, 5) is not used for it in these tests.
    click("LSprawdzBut", {40, 10});
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(text, QString::fromUtf8("Uzupełnij kolorami wszystkie pola."));
    EXPECT_TRUE(board() == before);
    EXPECT_EQ(window.state().currentRow, 1);
    // After three pegs the cursor waits on field 4, and a refused check leaves it there.
    EXPECT_EQ(window.state().currentField, 4);
    EXPECT_TRUE(window.state().inProgress);
}

TEST_F(MainWindowTest, AWrongGuessScoresTheRowAndMovesOn) {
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
        // Row 1's markers are at x = 346 + 34(k - 1), y = 21, with one cell 9 for each exact hit,
        // first, and cell 10 after them.
        const QImage marker = board().copy(346 + 34 * (k - 1), 21, 28, 28);
        EXPECT_TRUE(marker == cell(k <= exact ? 9 : 10)) << "position " << k;
    }
    EXPECT_EQ(window.state().currentRow, 2);
    EXPECT_TRUE(boardPart(fieldAt(1, 2), 32) == picture("polered"));
    EXPECT_TRUE(boardPart(fieldAt(6, 1), 32).copy(0, 0, 2, 32) ==
                picture("pole").copy(0, 0, 2, 32));  // the highlight left row 1
    // A checked wrong row plays "przegral", after the "losowanie" of the draw.
    EXPECT_EQ(sound.played, (std::vector<std::string>{"losowanie", "przegral"}));
}

TEST_F(MainWindowTest, AWinShowsTheMarkersPausesPlaysAndShowsTheWinScreen) {
    // The window is moved to (120, 60), so the win screen is expected at (120 + 162, 60 + 162) =
    // (282, 222).
    window.move(120, 60);
    press(Qt::Key_F2);
    fillRow(hiddenColours());
    QPoint screenAt;
    std::vector<std::string> soundsBeforeScreen;
    ModalWatcher watcher(3000);
    // Runs while the win screen is open. By then the game is already over. Escape must not close
    // the screen; only a click on its LClose at (8, 8) does.
    watcher.on("FGratulacje", [&](QWidget* screen) {
        screenAt = screen->pos();
        soundsBeforeScreen = sound.played;
        EXPECT_FALSE(window.state().inProgress);
        QTest::keyClick(screen->windowHandle(), Qt::Key_Escape);  // keys do not close it
        EXPECT_TRUE(screen->isVisible());
        QTest::mouseClick(screen->findChild<QWidget*>("LClose"), Qt::LeftButton, {}, {8, 8});
    });
    click("LSprawdzBut", {40, 10});
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(screenAt, QPoint(120 + 162, 60 + 162));
    // The sound list at the moment the screen appears: the draw's "losowanie" and a second
    // "losowanie" for the win.
    EXPECT_EQ(soundsBeforeScreen, (std::vector<std::string>{"losowanie", "losowanie"}));
    // Exactly one pause, of 300 ms, and the board with its markers was already painted when it
    // began.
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
    // Closing after a finished game ends the program at once, without a question.
    click("LClose");
    EXPECT_EQ(terminated, 1);
}

TEST_F(MainWindowTest, TwelveWrongRowsLoseAndRevealTheHiddenRow) {
    press(Qt::Key_F2);
    const std::vector<int> hidden = hiddenColours();
    // Six copies of the first hidden colour. If the hidden row has no repeats, each row gets
    // exactly one exact hit, in field 1.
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
    // The loss screen sits at the same (162, 162) offset from the window as the win screen.
    EXPECT_EQ(screenAt, window.pos() + QPoint(162, 162));
    EXPECT_FALSE(window.state().inProgress);
    EXPECT_EQ(window.state().rowCount(), 12);
    EXPECT_EQ(pauses, std::vector<int>{300});
    EXPECT_EQ(boardOnScreenAtPause, std::vector<bool>{true});
    std::vector<std::string> expected{"losowanie"};
    // Twelve "przegral", so the twelfth, losing check plays the same sound as the others.
    expected.insert(expected.end(), 12, "przegral");
    EXPECT_EQ(sound.played, expected);
    for (int k = 1; k <= 6; ++k) {
        // The revealed row lies at y = 21 + 34 × 11 = 395, the place of row 12, and starts at x
        // 347, 1 px right of the markers' 346.
        EXPECT_TRUE(board().copy(347 + 34 * (k - 1), 395, 28, 28) ==
                    cell(hidden[static_cast<std::size_t>(k - 1)]))
            << "revealed position " << k;
    }
    // Row 11 keeps its one dark marker; row 12's markers gave way to the hidden row.
    EXPECT_TRUE(board().copy(346, 361, 28, 28) == cell(9));
}

TEST_F(MainWindowTest, KeysPlayTheRowBeingFilled) {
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
    // The cursor moves with Left, Right, Home, End and Backspace, but never below field 1 or above
    // field 6. Backspace steps back and empties, Delete empties in place. A colour on field 6
    // leaves the cursor there with no highlight, and End highlights it again. 7, and digits with
    // Ctrl, place nothing.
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
        {"6 fills the last field", Qt::Key_6, none, {1, 0, 0, 0, 0, 6}, 6, 0},
        {"Backspace takes it back", Qt::Key_Backspace, none, {1, 0, 0, 0, 0, 0}, 6, 6},
        {"keypad 5 on the last field", Qt::Key_5, keypad, {1, 0, 0, 0, 0, 5}, 6, 0},
        {"End highlights it again", Qt::Key_End, none, {1, 0, 0, 0, 0, 5}, 6, 6},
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
        // While the game menu's drop-down is open, 2 and Delete do not reach the row; the TFMenu
        // is destroyed when the block ends.
        TFMenu menu(window);
        OpenDropDown(GameMenu);
        ASSERT_FALSE(menu.isHidden());
        press(Qt::Key_2);
        press(Qt::Key_Delete);
        EXPECT_EQ(rowColours(1), (std::vector<int>{1, 0, 0, 0, 0, 5}));
        ::CloseDropDown();
    }

    // Enter and space on an incomplete row: the notice, whose keys are its own while it is open.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, none}, {Qt::Key_Enter, keypad}, {Qt::Key_Space, none}}) {
        SCOPED_TRACE(key);
        QString text;
        ModalWatcher watcher(3000);
        // While the notice is open, 3 sent both to it and to the main window, and Delete sent to
        // it, leave row 1 unchanged; Return then closes the notice.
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
        // The last argument marks the press as an auto-repeat. Such a press must not open the
        // notice, so the watcher sees none.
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
    // Qt::Key_0 to Qt::Key_9 are consecutive codes, so colour 5 becomes Qt::Key_5.
    const auto digit = [](int colour) { return static_cast<Qt::Key>(Qt::Key_0 + colour); };
    // Home first, so the six digits overwrite all of row 1 from field 1.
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
    // After the check, row 1 keeps the guess with no highlight, and row 2 opens empty with field 1
    // highlighted.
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
    // The draw, the wrong check, and "losowanie" for the win.
    EXPECT_EQ(sound.played, (std::vector<std::string>{"losowanie", "przegral", "losowanie"}));
    // The finished game takes no more keys.
    press(Qt::Key_1);
    press(Qt::Key_Return);
    EXPECT_EQ(rowColours(2), hidden);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, HiddenCodeDisplayNeedsExactlyCtrlAltShiftK) {
    const auto chord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool armed;
    };
    // Only K with exactly Ctrl+Alt+Shift arms the display: fewer modifiers, an extra Meta or
    // another key do not. Arming alone never shows the hint.
    const Case arming[] = {
        {"K alone", Qt::Key_K, Qt::NoModifier, false},
        {"Ctrl+Alt+K", Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, false},
        {"Ctrl+Shift+K", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Ctrl+Alt+Shift+Meta+K", Qt::Key_K, chord | Qt::MetaModifier, false},
        {"Ctrl+Alt+Shift+P", Qt::Key_P, chord, false},
        {"Ctrl+Alt+Shift+K", Qt::Key_K, chord, true},
    };
    for (const Case& c : arming) {
        SCOPED_TRACE(c.name);
        press(c.key, c.modifiers);
        EXPECT_EQ(window.hintArmed(), c.armed);
        EXPECT_TRUE(hint()->isHidden());
    }
    // Armed before any game: the empty hidden row shows as "0 " per field.
    press(Qt::Key_P);
    EXPECT_FALSE(hint()->isHidden());
    EXPECT_EQ(hint()->text(), QStringLiteral("0 0 0 0 0 0 "));
    // A second P hides the hint and disarms it, so a further P shows nothing until the chord is
    // pressed again.
    press(Qt::Key_P, Qt::ShiftModifier);  // the toggle key works with any modifiers
    EXPECT_TRUE(hint()->isHidden());
    EXPECT_FALSE(window.hintArmed());
    press(Qt::Key_P);  // disarmed again: nothing
    EXPECT_TRUE(hint()->isHidden());

    // The expected text: each hidden colour followed by a space, e.g. "3 1 4 6 5 2 ".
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
    EXPECT_EQ(hint()->text(), shownCode());
    // A display left open follows a new game.
    const QString before = hint()->text();
    // A 7 ms step is meant to draw another row; the ASSERT_NE guards that assumption before the
    // display's following is checked.
    clockMs += 7;
    press(Qt::Key_F2);
    ASSERT_NE(shownCode(), before) << "pick a time of day that draws another row";
    EXPECT_FALSE(hint()->isHidden());
    EXPECT_EQ(hint()->text(), shownCode());
}

// H fills the row being filled with the hint, peg by peg on the board, from the rows checked
// before it; with a modifier, without a game or with the drop-down open it does nothing.
TEST_F(MainWindowTest, PlainHFillsTheRowWithTheHint) {
    TFMenu menu{window};
    // A local copy of rowColours that hides the fixture's own one; it reads the same six fields.
    const auto rowColours = [this](int row) {
        std::vector<int> colours;
        for (int f = 1; f <= 6; ++f) {
            colours.push_back(window.state().row(row)[f].colour);
        }
        return colours;
    };
    // Without a game H does nothing, and the board stays empty.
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
    // Clicking LMenuGra opens the drop-down, which takes the H. CloseDropDown() puts things back
    // before the real fills.
    click("LMenuGra");
    ASSERT_TRUE(menu.isVisible());
    press(Qt::Key_H);
    EXPECT_EQ(rowColours(1), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    CloseDropDown();

    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        // The suggestion is computed from the same state just before H, so the row H fills must
        // match it field by field.
        const PegRow suggestion =
            SuggestGuess(window.state().settings, CheckedRows(window.state()));
        press(Qt::Key_H);
        for (int f = 1; f <= 6; ++f) {
            EXPECT_EQ(window.state().row(row)[f].colour, suggestion[f].colour);
            EXPECT_TRUE(boardPart(pegAt(f, row), 28) == cell(suggestion[f].colour)) << f;
        }
        // The cursor ends on the last field, which is no longer highlighted.
        EXPECT_EQ(window.state().currentField, 6);
        // After H the cursor sits on field 6 and its rim is plain, as after typing the last colour
        // by hand.
        EXPECT_EQ(boardPart(fieldAt(6, row), 32).pixel(0, 16), picture("pole").pixel(0, 16));
        if (rowColours(row) == hiddenColours()) {
            // Stops when the hint found the hidden row, because pressing the check button would
            // then open the win screen, which no watcher answers here.
            break;  // won: checking would open the win screen
        }
        click("LSprawdzBut", {40, 10});
    }
}

TEST_F(MainWindowTest, TitleStripDragsTheWindow) {
    window.move(100, 80);
    QWidget* strip = control("LListwa");
    // The local position stays put: only the cursor's screen position may count.
    auto send = [strip](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                        QPointF global) {
        // The local position is the same in every event. Only the global position changes, so the
        // window can follow only the cursor's screen position.
        QMouseEvent event(type, QPointF(300, 10), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(strip, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {500, 100});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {520, 90});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {480, 140});
    // The press at (500, 100) and the last move to (480, 140) differ by (-20, +40), taking the
    // window from (100, 80) to (80, 120). The middle move is overtaken by it.
    EXPECT_EQ(window.pos(), QPoint(80, 120));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {480, 140});
    // After the release a move does nothing, even with a button reported held.
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {700, 400});
    EXPECT_EQ(window.pos(), QPoint(80, 120));
    // Any button drags.
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {10, 10});
    send(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {15, 13});
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {15, 13});
    // A right-button drag of (+5, +3), from (10, 10) to (15, 13), takes the window to (85, 123).
    EXPECT_EQ(window.pos(), QPoint(85, 123));
}

TEST_F(MainWindowTest, CloseAsksOnlyWhileAGameRuns) {
    click("LClose");  // no game: the program ends without a question
    EXPECT_EQ(terminated, 1);

    press(Qt::Key_F2);
    struct Case {
        Qt::Key answer;
        int terminatedAfter;
    };
    // N, A and Escape leave the program running and only T ends it. After Escape the handler
    // answers A because the question is still open.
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
        // The question's text is the same for every answer.
        EXPECT_EQ(text, QString::fromUtf8("Czy rzeczywiście chcesz porzucić tę rozgrywkę?"));
        EXPECT_EQ(terminated, c.terminatedAfter);
    }
}

TEST_F(MainWindowTest, SystemCloseEndsWithoutAQuestionAndMinimiseMinimises) {
    press(Qt::Key_F2);
    click("LMinimize");
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMinimized));
    window.showNormal();
    // Closing through the QWindow ends the program with no question even during a game, unlike a
    // click on LClose.
    window.windowHandle()->close();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(terminated, 1);
}

// The numbers on the pegs. Each test has a home folder of its own, so the remembered choice
// reaches no other test; the window can be closed and made again, as a new run would.
class NumbersOnPegsTest : public ::testing::Test {
protected:
    TempFolder home;
    // HOME and XDG_CONFIG_HOME are handed to ScopedEnv with paths inside the temporary folder,
    // which is where modeFile is then expected.
    ScopedEnv homeEnv{"HOME", home.path()};
    ScopedEnv configEnv{"XDG_CONFIG_HOME", home / ".config"};
    std::string modeFile = home / ".config/Tervik/Zgadulator/Liczby.ini";
    RecordingSound sound;
    TFWarning warning;
    TFKondolencje kondolencje;
    PaintWatch paintWatch;
    QImage plainStrip = LoadPegStrip(false);
    QImage numberedStrip = LoadPegStrip(true);
    // Held in a unique_ptr so a test can destroy the window and make a new one, as a new run
    // would.
    std::unique_ptr<TFGlowny> window;

    void start() {
        window = std::make_unique<TFGlowny>(
            TFGlowny::Services{sound, [] { return 45'296'789u; }, [](int) {}, [] {}});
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
    // Cell k of the given strip, 28 px wide at x = 28(k - 1). The plain and numbered strips are
    // compared cell for cell.
    static QImage cellOf(const QImage& strip, int k) { return strip.copy(28 * (k - 1), 0, 28, 28); }
    // The pegs of `row` (0: an empty field, not looked at) against the cells of `strip`.
    void expectPegsFrom(const QImage& strip, int row, const std::vector<int>& colours) {
        for (int f = 1; f <= static_cast<int>(colours.size()); ++f) {
            SCOPED_TRACE("row " + std::to_string(row) + " field " + std::to_string(f));
            const int colour = colours[static_cast<std::size_t>(f - 1)];
            if (colour != 0) {
                EXPECT_TRUE(board().copy(QRect(pegAt(f, row), QSize(28, 28))) ==
                            cellOf(strip, colour));
            }
        }
    }
};

TEST_F(NumbersOnPegsTest, LSwitchesTheNumbersAndRepaintsAtOnce) {
    start();
    EXPECT_FALSE(window->numbersMode());
    // L works before any game: the mode is switched and written, though no pegs are on the board
    // yet to repaint.
    press(Qt::Key_L);  // before any game: remembered, nothing to repaint yet
    EXPECT_TRUE(window->numbersMode());
    // The mode file holds "1\r\n" when the numbers are on and "0\r\n" when off.
    EXPECT_EQ(readTestFile(modeFile), "1\r\n");

    press(Qt::Key_F2);
    // With numbers on, the palette shows kulki6l instead of kulki6.
    EXPECT_TRUE(control("ImKulki")->picture() == picture("kulki6l"));
    typeRow({1, 2});
    expectPegsFrom(numberedStrip, 1, {1, 2});

    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool on;
    };
    // Only L with no modifier toggles. Ctrl+L and Shift+L must change neither the mode nor the
    // file.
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
        EXPECT_EQ(window->numbersMode(), c.on);
        EXPECT_EQ(readTestFile(modeFile), c.on ? "1\r\n" : "0\r\n");
        expectPegsFrom(c.on ? numberedStrip : plainStrip, 1, {1, 2});
        EXPECT_TRUE(control("ImKulki")->picture() == picture(c.on ? "kulki6l" : "kulki6"));
        // The cursor keeps its highlight; what is on the screen is the new board already.
        EXPECT_TRUE(board().copy(QRect(fieldAt(3, 1), QSize(32, 32))) == picture("polered"));
        // Only a real toggle is expected to repaint, and what was last painted must already be the
        // new board.
        if (c.modifiers == Qt::NoModifier) {
            EXPECT_GT(paintWatch.paints, paintsBefore);
            EXPECT_TRUE(paintWatch.lastPainted == board());
        }
    }
    // L is not a move: field 3 stays empty and the cursor stays on it.
    EXPECT_EQ(window->state().row(1)[3].colour, 0) << "L is no move of the game";
    EXPECT_EQ(window->state().currentField, 3);
}

TEST_F(NumbersOnPegsTest, AfterALossTheRevealedRowSwitchesAndTheMarkersStay) {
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
    // The markers come from the plain strip even with numbers on; only the pegs and the revealed
    // row switch.
    EXPECT_TRUE(board().copy(346, 361, 28, 28) == cellOf(plainStrip, 9)) << "row 11 marker";

    // Only the pegs changed: switching back gives the very same board.
    press(Qt::Key_L);
    // Switching back gives back the board exactly as it was before the first switch.
    EXPECT_TRUE(board() == before);
}

TEST_F(NumbersOnPegsTest, TheChoiceOutlivesARestartAndADamagedFileMeansOff) {
    start();
    press(Qt::Key_L);
    // reset() destroys the window; the next start() reads the mode from the file, as a new run
    // would.
    window.reset();

    start();
    EXPECT_TRUE(window->numbersMode());
    press(Qt::Key_F2);
    EXPECT_TRUE(control("ImKulki")->picture() == picture("kulki6l"));
    typeRow({3});
    expectPegsFrom(numberedStrip, 1, {3});
    window.reset();

    // A mode file of unreadable content reads as numbers off.
    writeTestFile(modeFile, "\x01\xff garbage");
    start();
    EXPECT_FALSE(window->numbersMode());
    press(Qt::Key_F2);
    EXPECT_TRUE(control("ImKulki")->picture() == picture("kulki6"));
}

}  // namespace
