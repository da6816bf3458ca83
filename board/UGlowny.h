// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: owner of the one game, the board on screen, and the place where the mouse
// and the keyboard become game moves and commands.

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEffects.h"
#include "core/GameState.h"
#include "core/RowHistory.h"
#include "core/Statistics.h"
#include "core/UProcedury.h"
#include "dialogs/SkinControls.h"
#include "dialogs/UMenu.h"
#include "persistence/Autosave.h"
#include "platform/UserFolders.h"

class BackgroundFile;
class QFileDialog;
class QLabel;
class QTimer;
class QUrl;
// The rows of the main window's key table say when a key applies and what it does.
enum class KeyAction;
enum class KeyWhen;
class SoundPlayer;

inline constexpr QSize MainWindowSize{743, 588};
inline constexpr const char* ApplicationTitle = "Glowolamacz 2.0";

inline constexpr const char* SaveDialogTitle = "Zapis stanu gry";
inline constexpr const char* OpenDialogTitle = "Wskaż plik stanu gry";
inline constexpr const char* BoardFileFilter = "Plik planszy (.txv) (*.txv)";
inline constexpr const char* SaveWithoutGameText = "Możesz zapisać stan rozgrywki, która trwa.";
inline constexpr const char* LoadFailedText = "Nie można wczytać stanu gry z tego pliku.";
inline constexpr const char* SaveFailedText = "Nie udało się zapisać stanu gry.";
// Closing the window while a game runs (the settings and the file dialogs ask AbandonGameText).
inline constexpr const char* CloseGameText = "Czy rzeczywiście chcesz porzucić tę rozgrywkę?";

// Changes to the row being filled reach the autosave at most this often; checked rows at once.
inline constexpr int AutosaveIntervalMs = 500;

// How a game ended.
enum GameOutcome { GameWon, GameLost };

// The desktop could not open the help or the home page; the file's path or the address follows.
inline constexpr const char* HelpRefusedText =
    "Nie można otworzyć pomocy: brak przeglądarki.\rPomoc jest w pliku:\r";
inline constexpr const char* HomePageRefusedText =
    "Nie można otworzyć strony domowej: brak przeglądarki.\rAdres strony:\r";

class TFGlowny : public QWidget, public GameEffects, public MenuHost {
    Q_OBJECT
public:
    // What the window needs from outside, so tests can fix the draw, hear the sounds, give
    // folders of their own and see the pause and the end of the program.
    struct Services {
        SoundPlayer& sound;
        UserFolders folders;        // the settings files, the file dialogs, the unfinished game
        RandomSource::Clock clock;  // UTC time of day in ms, seeds each draw
        std::function<void(int ms)> pause = {};  // empty: sleep on the user-interface thread
        std::function<void()> terminate = {};    // empty: QCoreApplication::quit()
    };

    explicit TFGlowny(Services services);
    ~TFGlowny() override;
    TFGlowny(const TFGlowny&) = delete;
    TFGlowny& operator=(const TFGlowny&) = delete;

    // The one game of the program; the settings, the files and the menus work on it in place.
    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }

    // Commands of the menus and keys (MenuHost).
    QPoint hostPosition() const override;
    bool gameInProgress() const override;
    void NewGameCommand() override;
    // Asks for a board file; while a game runs, asks whether to abandon it. A file that cannot
    // be continued leaves the game (or the empty board) as it was and says so.
    void ContinueGameCommand() override;
    // Continues the game in `file` without asking (the command line's board file): the same
    // all-or-nothing load, and the same notice when the file cannot be continued. False then.
    bool continueGameFromFile(const QString& file);
    // At start, when no game runs: the unfinished game of an earlier run, if its autosave
    // loads, goes on the board as a continued board file would, silently; an autosave that does
    // not load is set aside and the bare start stays. Does nothing while a game runs.
    void restoreUnfinishedGame();
    // On the way out (close request, a termination signal, the end of the session): the running
    // game is written to the autosave and the write is waited for.
    void saveUnfinishedGame();
    // Refused without a game; otherwise asks for a file and writes the game to it. A failed
    // write keeps any earlier file and says so.
    void SaveGameCommand() override;
    void CloseWithConfirmation() override;
    void HidePlayPanels() override;
    // F1 and the help menu: <program folder>/Pomoc/index.htm in the desktop's browser.
    void OpenHelp() override;
    void OpenHomePage() override;
    // The desktop found no program for `url` (the help file or the home page): a notice says so
    // and where the help file or the page is.
    void desktopRefused(const QUrl& url);
    void ShowAboutScreen() override;
    void activateHost() override;
    bool optionApplies(Option option) const override;
    void runOption(Option option) override;
    // USTAWIENIA: the settings dialog; accepted settings are stored and start a new game.
    void SettingsCommand();
    // S: the statistics of the setting in force, with or without a running game.
    void StatisticsCommand();
    // What is counted about play so far (the statistics window shows it).
    const PlayStatistics& statistics() const { return m_statistics; }
    // Ctrl+Z / Ctrl+Y: take back the last change to the row being filled, or put it back.
    void undoCommand();
    void redoCommand();
    // R: the row being filled gets the last checked row's colours (nothing before a check).
    void repeatRowCommand();
    // I: a notice with how many hidden rows still agree with the markers, and why a complete
    // row being filled cannot be hidden. Needs a running game.
    void whatIsPossibleCommand();
    // D: sound on or off, at once, remembered in Dzwiek.ini. Off, no sound device is opened.
    void toggleSoundCommand();
    bool soundOn() const override;

    // GameEffects: the game flow paints, asks and plays through these.
    void LoadGameImages() override;
    void DrawEmptyFields(int row, BoardSide side) override;
    void DrawField(int field, int row) override;
    void DrawCursorField(int field, int row) override;
    void DrawPeg(int colour, int field, int row) override;
    void DrawRowPegs(int row) override;
    void DrawMarkers(int row, int exact, int colourOnly) override;
    void RevealHiddenRow() override;
    void ShowMessageBox(MessageKind kind, MessageIcon icon, std::string_view text) override;
    void ShowPlayPanels() override;
    void RepaintNow() override;
    void Pause(int ms) override;
    void PlaySound(std::string_view name) override;
    void ShowWinScreen() override;
    void ShowLossScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ---- the life of a game: the autosave follows it, and so can anything that counts games --
    // A new game began (NewGame) or a board file was continued.
    void gameStarted();
    // The unfinished game of an earlier run was restored at start: the same game going on.
    void gameRestored();
    // The running game was won or lost; called before its end screen shows.
    void gameEnded(GameOutcome outcome);
    // The running game was given up: replaced by F2, accepted settings or a continued board
    // file, or abandoned with Tak to the close question. Called while it still runs.
    void gameAbandoned();
    // The row being filled may have changed (a colour placed, a field emptied, the hint, undo,
    // redo): every change that is kept goes through here; changeRow calls it.
    void rowChanged();
    // A row was checked and the game goes on.
    void rowChecked();
    // The check button and its keys: CheckRow, then rowChecked when a row was added.
    void checkRowCommand();
    void autosaveTimerTimeout();

    void FormShow();
    void FormClose();
    // Runs the row of the key table that fits `event`, if any.
    void FormKeyDown(const QKeyEvent& event);
    bool keyApplies(KeyWhen when) const;
    // Keys that play a game act through the core operation their mouse counterpart uses.
    void runKeyAction(KeyAction action, const QKeyEvent& event);
    // H: the hint fills the current row; a running game is marked as hinted.
    void hint();
    // Stores the statistics when `changed` (a statistics call said so), off this thread.
    void countGame(bool changed);
    // Waits for the statistics' last write (on every way out).
    void flushStatistics();
    // Switches the numbers on the pegs, stores the choice and repaints at once.
    void toggleNumbersMode();
    // Puts the peg strip and palette of the mode in force on the screen, and paints every peg
    // and revealed hidden-row peg the board shows again with them.
    void applyNumbersMode();
    void ImTloClick();
    void LListwaClick();
    void LMinimizeClick();
    void LCloseClick();
    void LMenuGraClick();
    void LMenuUstawieniaClick();
    void LMenuUstawieniaMouseMove();
    void LMenuPomocClick();
    void LMenuOpcjeClick();
    // Alt+G, F10, Alt+P, Alt+O: the drop-down with its first item selected for the keyboard.
    void openMenuByKeyboard(DropDownMenu which);
    void ImKoloryClick();
    void ImKoloryMouseDown(int x, int y);
    void ImKulkiMouseDown(int x);
    // Hover: the number and name of the colour under palette x ("1 — czerwony").
    void ImKulkiMouseMove(int x, QPoint globalPos);
    void ImButtonyClick();
    void LSprawdzButClick();

    // The two file dialogs, made on first use and kept, so each reopens where it was left.
    QFileDialog* boardFileDialog(QFileDialog*& dialog, const char* name, const QString& title,
                                 bool save);
    void terminate();
    void boardChanged(const QRect& area);
    // A drawing operation of the board painter, with its arguments bound.
    using BoardOperation = std::function<QRect(QImage& board, const QImage& pegStrip)>;
    // Draws on the board and keeps the operation, so the board can be drawn again at another
    // scale.
    void drawOnBoard(BoardOperation operation);
    // After a move to a screen of another device pixel ratio: the peg strip, the palette and
    // the board at the scale for it, the board drawn again by the operations kept since its
    // picture was loaded. The named pictures (skin, check button) follow by themselves.
    void screenRatioChanged();
    // Runs a change to the row being filled (or a check of it) as one step of its history, and
    // lets the autosave follow it. Two clicks on SPRAWDŹ with a change between them are two
    // checks, not a double-click, however quickly they come (a screen reader fills a row in no
    // time).
    template <typename Change>
    void changeRow(Change change) {
        m_lastCheckingClick.invalidate();
        ChangeRow(m_state, m_rowHistory, change);
        rowChanged();
    }

    SkinControl* ImTlo = nullptr;
    SkinControl* LListwa = nullptr;
    SkinControl* LMinimize = nullptr;
    SkinControl* LClose = nullptr;
    SkinControl* LMenuGra = nullptr;
    SkinControl* LMenuUstawienia = nullptr;
    SkinControl* LMenuPomoc = nullptr;
    SkinControl* LMenuOpcje = nullptr;
    QLabel* LPodpowiedz = nullptr;
    QWidget* PKolory = nullptr;
    SkinControl* ImKolory = nullptr;
    QWidget* PKulki = nullptr;
    SkinControl* ImKulki = nullptr;
    QWidget* PButtony = nullptr;
    SkinControl* ImButtony = nullptr;
    SkinControl* LSprawdzBut = nullptr;

    Services m_services;
    GameState m_state;
    RandomSource m_random;
    QImage m_pegStrip;
    int m_pictureScale = 1;                      // PictureScaleFor the window's screen
    int m_boardFieldCount = 0;                   // of the board picture loaded last
    std::vector<BoardOperation> m_boardDrawing;  // since the board picture was loaded
    TitleStripDrag m_drag{*this};
    bool m_codeDisplayArmed = false;  // Ctrl+Alt+Shift+K was pressed
    bool m_numbersMode = false;
    PlayStatistics m_statistics;
    // Writes Statystyka.txt; none without a state folder (counted, not kept).
    std::unique_ptr<BackgroundFile> m_statisticsFile;
    bool m_playFolderMade = false;
    bool m_soundOn = true;
    RowHistory m_rowHistory;           // of the row being filled
    bool m_hiddenRowRevealed = false;  // the board shows the hidden row of a lost game
    bool m_shownOnce = false;
    QElapsedTimer m_lastCheckingClick;  // the last click on SPRAWDŹ that checked a row
    QFileDialog* DlOpen = nullptr;
    QFileDialog* DlSave = nullptr;
    Autosave m_autosave;
    QTimer* m_autosaveTimer = nullptr;  // runs for AutosaveIntervalMs after each row write
    bool m_autosavePending = false;     // the row changed while the timer ran
};
