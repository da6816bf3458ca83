// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UMenu.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "dialogs/SkinControls.h"

namespace menu {

// The drop-down that the free functions below forward to; while it is nullptr they do nothing.
TFMenu* FMenu = nullptr;

void OpenDropDown(DropDownMenu which) {
    if (FMenu != nullptr) {
        FMenu->OpenDropDown(which);
    }
}

void CloseDropDown() {
    if (FMenu != nullptr) {
        FMenu->CloseDropDown();
    }
}

}  // namespace menu

namespace {

// The size of the game and help panels and their pictures; OpenDropDown sets the window back to it
// after the wider options panel.
constexpr QSize MenuSize{133, 115};
// Added to the host's position to place each drop-down's top left corner under its word on the
// menu bar.
constexpr QPoint GameMenuOffset{62, 79};
constexpr QPoint HelpMenuOffset{232, 79};
// OPCJE: right of POMOC on the menu bar, its panel as wide as its longest item with its key.
constexpr QPoint OptionsMenuOffset{314, 79};
// Set on the options panel, its picture and the window only while that drop-down is open.
constexpr QSize OptionsMenuSize{190, 143};
// Option item i lies at y = 11 + 18 * i; the seventh (index 6, sound) spans y 119 to 132, inside
// the panel's 143 pixels.
constexpr int OptionTop = 11;
constexpr int OptionPitch = 18;
constexpr int OptionLeft = 16;
constexpr int OptionWidth = 160;
constexpr int OptionHeight = 13;
// The keyboard's mark lies this far around an item's label.
constexpr QMargins KeyboardMarkMargins{3, 1, 3, 1};

// Twenty underscores; FittingFont checks this against the 100, 101 and 99 pixel widths of the
// three separator labels.
const QString Separator = QString(20, u'_');
// If no stretch from 100 down fits every caption, the font is left at this last one tried.
constexpr int MinFontStretch = 75;  // percent; narrower would be hard to read

// Control geometry, in the order of the panels' controls: the game menu, then the help menu.
constexpr QRect PanelRect{QPoint(0, 0), MenuSize};  // PMenuGra, ImmenuPlik, PMenuPomoc, ImMenuPomoc
// Positions inside each panel, which sits at the window's top left; FittingFont also takes their
// widths as the room each caption has.
constexpr QRect LNowaGraRect{16, 11, 105, 13};
constexpr QRect LKontynuacjaRect{16, 28, 103, 13};
constexpr QRect LKreska4Rect{16, 38, 100, 16};
constexpr QRect LZapisGryRect{16, 59, 102, 13};
constexpr QRect LKreskaRect{15, 70, 101, 13};
constexpr QRect LZamknijRect{16, 90, 104, 13};
constexpr QRect LPomocRect{16, 12, 103, 13};
constexpr QRect LKreska2Rect{16, 23, 99, 16};
constexpr QRect LStronaRect{16, 46, 103, 13};
constexpr QRect LAboutRect{16, 64, 102, 13};

// The blanks push the hot key toward the right end of the 105-pixel label.
const QString LNowaGraCaption = QStringLiteral("Nowa gra") + QString(14, u' ') + "F2";
const QString LKontynuacjaCaption = QStringLiteral("Kontynuacja gry ...");
const QString LZapisGryCaption = QStringLiteral("Zapisz stan gry ...");
const QString LZamknijCaption = QStringLiteral("Zamknij");
const QString LPomocCaption = QStringLiteral("Pomoc") + QString(18, u' ') + "F1";
const QString LStronaCaption = QStringLiteral("Strona domowa");
const QString LAboutCaption = QStringLiteral("O programie");

// The options menu: each command with the key that also starts it, in the order of the menu.
struct OptionRow {
    // Object name of the item label; the key label gets the same name plus "Klawisz".
    const char* name;
    const char* caption;
    const char* key;
    // Passed to the host to test whether the item applies and to run it.
    MenuHost::Option option;
};
// The order here fixes each item's OptionRect index, its place in m_options and the order Up and
// Down walk through.
constexpr OptionRow OptionRows[] = {
    {"LOpcjaPodpowiedz", "Podpowiedź", "H", MenuHost::Option::Hint},
    {"LOpcjaPasuje", "Co jeszcze pasuje", "I", MenuHost::Option::WhatIsPossible},
    {"LOpcjaCofnij", "Cofnij", "Ctrl+Z", MenuHost::Option::Undo},
    {"LOpcjaPowtorz", "Powtórz poprzedni rząd", "R", MenuHost::Option::RepeatRow},
    {"LOpcjaLiczby", "Liczby na kulkach", "L", MenuHost::Option::NumbersMode},
    {"LOpcjaStatystyka", "Statystyka", "S", MenuHost::Option::Statistics},
    {"LOpcjaDzwiek", "Dźwięk", "D", MenuHost::Option::Sound},
};
// The sound item says which way it is set.
const QString SoundOnCaption = QStringLiteral("Dźwięk: włączony");
const QString SoundOffCaption = QStringLiteral("Dźwięk: wyłączony");

// Item and key share this rectangle, e.g. index 2 (Ctrl+Z) gives (16, 47, 160, 13).
QRect OptionRect(int index) {
    return {OptionLeft, OptionTop + OptionPitch * index, OptionWidth, OptionHeight};
}

// A thin frame in the skin's yellow around the item the keyboard has selected; the mouse goes
// through it to the item below.
class KeyboardMark final : public QWidget {
public:
    // Without focus the mark cannot take keys from the menu window; hidden until showKeyboardMark
    // places it.
    explicit KeyboardMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("KeyboardMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(MenuKeyboardColour);
        // Shrunk by one pixel so the right and bottom lines fall inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The captions line their hot keys up with blanks, and the separators span their labels, in
// the 11-pixel font they were measured in. A wider font standing in for it would cut them off,
// so the menu's font is narrowed just enough for every caption to fit its label.
QFont FittingFont(QFont font) {
    // Each caption paired with the label it must fit; the option captions are not checked.
    const std::pair<const QString&, QRect> captions[] = {
        {LNowaGraCaption, LNowaGraRect}, {LKontynuacjaCaption, LKontynuacjaRect},
        {Separator, LKreska4Rect},       {LZapisGryCaption, LZapisGryRect},
        {Separator, LKreskaRect},        {LZamknijCaption, LZamknijRect},
        {LPomocCaption, LPomocRect},     {Separator, LKreska2Rect},
        {LStronaCaption, LStronaRect},   {LAboutCaption, LAboutRect},
    };
    // Narrows one percent at a time and keeps the first stretch at which every caption fits.
    for (int stretch = 100; stretch >= MinFontStretch; --stretch) {
        font.setStretch(stretch);
        const QFontMetrics metrics(font);
        auto fits = [&metrics](const auto& caption) {
            // A caption fits when its advance is no wider than its label.
            return metrics.horizontalAdvance(caption.first) <= caption.second.width();
        };
        if (std::all_of(std::begin(captions), std::end(captions), fits)) {
            break;
        }
    }
    return font;
}

}  // namespace

// A parentless tool window, kept on top of the host; the panels' pictures and font are only loaded
// by prepareOnce on the first open.
TFMenu::TFMenu(MenuHost& host)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_host(host) {
    setObjectName(QStringLiteral("FMenu"));
    setFixedSize(MenuSize);

    // Each panel fills the window from (0, 0), so only the open one may be shown.
    PMenuGra = makeMenuPanel("PMenuGra", "ImmenuPlik", ImmenuPlik);
    LNowaGra = new SkinLabel(PMenuGra, "LNowaGra", LNowaGraRect, LNowaGraCaption);
    LKontynuacja = new SkinLabel(PMenuGra, "LKontynuacja", LKontynuacjaRect, LKontynuacjaCaption);
    // Separators take no part in the mouse: moving over them changes no colour.
    LKreska4 = MakeCaption(PMenuGra, "LKreska4", LKreska4Rect, Separator);
    LZapisGry = new SkinLabel(PMenuGra, "LZapisGry", LZapisGryRect, LZapisGryCaption);
    LKreska = MakeCaption(PMenuGra, "LKreska", LKreskaRect, Separator);
    LZamknij = new SkinLabel(PMenuGra, "LZamknij", LZamknijRect, LZamknijCaption);

    PMenuPomoc = makeMenuPanel("PMenuPomoc", "ImMenuPomoc", ImMenuPomoc);
    LPomoc = new SkinLabel(PMenuPomoc, "LPomoc", LPomocRect, LPomocCaption);
    LKreska2 = MakeCaption(PMenuPomoc, "LKreska2", LKreska2Rect, Separator);
    LStrona = new SkinLabel(PMenuPomoc, "LStrona", LStronaRect, LStronaCaption);
    LAbout = new SkinLabel(PMenuPomoc, "LAbout", LAboutRect, LAboutCaption);
    // The game panel stays shown; OpenDropDown picks the visible panel each time.
    PMenuPomoc->hide();

    PMenuOpcje = makeMenuPanel("PMenuOpcje", "ImMenuOpcje", ImMenuOpcje);
    // makeMenuPanel gave both the standard MenuSize; the options panel and its picture are widened
    // here.
    PMenuOpcje->resize(OptionsMenuSize);
    ImMenuOpcje->resize(OptionsMenuSize);
    // The key label is made before its item, so the item lies above it in the stacking order and
    // gets the clicks.
    for (int i = 0; i < static_cast<int>(std::size(OptionRows)); ++i) {
        const OptionRow& row = OptionRows[i];
        // The key at the right end of the item's line, under the item, which takes the mouse.
        QLabel* key = MakeCaption(PMenuOpcje, "", OptionRect(i), QString::fromUtf8(row.key));
        key->setObjectName(QString::fromLatin1(row.name) + QStringLiteral("Klawisz"));
        key->setAlignment(Qt::AlignRight | Qt::AlignTop);
        key->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* item =
            new SkinLabel(PMenuOpcje, row.name, OptionRect(i), QString::fromUtf8(row.caption));
        // m_options keeps the rows in OptionRows order, which openItems and refreshOptions rely
        // on.
        m_options.push_back({item, key, row.option});
        connect(item, &SkinLabel::clicked, this,
                [this, option = row.option] { optionClick(option); });
        connect(item, &SkinLabel::mouseMove, this, [this, item] { hoverItem(PMenuOpcje, item); });
    }
    PMenuOpcje->hide();
    // A click on the panel's background, away from any item, closes the drop-down.
    connect(ImMenuOpcje, &SkinControl::clicked, this, &TFMenu::ImMenuOpcjeClick);
    connect(ImMenuOpcje, &SkinControl::mouseMove, this, &TFMenu::ImMenuOpcjeMouseMove);

    // A child of the window, not of a panel, so showKeyboardMark maps the item's position into
    // window coordinates.
    m_keyboardMark = new KeyboardMark(this);
    for (QLabel* caption :
         std::initializer_list<QLabel*>{LNowaGra, LKontynuacja, LKreska4, LZapisGry, LKreska,
                                        LZamknij, LPomoc, LKreska2, LStrona, LAbout}) {
        // Option items get their colours from refreshOptions each time their drop-down opens.
        SetTextColour(caption, MenuNormalColour);
    }

    connect(ImmenuPlik, &SkinControl::clicked, this, &TFMenu::ImmenuPlikClick);
    connect(ImmenuPlik, &SkinControl::mouseMove, this, &TFMenu::ImmenuPlikMouseMove);
    connect(ImMenuPomoc, &SkinControl::clicked, this, &TFMenu::ImMenuPomocClick);
    connect(ImMenuPomoc, &SkinControl::mouseMove, this, &TFMenu::ImMenuPomocMouseMove);
    connect(LNowaGra, &SkinLabel::clicked, this, &TFMenu::LNowaGraClick);
    connect(LNowaGra, &SkinLabel::mouseMove, this, &TFMenu::LNowaGraMouseMove);
    connect(LKontynuacja, &SkinLabel::clicked, this, &TFMenu::LKontynuacjaClick);
    connect(LKontynuacja, &SkinLabel::mouseMove, this, &TFMenu::LKontynuacjaMouseMove);
    connect(LZapisGry, &SkinLabel::clicked, this, &TFMenu::LZapisGryClick);
    connect(LZapisGry, &SkinLabel::mouseMove, this, &TFMenu::LZapisGryMouseMove);
    connect(LZamknij, &SkinLabel::clicked, this, &TFMenu::LZamknijClick);
    connect(LZamknij, &SkinLabel::mouseMove, this, &TFMenu::LZamknijMouseMove);
    connect(LPomoc, &SkinLabel::clicked, this, &TFMenu::LPomocClick);
    connect(LPomoc, &SkinLabel::mouseMove, this, &TFMenu::LPomocMouseMove);
    connect(LStrona, &SkinLabel::clicked, this, &TFMenu::LStronaClick);
    connect(LStrona, &SkinLabel::mouseMove, this, &TFMenu::LStronaMouseMove);
    connect(LAbout, &SkinLabel::clicked, this, &TFMenu::LAboutClick);
    connect(LAbout, &SkinLabel::mouseMove, this, &TFMenu::LAboutMouseMove);
}

// Mouse tracking lets moves over the background arrive with no button held, so the MouseMove slots
// can clear the hover colour.
QWidget* TFMenu::makeMenuPanel(const char* name, const char* pictureName, SkinControl*& picture) {
    QWidget* panel = MakePanel(this, name, PanelRect);
    picture = new SkinControl(panel, pictureName, PanelRect);
    picture->setMouseTracking(true);
    return panel;
}

// An unknown value returns before any state changes; for the three known ones the panel is chosen,
// hover is cleared, then the keyboard selection is reset and the window shown.
void TFMenu::OpenDropDown(DropDownMenu which) {
    const QPoint hostPos = m_host.hostPosition();
    if (which == GameMenu) {
        prepareOnce();
        move(hostPos + GameMenuOffset);
        setFixedSize(MenuSize);
        PMenuPomoc->hide();
        PMenuOpcje->hide();
        PMenuGra->show();
        hoverItem(PMenuGra, nullptr);
    } else if (which == HelpMenu) {
        prepareOnce();
        PMenuPomoc->move(0, 0);
        move(hostPos + HelpMenuOffset);
        setFixedSize(MenuSize);
        PMenuPomoc->show();
        PMenuGra->hide();
        PMenuOpcje->hide();
        hoverItem(PMenuPomoc, nullptr);
    } else if (which == OptionsMenu) {
        prepareOnce();
        move(hostPos + OptionsMenuOffset);
        setFixedSize(OptionsMenuSize);
        PMenuGra->hide();
        PMenuPomoc->hide();
        PMenuOpcje->show();
        // Brings the dimming and the sound caption up to date before the panel is seen.
        refreshOptions();
        hoverItem(PMenuOpcje, nullptr);
    } else {
        return;
    }
    m_open = which;
    m_keyboardIndex = -1;
    m_keyboardMark->hide();
    show();
    // Activation makes key presses reach FormKeyDown and makes CloseDropDown hand the focus back
    // to the host.
    activateWindow();
}

// Selects the first item: the reset index of -1 with a step of 1 gives index 0.
void TFMenu::openByKeyboard(DropDownMenu which) {
    OpenDropDown(which);
    // OpenDropDown leaves a hidden window hidden for an unknown menu, and then there is nothing to
    // select.
    if (!isHidden()) {
        moveKeyboardSelection(1);
    }
}

// 0 while hidden, whatever m_open last held.
int TFMenu::openMenu() const {
    return isHidden() ? 0 : m_open;
}

QLabel* TFMenu::keyboardItem() const {
    const std::vector<Item> items = openItems();
    if (isHidden() || m_keyboardIndex < 0 || m_keyboardIndex >= static_cast<int>(items.size())) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(m_keyboardIndex)].label;
}

// Separators are left out, so the keyboard never stops on them; option items carry no handler and
// are run through optionClick instead.
std::vector<TFMenu::Item> TFMenu::openItems() const {
    switch (m_open) {
        case GameMenu:
            return {{LNowaGra, &TFMenu::LNowaGraClick},
                    {LKontynuacja, &TFMenu::LKontynuacjaClick},
                    {LZapisGry, &TFMenu::LZapisGryClick},
                    {LZamknij, &TFMenu::LZamknijClick}};
        case HelpMenu:
            return {{LPomoc, &TFMenu::LPomocClick},
                    {LStrona, &TFMenu::LStronaClick},
                    {LAbout, &TFMenu::LAboutClick}};
        case OptionsMenu: {
            std::vector<Item> items;
            for (const OptionItem& option : m_options) {
                items.push_back({option.label, nullptr});
            }
            return items;
        }
    }
    return {};
}

void TFMenu::moveKeyboardSelection(int step) {
    const int count = static_cast<int>(openItems().size());
    if (count == 0) {
        return;
    }
    if (m_keyboardIndex < 0) {
        // Nothing selected yet: Down starts at the top, Up at the bottom.
        m_keyboardIndex = step > 0 ? 0 : count - 1;
    } else {
        // Wraps round both ends: with 4 items, index 0 and step -1 give ((-1 % 4) + 4) % 4 = 3.
        m_keyboardIndex = ((m_keyboardIndex + step) % count + count) % count;
    }
    showKeyboardMark();
}

void TFMenu::showKeyboardMark() {
    QLabel* item = keyboardItem();
    if (item == nullptr) {
        m_keyboardMark->hide();
        return;
    }
    // E.g. LNowaGra at (16, 11), 105 x 13, gives a mark at (13, 10), 111 x 15.
    m_keyboardMark->setGeometry(
        QRect(item->mapTo(this, QPoint(0, 0)), item->size()).marginsAdded(KeyboardMarkMargins));
    // Raised so the mark is drawn above the panels created before it.
    m_keyboardMark->raise();
    m_keyboardMark->show();
}

// Resets every option and its key to normal or dimmed; hoverItem then re-highlights one on top of
// this.
void TFMenu::refreshOptions() {
    for (const OptionItem& option : m_options) {
        const bool applies = m_host.optionApplies(option.option);
        SetTextColour(option.label, applies ? MenuNormalColour : MenuDimmedColour);
        SetTextColour(option.key, applies ? MenuNormalColour : MenuDimmedColour);
        if (option.option == MenuHost::Option::Sound) {
            option.label->setText(m_host.soundOn() ? SoundOnCaption : SoundOffCaption);
        }
    }
}

void TFMenu::optionClick(MenuHost::Option option) {
    // A dimmed item does nothing, and the drop-down stays.
    if (!m_host.optionApplies(option)) {
        return;
    }
    // The drop-down is closed and pending events handled before the option's command runs.
    closeBeforeCommand();
    m_host.runOption(option);
}

void TFMenu::ImMenuOpcjeClick() {
    CloseDropDown();
}

void TFMenu::ImMenuOpcjeMouseMove() {
    hoverItem(PMenuOpcje, nullptr);
}

// m_prepared is set first, so the pictures and font are loaded only once.
void TFMenu::prepareOnce() {
    // Deferred from start-up: the pictures and the font (measuring it starts the font system,
    // which the first screen does not need).
    if (m_prepared) {
        return;
    }
    m_prepared = true;
    LoadJpegIntoImage("menuplik", *ImmenuPlik);
    LoadJpegIntoImage("menupomoc", *ImMenuPomoc);
    LoadJpegIntoImage("menuopcje", *ImMenuOpcje);
    QFont menuFont("MS Sans Serif");
    // FittingFont may then narrow it to fit the captions.
    menuFont.setPixelSize(11);
    setFont(FittingFont(menuFont));
}

// Gives activation back to the host only when the menu held it, so closing an inactive menu does
// not take the focus.
void TFMenu::CloseDropDown() {
    if (isVisible()) {
        const bool hadKeyboard = isActiveWindow();
        hide();
        if (hadKeyboard) {
            m_host.activateHost();
        }
    }
}

void TFMenu::closeBeforeCommand() {
    CloseDropDown();
    // Lets the hide be handled before the command, which may open its own window.
    QCoreApplication::processEvents();
}

void TFMenu::LNowaGraClick() {
    // The command hides the drop-down and lets the main window repaint itself.
    m_host.NewGameCommand();
}

void TFMenu::LKontynuacjaClick() {
    closeBeforeCommand();
    m_host.ContinueGameCommand();
}

void TFMenu::LZapisGryClick() {
    closeBeforeCommand();
    m_host.SaveGameCommand();
}

void TFMenu::LZamknijClick() {
    closeBeforeCommand();
    m_host.CloseWithConfirmation();
}

void TFMenu::LPomocClick() {
    closeBeforeCommand();
    m_host.OpenHelp();
}

void TFMenu::LStronaClick() {
    closeBeforeCommand();
    m_host.OpenHomePage();
}

// gameInProgress is asked again after the about screen, which blocks until closed.
void TFMenu::LAboutClick() {
    closeBeforeCommand();
    // The board would show through around the about screen; it is hidden while it is up.
    if (m_host.gameInProgress()) {
        m_host.HidePlayPanels();
    }
    // Lets the hidden panels be repainted away before the modal screen opens.
    QCoreApplication::processEvents();
    m_host.ShowAboutScreen();
    if (m_host.gameInProgress()) {
        m_host.ShowPlayPanels();
    }
}

void TFMenu::ImmenuPlikClick() {
    CloseDropDown();
}

void TFMenu::ImMenuPomocClick() {
    CloseDropDown();
}

// A null item resets the panel's items to normal; separators are never in these lists and keep
// their colour.
void TFMenu::hoverItem(QWidget* panel, QLabel* item) {
    QLabel* const gameItems[] = {LNowaGra, LKontynuacja, LZapisGry, LZamknij};
    QLabel* const helpItems[] = {LPomoc, LStrona, LAbout};
    auto recolour = [item](auto& items) {
        for (QLabel* label : items) {
            SetTextColour(label, label == item ? MenuHoverColour : MenuNormalColour);
        }
    };
    if (panel == PMenuGra) {
        recolour(gameItems);
    } else if (panel == PMenuPomoc) {
        recolour(helpItems);
    } else {
        // A dimmed option keeps its colour under the mouse: it does nothing.
        refreshOptions();
        for (const OptionItem& option : m_options) {
            if (option.label == item && m_host.optionApplies(option.option)) {
                SetTextColour(option.label, MenuHoverColour);
            }
        }
    }
}

void TFMenu::LNowaGraMouseMove() {
    hoverItem(PMenuGra, LNowaGra);
}
void TFMenu::LKontynuacjaMouseMove() {
    hoverItem(PMenuGra, LKontynuacja);
}
void TFMenu::LZapisGryMouseMove() {
    hoverItem(PMenuGra, LZapisGry);
}
void TFMenu::LZamknijMouseMove() {
    hoverItem(PMenuGra, LZamknij);
}
void TFMenu::LPomocMouseMove() {
    hoverItem(PMenuPomoc, LPomoc);
}
void TFMenu::LStronaMouseMove() {
    hoverItem(PMenuPomoc, LStrona);
}
void TFMenu::LAboutMouseMove() {
    hoverItem(PMenuPomoc, LAbout);
}
// Moving over the background, off every item, clears the highlight.
void TFMenu::ImmenuPlikMouseMove() {
    hoverItem(PMenuGra, nullptr);
}
void TFMenu::ImMenuPomocMouseMove() {
    hoverItem(PMenuPomoc, nullptr);
}

// Accepted so the press goes no further than FormKeyDown.
void TFMenu::keyPressEvent(QKeyEvent* event) {
    event->accept();
    FormKeyDown(*event);
}

void TFMenu::FormKeyDown(const QKeyEvent& event) {
    const int key = event.key();
    const bool alt = (event.modifiers() & Qt::AltModifier) != 0;
    // F1 keeps the drop-down open; F2 closes it through the new-game command.
    if (key == Qt::Key_F1) {
        m_host.OpenHelp();
    } else if (key == Qt::Key_F2) {
        m_host.NewGameCommand();
    } else if (key == Qt::Key_Down || key == Qt::Key_Up) {
        moveKeyboardSelection(key == Qt::Key_Down ? 1 : -1);
    } else if (key == Qt::Key_Right || key == Qt::Key_Left) {
        // The drop-downs in the order of their words on the menu bar, round the ends.
        const int step = key == Qt::Key_Right ? 1 : -1;
        // Takes m_open as an offset from GameMenu modulo 3: from GameMenu with Left, ((0 - 1) % 3
        // + 3) % 3 = 2, the menu two after GameMenu.
        const int next = ((m_open - GameMenu + step) % 3 + 3) % 3 + GameMenu;
        openByKeyboard(static_cast<DropDownMenu>(next));
    } else if (key == Qt::Key_Escape || key == Qt::Key_F10) {
        CloseDropDown();
    } else if (alt && (key == Qt::Key_G || key == Qt::Key_P || key == Qt::Key_O)) {
        // Alt with G, P or O opens the game, help or options drop-down with its first item
        // selected.
        openByKeyboard(key == Qt::Key_G ? GameMenu : key == Qt::Key_P ? HelpMenu : OptionsMenu);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event.isAutoRepeat()) {
        QLabel* const selected = keyboardItem();
        // With nothing selected no item matches a null label, and nothing runs.
        for (const Item& item : openItems()) {
            if (item.label != selected) {
                continue;
            }
            if (item.run != nullptr) {
                (this->*item.run)();
            }
            for (const OptionItem& option : m_options) {
                if (option.label == selected) {
                    // Goes through optionClick, so a dimmed option does nothing and the drop-down
                    // stays open.
                    optionClick(option.option);
                }
            }
            break;
        }
    }
}
