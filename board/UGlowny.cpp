// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/UGlowny.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSessionManager>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <iterator>

#include "board/BoardAccessible.h"
#include "board/UGrafika.h"
#include "core/BoardGeometry.h"
#include "core/ColourNames.h"
#include "core/GameFlow.h"
#include "core/WhatIsPossible.h"
#include "dialogs/UAbout.h"
#include "dialogs/UGratulacje.h"
#include "dialogs/UKondolencje.h"
#include "dialogs/UMenu.h"
#include "dialogs/UStatystyka.h"
#include "dialogs/UUstawienia.h"
#include "dialogs/UWarning.h"
#include "persistence/NumbersMode.h"
#include "persistence/PlayFolder.h"
#include "persistence/SoundMode.h"
#include "persistence/StatisticsFile.h"
#include "persistence/UIni.h"
#include "persistence/UZapis.h"
#include "platform/BackgroundFile.h"
#include "platform/qt/FileNames.h"
#include "platform/qt/Resources.h"
#include "platform/qt/Shell.h"
#include "platform/qt/Sound.h"

// When a key of the main window applies, and what it does (declared in the header, which
// names them in the handler's members).
enum class KeyWhen {
    Always,
    CodeDisplayArmed,  // after Ctrl+Alt+Shift+K, until the display is hidden again
    OnTheBoard,        // no modal window and no drop-down open
    NoModalWindow,     // the board or the drop-down has the keyboard
    GamePlay,          // a game runs and no drop-down is open
};

enum class KeyAction {
    OpenHelp,
    NewGame,
    ArmCodeDisplay,
    ToggleCodeDisplay,
    Hint,
    ToggleNumbersMode,
    ShowStatistics,
    PlaceColour,  // the digit is the colour; digits beyond the colours in play do nothing
    CursorLeft,
    CursorRight,
    CursorHome,
    CursorEnd,
    ClearField,
    ClearPreviousField,
    CheckRow,
    OpenGameMenu,
    OpenHelpMenu,
    OpenOptionsMenu,
    Settings,
    SaveGame,
    ContinueGame,
    Close,
    Undo,
    Redo,
    RepeatRow,
    WhatIsPossible,
    ToggleSound,
};

namespace {

// Qt's file model writes sizes and dates in the system's locale, which may be anything (often C,
// in English); the game is Polish, so the dialogs show them in the default (Polish) locale.
class LocalisedFileDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || !index.isValid()) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        if (index.column() == SizeColumn && !files->isDir(source)) {
            return QLocale().formattedDataSize(files->size(source));
        }
        if (index.column() == DateColumn) {
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of QFileSystemModel: name, size, type, date modified.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

// Control geometry, in the order of the window's controls (later ones lie on top).
constexpr QRect ImTloRect{QPoint(0, 0), MainWindowSize};
constexpr QRect LListwaRect{16, 16, 633, 25};
constexpr QRect LMinimizeRect{672, 23, 20, 17};
constexpr QRect LCloseRect{698, 22, 20, 17};
constexpr QRect LMenuGraRect{51, 52, 60, 17};
constexpr QRect LMenuUstawieniaRect{113, 52, 99, 17};
constexpr QRect LMenuPomocRect{223, 52, 72, 17};
constexpr QRect LMenuOpcjeRect{305, 52, 62, 17};
constexpr QRect LPodpowiedzRect{424, 54, 209, 13};
constexpr QRect PKoloryRect{51, 80, BoardWidth, BoardHeight};
constexpr QRect PKulkiRect{73, 527, PaletteWidth, PaletteHeight};
constexpr QRect PButtonyRect{478, 527, 135, 47};
constexpr QRect LSprawdzButRect{19, 10, 97, 24};  // inside PButtony

// ---- the main window's keys ----
// Every key the main window takes is one row of MainWindowKeys; FormKeyDown runs the first row
// whose key, modifiers and condition fit the press. Keys taken elsewhere: DEVELOPERS.md.

// The keys of a row: one key, or a run such as the digits 1..8.
struct KeyRange {
    constexpr KeyRange(int key) : first(key), last(key) {}  // implicit: a key stands for itself
    constexpr KeyRange(int from, int to) : first(from), last(to) {}
    int first;
    int last;
};

// Which modifiers a row accepts: of the modifiers it looks at, exactly `held` must be down; the
// others may be anything.
struct ModifierRule {
    Qt::KeyboardModifiers looked;
    Qt::KeyboardModifiers held;
};
constexpr Qt::KeyboardModifiers CtrlAltShiftMeta =
    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;
constexpr ModifierRule AnyModifiers{{}, {}};
constexpr ModifierRule NoModifiers{Qt::KeyboardModifierMask, {}};
// The keypad counts as no modifier: its digits and Enter play like the main row's.
constexpr ModifierRule Plain{CtrlAltShiftMeta, {}};
// Shift is allowed too (Shift+Space is still a check); Ctrl, Alt and Meta make shortcuts of
// someone else's.
constexpr ModifierRule ShiftAtMost{Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, {}};
constexpr ModifierRule CtrlAltShift{CtrlAltShiftMeta,
                                    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier};
constexpr ModifierRule AltOnly{CtrlAltShiftMeta, Qt::AltModifier};
constexpr ModifierRule Ctrl{CtrlAltShiftMeta, Qt::ControlModifier};
constexpr ModifierRule CtrlShift{CtrlAltShiftMeta, Qt::ControlModifier | Qt::ShiftModifier};

struct KeyBinding {
    KeyRange keys;
    ModifierRule modifiers;
    KeyWhen when;
    KeyAction action;
};

constexpr KeyBinding MainWindowKeys[] = {
    {Qt::Key_F1, AnyModifiers, KeyWhen::Always, KeyAction::OpenHelp},
    {Qt::Key_F2, AnyModifiers, KeyWhen::Always, KeyAction::NewGame},
    // The hidden-code display: the chord arms it, then P shows or hides it.
    {Qt::Key_K, CtrlAltShift, KeyWhen::Always, KeyAction::ArmCodeDisplay},
    {Qt::Key_P, AnyModifiers, KeyWhen::CodeDisplayArmed, KeyAction::ToggleCodeDisplay},
    {Qt::Key_H, Plain, KeyWhen::OnTheBoard, KeyAction::Hint},
    // L ("liczby"): the numbers on the pegs.
    {Qt::Key_L, NoModifiers, KeyWhen::Always, KeyAction::ToggleNumbersMode},
    // S: the statistics window, with or without a game.
    {Qt::Key_S, Plain, KeyWhen::OnTheBoard, KeyAction::ShowStatistics},
    {{Qt::Key_1, Qt::Key_8}, ShiftAtMost, KeyWhen::GamePlay, KeyAction::PlaceColour},
    {Qt::Key_Left, ShiftAtMost, KeyWhen::GamePlay, KeyAction::CursorLeft},
    {Qt::Key_Right, ShiftAtMost, KeyWhen::GamePlay, KeyAction::CursorRight},
    {Qt::Key_Home, ShiftAtMost, KeyWhen::GamePlay, KeyAction::CursorHome},
    {Qt::Key_End, ShiftAtMost, KeyWhen::GamePlay, KeyAction::CursorEnd},
    {Qt::Key_Delete, ShiftAtMost, KeyWhen::GamePlay, KeyAction::ClearField},
    {Qt::Key_Backspace, ShiftAtMost, KeyWhen::GamePlay, KeyAction::ClearPreviousField},
    {Qt::Key_Return, ShiftAtMost, KeyWhen::GamePlay, KeyAction::CheckRow},
    {Qt::Key_Enter, ShiftAtMost, KeyWhen::GamePlay, KeyAction::CheckRow},  // the keypad's
    {Qt::Key_Space, ShiftAtMost, KeyWhen::GamePlay, KeyAction::CheckRow},
    // The menu bar: Alt and the word's first letter, F10 for the first word; the open drop-down
    // takes its own keys (Up, Down, Enter, Esc, Left, Right).
    {Qt::Key_G, AltOnly, KeyWhen::NoModalWindow, KeyAction::OpenGameMenu},
    {Qt::Key_F10, NoModifiers, KeyWhen::NoModalWindow, KeyAction::OpenGameMenu},
    {Qt::Key_P, AltOnly, KeyWhen::NoModalWindow, KeyAction::OpenHelpMenu},
    {Qt::Key_O, AltOnly, KeyWhen::NoModalWindow, KeyAction::OpenOptionsMenu},
    {Qt::Key_U, AltOnly, KeyWhen::NoModalWindow, KeyAction::Settings},
    // The game menu's commands.
    {Qt::Key_S, Ctrl, KeyWhen::NoModalWindow, KeyAction::SaveGame},
    {Qt::Key_O, Ctrl, KeyWhen::NoModalWindow, KeyAction::ContinueGame},
    {Qt::Key_Q, Ctrl, KeyWhen::NoModalWindow, KeyAction::Close},
    // Undo and redo in the row being filled, with the usual shortcuts.
    {Qt::Key_Z, Ctrl, KeyWhen::GamePlay, KeyAction::Undo},
    {Qt::Key_Y, Ctrl, KeyWhen::GamePlay, KeyAction::Redo},
    {Qt::Key_Z, CtrlShift, KeyWhen::GamePlay, KeyAction::Redo},
    // R ("repeat"): the last checked row again; I ("informacja"): what is still possible;
    // D ("dźwięk"): sound on or off. Shift (or Caps Lock) changes none of them.
    {Qt::Key_R, ShiftAtMost, KeyWhen::GamePlay, KeyAction::RepeatRow},
    {Qt::Key_I, ShiftAtMost, KeyWhen::GamePlay, KeyAction::WhatIsPossible},
    {Qt::Key_D, ShiftAtMost, KeyWhen::OnTheBoard, KeyAction::ToggleSound},
};

bool Fits(const KeyBinding& binding, const QKeyEvent& event) {
    const int key = event.key();
    return key >= binding.keys.first && key <= binding.keys.last &&
           (event.modifiers() & binding.modifiers.looked) == binding.modifiers.held;
}

}  // namespace

TFGlowny::TFGlowny(Services services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_services(std::move(services)),
      m_random(m_services.clock),
      m_autosave(m_services.folders) {
    setObjectName(QStringLiteral("FGlowny"));
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    setFixedSize(MainWindowSize);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);

    m_pictureScale = PictureScaleFor(devicePixelRatioF());
    ImTlo = new SkinControl(this, "ImTlo", ImTloRect);
    LoadJpegIntoImage("glowny", *ImTlo);
    LListwa = new SkinControl(this, "LListwa", LListwaRect);
    LMinimize = new SkinControl(this, "LMinimize", LMinimizeRect);
    LClose = new SkinControl(this, "LClose", LCloseRect);
    LMenuGra = new SkinControl(this, "LMenuGra", LMenuGraRect);
    LMenuUstawienia = new SkinControl(this, "LMenuUstawienia", LMenuUstawieniaRect);
    LMenuUstawienia->setMouseTracking(true);
    LMenuPomoc = new SkinControl(this, "LMenuPomoc", LMenuPomocRect);
    LMenuOpcje = new SkinControl(this, "LMenuOpcje", LMenuOpcjeRect);
    for (SkinControl* label :
         {LListwa, LMinimize, LClose, LMenuGra, LMenuUstawienia, LMenuPomoc, LMenuOpcje}) {
        label->setHandCursor();
    }

    LPodpowiedz = new QLabel(this);
    LPodpowiedz->setObjectName(QStringLiteral("LPodpowiedz"));
    LPodpowiedz->setGeometry(LPodpowiedzRect);
    LPodpowiedz->setTextFormat(Qt::PlainText);
    LPodpowiedz->setFocusPolicy(Qt::NoFocus);
    QPalette codeColours = LPodpowiedz->palette();
    codeColours.setColor(QPalette::WindowText, Qt::white);
    LPodpowiedz->setPalette(codeColours);
    LPodpowiedz->hide();

    PKolory = MakePanel(this, "PKolory", PKoloryRect);
    ImKolory = new SkinControl(PKolory, "ImKolory", QRect(QPoint(0, 0), PKoloryRect.size()));
    PKulki = MakePanel(this, "PKulki", PKulkiRect);
    ImKulki = new SkinControl(PKulki, "ImKulki", QRect(QPoint(0, 0), PKulkiRect.size()));
    PButtony = MakePanel(this, "PButtony", PButtonyRect);
    ImButtony = new SkinControl(PButtony, "ImButtony", QRect(QPoint(0, 0), PButtonyRect.size()));
    LSprawdzBut = new SkinControl(PButtony, "LSprawdzBut", LSprawdzButRect);
    LSprawdzBut->setHandCursor();
    // The play panels stay hidden until a game starts.
    PKolory->hide();
    PKulki->hide();
    PButtony->hide();

    connect(ImTlo, &SkinControl::clicked, this, &TFGlowny::ImTloClick);
    m_drag.attach(*LListwa);
    connect(LListwa, &SkinControl::clicked, this, &TFGlowny::LListwaClick);
    connect(LMinimize, &SkinControl::clicked, this, &TFGlowny::LMinimizeClick);
    connect(LClose, &SkinControl::clicked, this, &TFGlowny::LCloseClick);
    connect(LMenuGra, &SkinControl::clicked, this, &TFGlowny::LMenuGraClick);
    connect(LMenuUstawienia, &SkinControl::clicked, this, &TFGlowny::LMenuUstawieniaClick);
    connect(LMenuUstawienia, &SkinControl::mouseMove, this, &TFGlowny::LMenuUstawieniaMouseMove);
    connect(LMenuPomoc, &SkinControl::clicked, this, &TFGlowny::LMenuPomocClick);
    connect(LMenuOpcje, &SkinControl::clicked, this, &TFGlowny::LMenuOpcjeClick);
    connect(ImKolory, &SkinControl::clicked, this, &TFGlowny::ImKoloryClick);
    connect(ImKolory, &SkinControl::mouseDown, this,
            [this](Qt::MouseButton, QPoint pos, QPointF) { ImKoloryMouseDown(pos.x(), pos.y()); });
    connect(ImKulki, &SkinControl::mouseDown, this,
            [this](Qt::MouseButton, QPoint pos, QPointF) { ImKulkiMouseDown(pos.x()); });
    ImKulki->setMouseTracking(true);
    connect(ImKulki, &SkinControl::mouseMove, this,
            [this](QPoint pos, QPointF global) { ImKulkiMouseMove(pos.x(), global.toPoint()); });
    connect(ImButtony, &SkinControl::clicked, this, &TFGlowny::ImButtonyClick);
    connect(LSprawdzBut, &SkinControl::clicked, this, &TFGlowny::LSprawdzButClick);

    // Key preview: the window sees each of its key presses before any control does.
    qApp->installEventFilter(this);

    m_autosaveTimer = new QTimer(this);
    m_autosaveTimer->setSingleShot(true);
    m_autosaveTimer->setInterval(AutosaveIntervalMs);
    connect(m_autosaveTimer, &QTimer::timeout, this, &TFGlowny::autosaveTimerTimeout);
    // Every way out that runs code ends the message loop: the close request, a termination
    // signal (board/Program), quit(). The session manager asks before it ends the session.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TFGlowny::saveUnfinishedGame);
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { saveUnfinishedGame(); });
}

TFGlowny::~TFGlowny() {
    qApp->removeEventFilter(this);
}

// ---- start and end ----

void TFGlowny::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once per run: restoring the window from the task bar does not start over.
    if (!m_shownOnce) {
        m_shownOnce = true;
        // Qt 6.4 tells a widget of no change of device pixel ratio: the window's screen does.
        if (QWindow* window = windowHandle()) {
            connect(window, &QWindow::screenChanged, this, &TFGlowny::screenRatioChanged);
        }
        screenRatioChanged();
        FormShow();
    }
}

void TFGlowny::FormShow() {
    const QRect available = AvailableScreenGeometry(this);
    move(CentredIn(available, size()));
    InitSettings(m_state.settings, m_services.folders);
    m_numbersMode = LoadNumbersMode(m_services.folders);
    m_soundOn = LoadSoundOn(m_services.folders);
    m_pegStrip = grafika::LoadPegStrip(m_numbersMode, m_pictureScale);
    const std::string statisticsFile = StatisticsFilePath(m_services.folders);
    if (!statisticsFile.empty()) {
        m_statistics = LoadStatistics(statisticsFile);
        m_statisticsFile = std::make_unique<BackgroundFile>(statisticsFile);
    }
    // A game the file saw running is kept until the start decides: restored from the autosave
    // it goes on, replaced by a board file it is abandoned, gone it counts as nothing.
    HidePlayPanels();
    m_state.inProgress = false;
    LPodpowiedz->hide();
    m_codeDisplayArmed = false;
}

void TFGlowny::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TFGlowny::FormClose() {
    // The platform's own close request asks nothing: the program ends, and the running game is
    // kept for the next start.
    saveUnfinishedGame();
    grafika::FreePegStrip(m_pegStrip);
    terminate();
}

void TFGlowny::terminate() {
    if (m_services.terminate) {
        m_services.terminate();
    } else {
        QCoreApplication::quit();
    }
}

// ---- commands ----

void TFGlowny::NewGameCommand() {
    menu::CloseDropDown();
    // Let the closed menu vanish from the screen before the draw; input waits its turn.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_state.inProgress) {
        gameAbandoned();
    }
    NewGame(m_state, *this, m_random);
    gameStarted();
}

void TFGlowny::CloseWithConfirmation() {
    if (m_state.inProgress) {
        warning::ShowMessageBox(QuestionBox, InfoIcon, QString::fromUtf8(CloseGameText));
        if (warning::messageResult != AnswerTak) {
            return;
        }
        // The player chose to give the game up: it is not kept for the next start.
        gameAbandoned();
        m_state.inProgress = false;
        m_autosave.flush();
        flushStatistics();
    }
    terminate();
}

void TFGlowny::ShowPlayPanels() {
    if (ImButtony->picture().isNull()) {
        LoadJpegIntoImage("buttony", *ImButtony);
    }
    PKolory->show();
    PKulki->show();
    PButtony->show();
    // The panels come up for a new or continued game: a hidden-code display left open shows
    // the code of that game, not of the one before.
    if (!LPodpowiedz->isHidden()) {
        LPodpowiedz->setText(QString::fromStdString(HiddenRowText(m_state)));
    }
}

void TFGlowny::HidePlayPanels() {
    PKolory->hide();
    PKulki->hide();
    PButtony->hide();
}

void TFGlowny::openMenuByKeyboard(DropDownMenu which) {
    if (TFMenu* dropDown = menu::FMenu) {
        dropDown->openByKeyboard(which);
    }
}

void TFGlowny::activateHost() {
    activateWindow();
}

bool TFGlowny::optionApplies(Option option) const {
    switch (option) {
        case Option::Hint:
        case Option::WhatIsPossible:
        case Option::Undo:
        case Option::RepeatRow:
            return m_state.inProgress;
        case Option::NumbersMode:
        case Option::Statistics:
        case Option::Sound:
            return true;
    }
    return false;
}

void TFGlowny::runOption(Option option) {
    switch (option) {
        case Option::Hint:
            FillSuggestedRow(m_state, *this);
            break;
        case Option::WhatIsPossible:
            whatIsPossibleCommand();
            break;
        case Option::Undo:
            undoCommand();
            break;
        case Option::RepeatRow:
            repeatRowCommand();
            break;
        case Option::NumbersMode:
            toggleNumbersMode();
            break;
        case Option::Statistics:
            StatisticsCommand();
            break;
        case Option::Sound:
            toggleSoundCommand();
            break;
    }
}

QPoint TFGlowny::hostPosition() const {
    return pos();
}

bool TFGlowny::gameInProgress() const {
    return m_state.inProgress;
}

void TFGlowny::OpenHelp() {
    if (!OpenHelpFile()) {
        desktopRefused(HelpFileUrl());
    }
}

void TFGlowny::OpenHomePage() {
    if (!OpenHomePageAddress()) {
        desktopRefused(QUrl(QString::fromLatin1(HomePageAddress)));
    }
}

void TFGlowny::desktopRefused(const QUrl& url) {
    // Without a browser the desktop's complaint goes to a terminal the player does not see.
    const QString text =
        url.isLocalFile()
            ? QString::fromUtf8(HelpRefusedText) + QDir::toNativeSeparators(url.toLocalFile())
            : QString::fromUtf8(HomePageRefusedText) + url.toString();
    warning::ShowMessageBox(NoticeBox, InfoIcon, text);
}

void TFGlowny::ShowAboutScreen() {
    about::ShowAboutScreen(this);
}

void TFGlowny::SettingsCommand() {
    HidePlayPanels();
    ustawienia::ShowSettingsDialog(m_state, this);
    if (ustawienia::settingsOutcome == SettingsApplied) {
        StoreSettings(m_state.settings, m_services.folders);
        if (m_state.inProgress) {
            gameAbandoned();
        }
        NewGame(m_state, *this, m_random);
        gameStarted();
    } else if (m_state.inProgress) {
        ShowPlayPanels();
    }
}

QFileDialog* TFGlowny::boardFileDialog(QFileDialog*& dialog, const char* name, const QString& title,
                                       bool save) {
    if (dialog == nullptr) {
        // Qt's own dialog: the same on every desktop, and one the tests can answer.
        dialog = new QFileDialog(this, title);
        dialog->setObjectName(QString::fromLatin1(name));
        // Replacing a file asks first (Qt's own question, in Polish): a slip in the name must
        // not cost an earlier save.
        dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
        dialog->setProxyModel(new LocalisedFileDetails(dialog));
        dialog->setNameFilter(QString::fromUtf8(BoardFileFilter));
        dialog->setDefaultSuffix(QStringLiteral("txv"));
        dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        const QString documents = QString::fromStdString(m_services.folders.documents);
        dialog->setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
    }
    return dialog;
}

void TFGlowny::SaveGameCommand() {
    if (!m_state.inProgress) {
        warning::ShowMessageBox(NoticeBox, InfoIcon, QString::fromUtf8(SaveWithoutGameText));
        return;
    }
    QFileDialog* dialog =
        boardFileDialog(DlSave, "DlSave", QString::fromUtf8(SaveDialogTitle), true);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return;
    }
    const QString file = dialog->selectedFiles().constFirst();
    if (!SaveGame(FileNameBytes(file), m_state)) {
        warning::ShowMessageBox(NoticeBox, InfoIcon, QString::fromUtf8(SaveFailedText));
    }
}

void TFGlowny::ContinueGameCommand() {
    QFileDialog* dialog =
        boardFileDialog(DlOpen, "DlOpen", QString::fromUtf8(OpenDialogTitle), false);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return;
    }
    const QString file = dialog->selectedFiles().constFirst();
    if (m_state.inProgress) {
        warning::ShowMessageBox(QuestionBox, InfoIcon, QString::fromUtf8(AbandonGameText));
        if (warning::messageResult != AnswerTak) {
            return;
        }
    }
    continueGameFromFile(file);
}

bool TFGlowny::continueGameFromFile(const QString& file) {
    // The load is all or nothing: a file that cannot be continued leaves the running game, or
    // the empty board, exactly as it was.
    const bool replacing = m_state.inProgress;
    if (!LoadGame(FileNameBytes(file), m_state)) {
        warning::ShowMessageBox(NoticeBox, InfoIcon, QString::fromUtf8(LoadFailedText));
        return false;
    }
    if (replacing) {
        gameAbandoned();
    }
    LoadGameImages();
    RestoreBoard(m_state, *this);
    ShowPlayPanels();
    m_state.inProgress = true;
    gameStarted();
    return true;
}

void TFGlowny::restoreUnfinishedGame() {
    if (m_state.inProgress) {
        return;
    }
    if (m_autosave.restore(m_state) != AutosaveRestore::Restored) {
        // The game the statistics saw running last time is gone without an end (no autosave,
        // or one set aside): it counts as nothing.
        countGame(m_statistics.ForgetRunningGame());
        return;
    }
    // Exactly as a continued board file: checked rows with their markers, the row being filled
    // with its pegs but unscored, the cursor on its first field; no sound.
    LoadGameImages();
    RestoreBoard(m_state, *this);
    ShowPlayPanels();
    m_state.inProgress = true;
    gameRestored();
}

void TFGlowny::saveUnfinishedGame() {
    m_autosaveTimer->stop();
    m_autosavePending = false;
    m_autosave.save(m_state);
    m_autosave.flush();
    flushStatistics();
}

// ---- the life of a game ----

void TFGlowny::gameStarted() {
    // The new game's own autosave replaces whatever the file held. The statistics note it as
    // running (a game the last run left in the autosave and this one replaced counts as
    // abandoned).
    m_autosave.save(m_state);
    countGame(m_statistics.GameStarted(m_state.settings));
}

void TFGlowny::gameRestored() {
    // Nothing for the autosave to do: the file already holds this very game. For the
    // statistics it is the game they saw start, not a new one.
    countGame(m_statistics.GameRestored(m_state.settings));
}

void TFGlowny::gameEnded(GameOutcome outcome) {
    m_autosaveTimer->stop();
    m_autosavePending = false;
    m_autosave.discard();
    countGame(outcome == GameWon ? m_statistics.GameWon(m_state.currentRow)
                                 : m_statistics.GameLost());
}

void TFGlowny::gameAbandoned() {
    m_autosaveTimer->stop();
    m_autosavePending = false;
    m_autosave.discard();
    countGame(m_statistics.GameAbandoned());
}

void TFGlowny::rowChanged() {
    if (!m_state.inProgress) {
        return;
    }
    // The first change after a quiet spell is written at once, later ones when the interval is
    // over, so a burst of keys costs one write per interval and the last change is never lost.
    if (m_autosaveTimer->isActive()) {
        m_autosavePending = true;
        return;
    }
    m_autosave.save(m_state);
    m_autosaveTimer->start();
}

void TFGlowny::autosaveTimerTimeout() {
    if (m_autosavePending) {
        m_autosavePending = false;
        m_autosave.save(m_state);
        m_autosaveTimer->start();
    }
}

void TFGlowny::rowChecked() {
    m_autosavePending = false;
    m_autosave.save(m_state);
}

void TFGlowny::checkRowCommand() {
    const int rows = m_state.rowCount();
    changeRow([this] { CheckRow(m_state, *this); });
    if (m_state.inProgress && m_state.rowCount() != rows) {
        rowChecked();
    }
}

void TFGlowny::StatisticsCommand() {
    menu::CloseDropDown();
    statystyka::ShowStatisticsScreen(this, m_statistics, m_state.settings,
                                     [this] { countGame(true); });
}

void TFGlowny::hint() {
    const int filledBefore = m_state.rowCount();
    changeRow([this] { FillSuggestedRow(m_state, *this); });
    // Only a hint that filled a row of a running game marks it.
    if (m_state.inProgress && filledBefore > 0) {
        countGame(m_statistics.HintUsed());
    }
}

void TFGlowny::countGame(bool changed) {
    if (!changed || !m_statisticsFile) {
        return;
    }
    // Off this thread: a write with its fsync can take tens of milliseconds, too long for F2 or
    // the hint. A file that cannot be written costs only the record; play goes on.
    if (!m_playFolderMade) {
        m_playFolderMade = EnsurePlayFolder(m_services.folders);
    }
    m_statisticsFile->write(StatisticsToText(m_statistics));
}

void TFGlowny::flushStatistics() {
    if (m_statisticsFile) {
        m_statisticsFile->flush();
    }
}

// ---- mouse ----

void TFGlowny::ImTloClick() {
    menu::CloseDropDown();
}

void TFGlowny::LListwaClick() {
    menu::CloseDropDown();
}

void TFGlowny::LMinimizeClick() {
    menu::CloseDropDown();
    showMinimized();
}

void TFGlowny::LCloseClick() {
    CloseWithConfirmation();
}

void TFGlowny::LMenuGraClick() {
    menu::OpenDropDown(GameMenu);
}

void TFGlowny::LMenuUstawieniaClick() {
    // The mouse reaching the word has closed the drop-down already; a click without a move
    // (a touch screen, a test) must not leave it over the modal dialog.
    menu::CloseDropDown();
    SettingsCommand();
}

void TFGlowny::LMenuOpcjeClick() {
    menu::OpenDropDown(OptionsMenu);
}

void TFGlowny::LMenuPomocClick() {
    menu::OpenDropDown(HelpMenu);
}

void TFGlowny::LMenuUstawieniaMouseMove() {
    menu::CloseDropDown();
}

void TFGlowny::ImKoloryClick() {
    menu::CloseDropDown();
}

void TFGlowny::ImKoloryMouseDown(int x, int y) {
    if (m_state.inProgress) {
        SelectField(m_state, *this, x, y);
    }
}

void TFGlowny::ImKulkiMouseDown(int x) {
    menu::CloseDropDown();
    if (m_state.inProgress) {
        changeRow([this, x] { PlaceColour(m_state, *this, x); });
    }
}

void TFGlowny::ImKulkiMouseMove(int x, QPoint globalPos) {
    const int colour = ColourAtPaletteX(m_state.settings.colourCount, x);
    const QString label = QString::fromStdString(ColourLabel(colour));
    if (label == ImKulki->toolTip()) {
        return;
    }
    ImKulki->setToolTip(label);
    // A hover text already up follows the mouse from ball to ball at once; beside the balls
    // it goes.
    if (QToolTip::isVisible()) {
        if (label.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(globalPos, label, ImKulki);
        }
    }
}

void TFGlowny::ImButtonyClick() {
    menu::CloseDropDown();
}

void TFGlowny::LSprawdzButClick() {
    menu::CloseDropDown();
    // The second click of a double-click would check the next, still empty row and only earn
    // the notice that it is incomplete.
    if (m_lastCheckingClick.isValid() &&
        m_lastCheckingClick.elapsed() < QApplication::doubleClickInterval()) {
        return;
    }
    const int rows = m_state.rowCount();
    const bool running = m_state.inProgress;
    checkRowCommand();
    if (m_state.rowCount() != rows || m_state.inProgress != running) {
        m_lastCheckingClick.start();  // a row was checked: a click right after it is a slip
    }
}

// ---- keys ----

bool TFGlowny::eventFilter(QObject* watched, QEvent* event) {
    // Real key presses reach the window (a QWindow) before any widget in it; taking them there
    // sees each press once, however it is passed on inside the window afterwards.
    if (event->type() == QEvent::KeyPress && watched->isWindowType() && watched == windowHandle()) {
        FormKeyDown(*static_cast<QKeyEvent*>(event));
    }
    return false;
}

void TFGlowny::FormKeyDown(const QKeyEvent& event) {
    const auto* binding =
        std::find_if(std::begin(MainWindowKeys), std::end(MainWindowKeys),
                     [&](const KeyBinding& b) { return Fits(b, event) && keyApplies(b.when); });
    if (binding != std::end(MainWindowKeys)) {
        runKeyAction(binding->action, event);
    }
}

bool TFGlowny::keyApplies(KeyWhen when) const {
    const TFMenu* dropDown = menu::FMenu;
    const bool dropDownOpen = dropDown != nullptr && dropDown->isVisible();
    switch (when) {
        case KeyWhen::Always:
            return true;
        case KeyWhen::CodeDisplayArmed:
            return m_codeDisplayArmed;
        case KeyWhen::OnTheBoard:
            return QApplication::activeModalWidget() == nullptr && !dropDownOpen;
        case KeyWhen::NoModalWindow:
            return QApplication::activeModalWidget() == nullptr;
        case KeyWhen::GamePlay:
            return m_state.inProgress && !dropDownOpen;
    }
    return false;
}

void TFGlowny::runKeyAction(KeyAction action, const QKeyEvent& event) {
    const int field = m_state.currentField;
    switch (action) {
        case KeyAction::OpenHelp:
            OpenHelp();
            break;
        case KeyAction::NewGame:
            NewGameCommand();
            break;
        case KeyAction::ArmCodeDisplay:
            m_codeDisplayArmed = true;
            break;
        case KeyAction::ToggleCodeDisplay:
            if (!LPodpowiedz->isHidden()) {
                LPodpowiedz->hide();
                m_codeDisplayArmed = false;
            } else {
                LPodpowiedz->setText(QString::fromStdString(HiddenRowText(m_state)));
                LPodpowiedz->show();
            }
            break;
        case KeyAction::Hint:
            hint();
            break;
        case KeyAction::ShowStatistics:
            StatisticsCommand();
            break;
        case KeyAction::ToggleNumbersMode:
            toggleNumbersMode();
            break;
        case KeyAction::PlaceColour: {
            // The main row and the keypad alike.
            const int colour = event.key() - Qt::Key_0;
            if (colour <= m_state.settings.colourCount) {
                changeRow([this, colour] { PlaceColourNumber(m_state, *this, colour); });
            }
            break;
        }
        case KeyAction::CursorLeft:
            MoveCursorTo(m_state, *this, field - 1);
            break;
        case KeyAction::CursorRight:
            MoveCursorTo(m_state, *this, field + 1);
            break;
        case KeyAction::CursorHome:
            MoveCursorTo(m_state, *this, 1);
            break;
        case KeyAction::CursorEnd:
            MoveCursorTo(m_state, *this, m_state.settings.fieldCount);
            break;
        case KeyAction::ClearField:
            changeRow([this] { ClearCurrentField(m_state, *this); });
            break;
        case KeyAction::ClearPreviousField:
            changeRow([this] { ClearPreviousField(m_state, *this); });
            break;
        case KeyAction::CheckRow:
            // A held key would close the notice it opened and open it again, over and over.
            if (!event.isAutoRepeat()) {
                checkRowCommand();
            }
            break;
        case KeyAction::Undo:
            undoCommand();
            break;
        case KeyAction::Redo:
            redoCommand();
            break;
        case KeyAction::RepeatRow:
            repeatRowCommand();
            break;
        case KeyAction::WhatIsPossible:
            // Held, it would close the notice it opened and open it again.
            if (!event.isAutoRepeat()) {
                whatIsPossibleCommand();
            }
            break;
        case KeyAction::ToggleSound:
            if (!event.isAutoRepeat()) {
                toggleSoundCommand();
            }
            break;
        case KeyAction::OpenGameMenu:
            openMenuByKeyboard(GameMenu);
            break;
        case KeyAction::OpenHelpMenu:
            openMenuByKeyboard(HelpMenu);
            break;
        case KeyAction::OpenOptionsMenu:
            openMenuByKeyboard(OptionsMenu);
            break;
        case KeyAction::Settings:
            LMenuUstawieniaClick();
            break;
        case KeyAction::SaveGame:
            menu::CloseDropDown();
            SaveGameCommand();
            break;
        case KeyAction::ContinueGame:
            menu::CloseDropDown();
            ContinueGameCommand();
            break;
        case KeyAction::Close:
            menu::CloseDropDown();
            CloseWithConfirmation();
            break;
    }
}

// ---- the row being filled: undo, redo, repeat; what is possible; sound ----

void TFGlowny::undoCommand() {
    UndoRowChange(m_state, *this, m_rowHistory);
    rowChanged();
}

void TFGlowny::redoCommand() {
    RedoRowChange(m_state, *this, m_rowHistory);
    rowChanged();
}

void TFGlowny::repeatRowCommand() {
    changeRow([this] { RepeatPreviousRow(m_state, *this); });
}

void TFGlowny::whatIsPossibleCommand() {
    ShowWhatIsPossible(m_state, *this);
}

bool TFGlowny::soundOn() const {
    return m_soundOn;
}

void TFGlowny::toggleSoundCommand() {
    m_soundOn = !m_soundOn;
    // A choice that cannot be stored still holds for this run.
    StoreSoundOn(m_soundOn, m_services.folders);
}

// ---- numbers on the pegs ----

void TFGlowny::toggleNumbersMode() {
    m_numbersMode = !m_numbersMode;
    // A choice that cannot be stored still holds for this run.
    StoreNumbersMode(m_numbersMode, m_services.folders);
    applyNumbersMode();
}

void TFGlowny::applyNumbersMode() {
    m_pegStrip = grafika::LoadPegStrip(m_numbersMode, m_pictureScale);
    if (!ImKulki->picture().isNull()) {
        ImKulki->setPicture(
            grafika::LoadPaletteImage(m_state.settings.colourCount, m_numbersMode, m_pictureScale));
    }
    if (!ImKolory->picture().isNull()) {
        // The board keeps no scene: every peg it shows stands in the game's rows (an emptied
        // field holds no colour and shows none), plus the hidden row after a loss. Only the
        // 28-pixel peg places are painted over, so highlights and markers stay as they are.
        for (int row = 1; row <= m_state.rowCount(); ++row) {
            DrawRowPegs(row);
        }
        if (m_hiddenRowRevealed) {
            RevealHiddenRow();
        }
    }
    RepaintNow();
}

// ---- GameEffects ----

void TFGlowny::boardChanged(const QRect& area) {
    if (!area.isEmpty()) {
        ImKolory->update(area);
    }
    AnnounceBoardChanges(*ImKolory);
}

void TFGlowny::drawOnBoard(BoardOperation operation) {
    boardChanged(operation(ImKolory->picture(), m_pegStrip));
    m_boardDrawing.push_back(std::move(operation));
}

void TFGlowny::screenRatioChanged() {
    const int scale = PictureScaleFor(devicePixelRatioF());
    if (scale == m_pictureScale) {
        return;
    }
    m_pictureScale = scale;
    if (!m_pegStrip.isNull()) {
        m_pegStrip = grafika::LoadPegStrip(m_numbersMode, scale);
    }
    if (!ImKulki->picture().isNull()) {
        ImKulki->setPicture(
            grafika::LoadPaletteImage(m_state.settings.colourCount, m_numbersMode, scale));
    }
    if (!ImKolory->picture().isNull()) {
        // The board keeps no scene; the operations since its picture was loaded draw it again.
        QImage board = grafika::LoadBoardImage(m_boardFieldCount, scale);
        for (const BoardOperation& operation : m_boardDrawing) {
            operation(board, m_pegStrip);
        }
        ImKolory->setPicture(std::move(board));
    }
    update();
}

void TFGlowny::LoadGameImages() {
    QImage board;
    QImage palette;
    grafika::LoadGameImages(m_state.settings, board, palette, m_numbersMode, m_pictureScale);
    m_boardFieldCount = m_state.settings.fieldCount;
    m_boardDrawing.clear();
    m_hiddenRowRevealed = false;
    // Every game that starts, is continued or is restored loads its pictures first: the steps
    // of the row before go with the old board.
    m_rowHistory.clear();
    ImKolory->setPicture(std::move(board));
    ImKulki->setPicture(std::move(palette));
}

// Each operation binds its arguments as they are now: drawn again, it paints the same thing.
void TFGlowny::DrawEmptyFields(int row, BoardSide side) {
    drawOnBoard(
        [fieldCount = m_state.settings.fieldCount, row, side](QImage& board, const QImage&) {
            return grafika::DrawEmptyFields(board, fieldCount, row, side);
        });
}

void TFGlowny::DrawField(int field, int row) {
    drawOnBoard(
        [fieldCount = m_state.settings.fieldCount, field, row](QImage& board, const QImage&) {
            return grafika::DrawField(board, fieldCount, field, row);
        });
}

void TFGlowny::DrawCursorField(int field, int row) {
    drawOnBoard(
        [fieldCount = m_state.settings.fieldCount, field, row](QImage& board, const QImage&) {
            return grafika::DrawCursorField(board, fieldCount, field, row);
        });
}

void TFGlowny::DrawPeg(int colour, int field, int row) {
    drawOnBoard([fieldCount = m_state.settings.fieldCount, colour, field, row](
                    QImage& board, const QImage& pegStrip) {
        return grafika::DrawPeg(board, pegStrip, fieldCount, colour, field, row);
    });
}

void TFGlowny::DrawRowPegs(int row) {
    drawOnBoard([state = m_state, row](QImage& board, const QImage& pegStrip) {
        return grafika::DrawRowPegs(board, pegStrip, state, row);
    });
}

void TFGlowny::DrawMarkers(int row, int exact, int colourOnly) {
    drawOnBoard([row, exact, colourOnly](QImage& board, const QImage& pegStrip) {
        return grafika::DrawMarkers(board, pegStrip, row, exact, colourOnly);
    });
}

void TFGlowny::RevealHiddenRow() {
    m_hiddenRowRevealed = true;
    drawOnBoard([state = m_state](QImage& board, const QImage& pegStrip) {
        return grafika::RevealHiddenRow(board, pegStrip, state);
    });
}

void TFGlowny::ShowMessageBox(MessageKind kind, MessageIcon icon, std::string_view text) {
    warning::ShowMessageBox(kind, icon,
                            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TFGlowny::RepaintNow() {
    ImKolory->repaint();
    ImKulki->repaint();
    ImButtony->repaint();
}

void TFGlowny::Pause(int ms) {
    if (m_services.pause) {
        m_services.pause(ms);
    } else {
        QThread::msleep(static_cast<unsigned long>(ms));
    }
}

void TFGlowny::PlaySound(std::string_view name) {
    // Switched off, the player is never even asked to open a device.
    if (m_soundOn) {
        m_services.sound.play(name);
    }
}

void TFGlowny::ShowWinScreen() {
    // The flow shows the end screens exactly when a game ends.
    gameEnded(GameWon);
    // The game has ended on the row just scored: its markers are now the last row's words.
    AnnounceBoardChanges(*ImKolory);
    // The win screen shows the row just found, with the pegs the board shows.
    WonGame won;
    for (int field = 1; field <= m_state.settings.fieldCount; ++field) {
        won.hiddenRow.push_back(m_state.hiddenRow[field].colour);
    }
    won.row = m_state.currentRow;
    won.pegStrip = m_pegStrip;
    gratulacje::ShowWinScreen(this, won);
}

void TFGlowny::ShowLossScreen() {
    gameEnded(GameLost);
    AnnounceBoardChanges(*ImKolory);
    kondolencje::ShowLossScreen(this);
}
