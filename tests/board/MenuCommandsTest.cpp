// The main window with its menus: the drop-down under the menu bar and where it closes, help
// and home page, the about screen, the settings dialog with the settings file, and saving and
// continuing a game through the real file dialogs.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/UGlowny.h"
#include "core/BoardGeometry.h"
#include "dialogs/SkinControls.h"
#include "dialogs/UAbout.h"
#include "dialogs/UMenu.h"
#include "dialogs/UUstawienia.h"
#include "dialogs/UWarning.h"
#include "persistence/UIni.h"
#include "persistence/UKodowanie.h"
#include "platform/Files.h"
#include "platform/qt/Shell.h"
#include "platform/qt/Sound.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/UrlCatcher.h"

namespace {

// Keeps every name passed to play, in call order, so a test can compare the whole sequence of
// sounds with a vector of expected names.
class RecordingSound : public SoundPlayer {
public:
    std::vector<std::string> played;
    void play(std::string_view name) override { played.emplace_back(name); }
};

// Six fields and six colours: palette zone of colour c, board field f of row r.
constexpr int PaletteX[] = {0, 96, 126, 156, 186, 216, 246};
// Maps a 1-based field and row to a point inside that field of the board image: each step is 34
// pixels, and the extra 5 keeps the point off the field's edge, so fieldAt(1, 2) gives (97, 58).
QPoint fieldAt(int field, int row) {
    return {92 + 34 * (field - 1) + 5, 19 + 34 * (row - 1) + 5};
}

// Reduces rows to their slot colours only, reading slots 1 to SlotsPerRow because rows are indexed
// from 1, so two games can be compared by colours alone, whatever else a slot holds.
std::vector<std::vector<int>> colours(const std::vector<PegRow>& rows) {
    std::vector<std::vector<int>> result;
    for (const PegRow& row : rows) {
        std::vector<int> cells;
        for (int slot = 1; slot <= SlotsPerRow; ++slot) {
            cells.push_back(row[slot].colour);
        }
        result.push_back(cells);
    }
    return result;
}

// The notice texts are converted from UTF-8 once here, so they can be compared directly with the
// texts the message boxes show.
const QString SaveWithoutGame = QString::fromUtf8(SaveWithoutGameText);
const QString Abandon = QString::fromUtf8(AbandonForFileText);
const QString LoadFailed = QString::fromUtf8(LoadFailedText);
const QString SaveFailed = QString::fromUtf8(SaveFailedText);

// Each test gets a new window, dialogs, sound recorder and home folder. Members are built in
// declaration order, so HOME and XDG_CONFIG_HOME already point into the temporary folder when the
// window and dialogs are constructed.
class MenuCommandsTest : public ::testing::Test {
protected:
    // A home of its own: the settings file and the documents folder live in it.
    TempFolder home;
    ScopedEnv homeVar{"HOME", home.path()};
    ScopedEnv configVar{"XDG_CONFIG_HOME", home / ".config"};

    RecordingSound sound;
    // The window reads the time through the lambda below, so a test can move it between two draws
    // (clockMs += 7, += 1000).
    std::uint32_t clockMs = 45'296'789;
    // Counts the calls of the window's last callback: a refused close must leave it at 0.
    int terminated = 0;
    // Sound, clock, an int callback whose argument is ignored, and the counter above, in the order
    // the window's constructor takes them.
    TFGlowny window{{sound, [this] { return clockMs; }, [](int) {}, [this] { ++terminated; }}};
    TFWarning warning;
    TFUstawienia ustawienia;
    TFMenu menu{window};
    TFAbout about;
    std::vector<QString> messages;  // the message boxes' texts, in order

    std::string documents() const { return home / "Documents"; }
    // The settings file is found through XDG_CONFIG_HOME, so it too lies inside the temporary
    // home.
    std::string settingsFile() const { return home / ".config/Tervik/Zgadulator/Zgadulator.ini"; }

    // Documents is created before the window shows, so the file dialogs have a folder to open in.
    // The window then moves to a fixed place, and the drop-down and about-screen positions checked
    // below depend on that place.
    void start() {
        std::filesystem::create_directories(documents());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.move(100, 50);
    }

    // Finds a widget by its object name; it returns null for an unknown name, and the helpers
    // below do not check for that.
    QWidget* control(const char* name) { return window.findChild<QWidget*>(name); }
    void click(const char* name, QPoint at = {5, 5}) {
        QTest::mouseClick(control(name), Qt::LeftButton, {}, at);
    }
    // The key goes to the window's QWindow, as a real key press arrives, rather than to one chosen
    // widget.
    void press(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
    // Opens the drop-down by clicking the menu-bar word, then clicks the item at (3, 3). The
    // ASSERT ends only this helper, so the caller goes on even if the drop-down stayed shut.
    void menuItem(int which, const char* item) {
        click(which == GameMenu ? "LMenuGra" : "LMenuPomoc");
        ASSERT_TRUE(menu.isVisible());
        QTest::mouseClick(menu.findChild<QWidget*>(item), Qt::LeftButton, {}, QPoint(3, 3));
    }
    // Sends a bare move event with no button held straight to the control, so hovering can be
    // checked without a click.
    void mouseOver(const char* name) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5),
                         control(name)->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control(name), &move);
    }
    // Each colour clicks its own zone of the palette strip at height 23, e.g. colour 6 at x 246.
    // PaletteX[0] is never used because colours start at 1.
    void playRow(const std::vector<int>& colours) {
        for (int colour : colours) {
            QTest::mouseClick(control("ImKulki"), Qt::LeftButton, {}, {PaletteX[colour], 23});
        }
    }
    // The picture the board control holds, compared pixel for pixel between a saved and a
    // continued game.
    QImage board() { return static_cast<SkinControl*>(control("ImKolory"))->picture(); }
    // panelsShown and panelsHidden are not each other's negation: a mix of shown and hidden panels
    // fails both, which is why some tests check both.
    bool panelsShown() {
        return !control("PKolory")->isHidden() && !control("PKulki")->isHidden() &&
               !control("PButtony")->isHidden();
    }
    bool panelsHidden() {
        return control("PKolory")->isHidden() && control("PKulki")->isHidden() &&
               control("PButtony")->isHidden();
    }

    // The action records the box's text before pressing the key. The tests use T to accept the
    // question, N or A to keep the game, and Z to close a notice.
    ModalWatcher::Action answer(Qt::Key key) {
        return [this, key](QWidget* box) {
            messages.push_back(ModalWatcher::messageText(box));
            QTest::keyClick(box, key);
        };
    }
    // Types a file name into a file dialog and presses Enter, as a player would.
    static ModalWatcher::Action typeFileName(const std::string& name) {
        // The name field is cleared first, so the typed name replaces whatever the dialog already
        // shows.
        return [name](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->clear();
            QTest::keyClicks(edit, QString::fromStdString(name));
            QTest::keyClick(edit, Qt::Key_Return);
        };
    }
    static ModalWatcher::Action cancelDialog() {
        return [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
    }
    // Every queued answer must have been used, none may have waited too long, and no modal window
    // may still be open.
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
        // Checking the full first row moves play to row 2, as the asserts below show.
        click("LSprawdzBut", {20, 10});
        playRow({6, 5});
        QTest::mousePress(control("ImKolory"), Qt::LeftButton, {}, fieldAt(1, 2));
        ASSERT_EQ(window.state().currentRow, 2);
        ASSERT_EQ(window.state().currentField, 1);
    }
    // The watcher is armed before the menu click, because the modal save dialog runs its own loop
    // inside that click and is answered from there.
    void saveAs(const std::string& name) {
        ModalWatcher watcher;
        watcher.on("DlSave", typeFileName(name));
        menuItem(GameMenu, "LZapisGry");
        expectDone(watcher);
    }
};

// The drop-down's place follows the word that opened it: under the game word at (162, 129) and
// under the help word at (332, 129). The second click moves the same open drop-down and switches
// it to the help panel.
TEST_F(MenuCommandsTest, MenuBarWordsOpenTheDropDownUnderThem) {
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
    // Only hovering over the settings word is enough to close it.
    EXPECT_FALSE(menu.isVisible());
}

// Each case opens the help drop-down, then clicks a part of the main window and expects the
// drop-down gone afterwards.
TEST_F(MenuCommandsTest, EveryPlaceOfTheMainWindowClosesTheDropDown) {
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
        // Only the check button raises a notice, refusing an empty row; the watcher then also
        // records whether the drop-down was already closed when the notice came up.
        if (c.notice) {
            watcher.on("FWarning", [&](QWidget* box) {
                closedBeforeNotice = !menu.isVisible();
                QTest::keyClick(box, Qt::Key_Z);
            });
        }
        // The palette reacts to a press and release sent separately rather than to a single click.
        if (c.press) {
            QTest::mousePress(control(c.control), Qt::LeftButton, {}, {2, 2});
            QTest::mouseRelease(control(c.control), Qt::LeftButton, {}, {2, 2});
        } else {
            click(c.control, {2, 2});
        }
        expectDone(watcher);
        EXPECT_FALSE(menu.isVisible());
        // For cases without a notice the flag stays false, so this equality holds only if a notice
        // case closed the drop-down before its notice.
        EXPECT_EQ(closedBeforeNotice, c.notice);
    }
    // The minimize control is the last case; the window is shown normally again afterwards.
    window.showNormal();
}

TEST_F(MenuCommandsTest, NewGameFromTheMenuDuringAGameAsksNothing) {
    start();
    press(Qt::Key_F2);
    playRow({1, 2, 3});
    // The second draw gets a different clock value from the first.
    clockMs += 7;
    menuItem(GameMenu, "LNowaGra");
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // One draw sound for F2 and one for the menu's new game, with no question in between.
    EXPECT_EQ(sound.played, (std::vector<std::string>{"losowanie", "losowanie"}));
    EXPECT_TRUE(window.state().inProgress);
    // The three pegs played before the new game are gone from row 1, and the cursor is back on the
    // first field.
    EXPECT_EQ(window.state().row(1)[1].colour, 0);
    EXPECT_EQ(window.state().currentField, 1);
}

// The catcher collects every URL the game asks the desktop to open, in order: F1 twice, the help
// item, then the home page.
TEST_F(MenuCommandsTest, HelpAndHomePageGoToTheDesktop) {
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

TEST_F(MenuCommandsTest, AboutHidesTheBoardOnlyWhileAGameRuns) {
    start();
    // The first pass runs with a game started by F2, the second without one.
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
        // The about screen appears at the same place in both passes.
        EXPECT_EQ(aboutAt, QPoint(262, 212));
        // After the about screen closes, the panels come back only if a game is running.
        EXPECT_EQ(panelsShown(), game);
        // Ending the game: a win would do; the panels stay while the finished board shows.
        window.state().inProgress = false;
        window.HidePlayPanels();
    }
}

// Both closing attempts ask the same question: N leaves the counter at 0, T calls the last
// callback once.
TEST_F(MenuCommandsTest, ZamknijAsksWhileAGameRuns) {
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

// ---- settings ----

std::vector<std::string> decryptedLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < bytes.size()) {
        // Splits on CRLF and decrypts each piece on its own. A last piece without CRLF runs to the
        // end, and a trailing CRLF adds no empty line, so "a\r\nb\r\n" gives two lines.
        const std::size_t end = bytes.find("\r\n", from);
        lines.push_back(DecryptString(bytes.substr(from, end - from)));
        from = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

// With no settings file, the defaults are written. Compare with the accepted-settings test below:
// GameSettings{5, 8, true} is written as "8", "5", "True", so the file holds the colour count
// before the field count.
TEST_F(MenuCommandsTest, StartUpReadsTheSettingsFileOrWritesTheDefaults) {
    start();
    EXPECT_EQ(window.state().settings, GameSettings{});
    EXPECT_EQ(window.documentsFolder(), QString::fromStdString(documents()));
    const auto file = readTestFile(settingsFile());
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(decryptedLines(*file), (std::vector<std::string>{"Zgadulator", "6", "6", "False"}));
}

// The file is written before the window starts, so the window takes these settings; on their own
// they start no game.
TEST_F(MenuCommandsTest, StartUpTakesTheStoredSettings) {
    // As a previous run would have left it.
    GameSettings stored;
    InitSettings(stored);
    stored = {4, 8, true};
    StoreSettings(stored);
    start();
    EXPECT_EQ(window.state().settings, (GameSettings{4, 8, true}));
    EXPECT_FALSE(window.state().inProgress);
    EXPECT_TRUE(panelsHidden());
}

// Accepting the dialog with 5 fields, 8 colours and repeats must store these settings, set
// settingsOutcome to 1, play the draw sound once and start a game with the panels shown.
TEST_F(MenuCommandsTest, AcceptedSettingsAreStoredAndStartAGame) {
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
    // settingsOutcome is 1 on accept here and 0 on cancel in the next test.
    EXPECT_EQ(settingsOutcome, 1);
    EXPECT_EQ(window.state().settings, (GameSettings{5, 8, true}));
    EXPECT_TRUE(window.state().inProgress);
    EXPECT_TRUE(panelsShown());
    EXPECT_EQ(sound.played, std::vector<std::string>{"losowanie"});
    const auto file = readTestFile(settingsFile());
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(decryptedLines(*file), (std::vector<std::string>{"Zgadulator", "8", "5", "True"}));
}

// The first pass cancels with no game, the second with a game holding one peg. Both must keep the
// settings, the board and the file exactly as they were after start-up.
TEST_F(MenuCommandsTest, CancelledSettingsChangeNothing) {
    start();
    const auto fileBefore = readTestFile(settingsFile());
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
        EXPECT_EQ(settingsOutcome, 0);
        EXPECT_EQ(window.state().settings, before.settings);
        EXPECT_EQ(window.state().plansza, before.plansza);
        EXPECT_EQ(window.state().inProgress, game);
        EXPECT_EQ(panelsShown(), game);
        EXPECT_EQ(panelsHidden(), !game);
        // The file read before the loop is the defaults file written at start-up, so even its
        // bytes must be unchanged.
        EXPECT_EQ(readTestFile(settingsFile()), fileBefore);
    }
}

// ---- saving and continuing ----

TEST_F(MenuCommandsTest, SavingWithoutAGameIsRefused) {
    start();
    ModalWatcher watcher;
    watcher.on("FWarning", answer(Qt::Key_Z));
    menuItem(GameMenu, "LZapisGry");
    expectDone(watcher);
    EXPECT_EQ(messages, std::vector<QString>{SaveWithoutGame});
    // No save dialog object was ever created under the window.
    EXPECT_EQ(window.findChild<QFileDialog*>("DlSave"), nullptr);
}

TEST_F(MenuCommandsTest, FileDialogsStartInTheDocumentsFolder) {
    start();
    // A game is running, so saving is not refused and the save dialog opens.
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
        // No overwrite confirmation is why the overwrite test at the end asks nothing.
        EXPECT_TRUE(seen->testOption(QFileDialog::DontConfirmOverwrite));
    }
    // Cancelling either changes nothing.
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(window.state().inProgress);
}

TEST_F(MenuCommandsTest, SaveThenContinueRestoresTheSameBoard) {
    start();
    playSomeRows();
    const GameState saved = window.state();
    const QImage savedBoard = board();
    // defaultSuffix adds the extension, so the file is partia.txv.
    saveAs("partia");  // typed without the extension
    EXPECT_TRUE(FileExists(documents() + "/partia.txv"));

    // The later clock value gives a new draw, and the assert below proves that board differs from
    // the saved one, so the final comparison means something.
    clockMs += 1000;
    press(Qt::Key_F2);
    playRow({4, 4});
    ASSERT_NE(board(), savedBoard);
    const auto soundsBefore = sound.played;

    ModalWatcher watcher;
    // The answers are used in order: the open dialog first, then the abandon question, since a
    // game is running.
    watcher.on("DlOpen", typeFileName("partia.txv")).on("FWarning", answer(Qt::Key_T));
    menuItem(GameMenu, "LKontynuacja");
    expectDone(watcher);
    EXPECT_EQ(messages, std::vector<QString>{Abandon});
    EXPECT_TRUE(window.state().inProgress);
    EXPECT_EQ(window.state().settings, saved.settings);
    // The hidden row is wrapped in a vector so the same colour helper can compare it.
    EXPECT_EQ(colours({window.state().hiddenRow}), colours({saved.hiddenRow}));
    EXPECT_EQ(colours(window.state().plansza), colours(saved.plansza));
    EXPECT_EQ(window.state().currentRow, 2);
    EXPECT_EQ(window.state().currentField, 1);
    EXPECT_TRUE(panelsShown());
    // Pixel for pixel the board as it was saved: the row being filled shows no markers.
    EXPECT_TRUE(board() == savedBoard);
    EXPECT_EQ(sound.played, soundsBefore);  // no sound for a continued game

    // The game goes on from there: the next peg lands in field 1 of row 2.
    playRow({2});
    EXPECT_EQ(window.state().row(2)[1].colour, 2);
}

// The game is only marked over here; with no game in progress, continuing asks no question.
TEST_F(MenuCommandsTest, ContinuingWithoutAGameAsksNothing) {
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

// Both N and A keep the running game; the loop continues twice, so the question is asked twice.
TEST_F(MenuCommandsTest, AnsweringNieKeepsTheRunningGame) {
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

TEST_F(MenuCommandsTest, AFileThatCannotBeContinuedLeavesEverythingAsItWas) {
    start();
    // The file holds only one element inside Plansza, which the game cannot continue from.
    writeTestFile(documents() + "/zly.txv", "<Plansza>\r\n\t<Pz>6</Pz>\r\n</Plansza>\r\n");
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
    // Two FWarning answers are queued: first the abandon question, then the load-failure notice.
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

TEST_F(MenuCommandsTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
    start();
    playSomeRows();
    const std::string old = documents() + "/stara.txv";
    writeTestFile(old, "the earlier save");
    // SaveGame refuses to write a game that could not be continued from the file; a colour
    // outside the palette makes one.
    window.state().hiddenRow[1].colour = 9;
    ModalWatcher watcher;
    watcher.on("DlSave", typeFileName("stara.txv")).on("FWarning", answer(Qt::Key_Z));
    menuItem(GameMenu, "LZapisGry");
    expectDone(watcher);
    EXPECT_EQ(messages, std::vector<QString>{SaveFailed});
    // The earlier file keeps its bytes, so a refused save writes nothing over it.
    EXPECT_EQ(readTestFile(old), std::optional<std::string>("the earlier save"));
    EXPECT_TRUE(window.state().inProgress);
}

// A board file the player may not write stays as it is, and the player is told; root may write
// any file, so the save runs as an unprivileged user.
TEST_F(MenuCommandsTest, AReadOnlyFileIsNotReplacedAndTheNoticeSaysSo) {
    // Home becomes readable and Documents writable for everyone, so the unprivileged user can
    // reach the folder and create files in it, while the old file is made read-only.
    start();
    playSomeRows();
    ASSERT_EQ(chmod(home.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(documents().c_str(), 0777), 0);
    const std::string readOnly = documents() + "/tylko-odczyt.txv";
    writeTestFile(readOnly, "the earlier save");
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);

    ScopedUnprivilegedUser user;
    if (!user.active()) {
        GTEST_SKIP() << "needs a user without root's override: " << user.reason();
    }
    // Saving to a new name shows that this user can save at all, so the failure below comes from
    // the read-only file alone.
    saveAs("nowy.txv");  // the same save into a new file works for that user
    // The temporary folder's parents may block that user; the test is then skipped.
    if (!FileExists(documents() + "/nowy.txv")) {
        GTEST_SKIP() << "the temporary folder " << home.path()
                     << " cannot be written by an unprivileged user";
    }
    ASSERT_TRUE(messages.empty());

    ModalWatcher watcher;
    watcher.on("DlSave", typeFileName("tylko-odczyt.txv")).on("FWarning", answer(Qt::Key_Z));
    menuItem(GameMenu, "LZapisGry");
    expectDone(watcher);
    EXPECT_EQ(messages, std::vector<QString>{SaveFailed});
    EXPECT_EQ(readTestFile(readOnly), std::optional<std::string>("the earlier save"));
    EXPECT_TRUE(window.state().inProgress);
}

// Qt's own file dialogs speak Polish like the rest of the game, and Tab moves through them
// (the skinned windows keep swallowing it).
TEST_F(MenuCommandsTest, FileDialogsArePolishAndTabMovesInThem) {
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
    writeTestFile(file, "x");
    // Both the access time and the modification time are set to this moment, and the expected text
    // is the same moment in Polish short format.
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
            // Each lookup is guarded, because the dialog may lack a child of that name; the empty
            // strings then fail the checks after the dialog closes.
            if (auto* label = dialog->findChild<QLabel*>("lookInLabel")) {
                lookIn = label->text();
            }
            // Only visible buttons are gathered, so the accept text checked is the one the player
            // sees.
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
                // Focus starts in the name field; Tab must move it somewhere else and Shift+Tab
                // bring it back, with both keys sent to the dialog's window.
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

// The file already exists, yet saving asks nothing and replaces it.
TEST_F(MenuCommandsTest, SavingOverAFileAsksNothing) {
    start();
    playSomeRows();
    const std::string target = documents() + "/nadpis.txv";
    writeTestFile(target, "the earlier save");
    saveAs("nadpis.txv");
    EXPECT_TRUE(messages.empty());
    const auto bytes = readTestFile(target);
    ASSERT_TRUE(bytes.has_value());
    // rfind with position 0 checks only whether the bytes start with "<Plansza>", i.e. that the
    // new save replaced the old text.
    EXPECT_EQ(bytes->rfind("<Plansza>", 0), 0u);
}

}  // namespace
