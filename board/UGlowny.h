#pragma once
// The main window: owner of the one game, the board on screen, and the place where the mouse
// and the keyboard become game moves and commands.

#include <QWidget>

#include <functional>

#include "core/GameEffects.h"
#include "core/GameState.h"
#include "core/UProcedury.h"
#include "dialogs/SkinControls.h"

class QLabel;
class SoundPlayer;

inline constexpr QSize MainWindowSize{743, 588};
inline constexpr const char* ApplicationTitle = "Glowolamacz 2.0";

class TFGlowny : public QWidget, public GameEffects {
    Q_OBJECT
public:
    // What the window needs from outside, so tests can fix the draw, hear the sounds and see
    // the pause and the end of the program.
    struct Services {
        SoundPlayer& sound;
        RandomSource::Clock clock;               // UTC time of day in ms, seeds each draw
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
    bool hintArmed() const { return m_hintArmed; }

    // Commands of the menus and keys.
    void NewGameCommand();
    void CloseWithConfirmation();
    void HidePlayPanels();

    // GameEffects: the game flow paints, asks and plays through these.
    void LoadGameImages() override;
    void DrawEmptyFields(int row, int side) override;
    void DrawField(int field, int row) override;
    void DrawCursorField(int field, int row) override;
    void DrawPeg(int colour, int field, int row) override;
    void DrawRowPegs(int row) override;
    void DrawMarkers(int row, int exact, int colourOnly) override;
    void RevealHiddenRow() override;
    void ShowMessageBox(int kind, int icon, std::string_view text) override;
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
    void FormShow();
    void FormClose();
    void FormKeyDown(const QKeyEvent& event);
    void ImTloClick();
    void LListwaClick();
    void LMinimizeClick();
    void LCloseClick();
    void LMenuGraClick();
    void LMenuUstawieniaClick();
    void LMenuUstawieniaMouseMove();
    void LMenuPomocClick();
    void ImKoloryClick();
    void ImKoloryMouseDown(int x, int y);
    void ImKulkiMouseDown(int x);
    void ImButtonyClick();
    void LSprawdzButClick();

    // Hides the drop-down menu window when one is open. The drop-down menus attach here.
    void CloseDropDown();
    // F1: the help pages. The help attaches here.
    void OpenHelp();
    void terminate();
    void boardChanged(const QRect& area);

    SkinControl* ImTlo = nullptr;
    SkinControl* LListwa = nullptr;
    SkinControl* LMinimize = nullptr;
    SkinControl* LClose = nullptr;
    SkinControl* LMenuGra = nullptr;
    SkinControl* LMenuUstawienia = nullptr;
    SkinControl* LMenuPomoc = nullptr;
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
    TitleStripDrag m_drag{*this};
    bool m_hintArmed = false;
    bool m_shownOnce = false;
};
