// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UMenu.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "dialogs/SkinControls.h"

namespace menu {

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

constexpr QSize MenuSize{133, 115};
constexpr QPoint GameMenuOffset{62, 79};
constexpr QPoint HelpMenuOffset{232, 79};

const QString Separator = QString(20, u'_');
constexpr int MinFontStretch = 75;  // percent; narrower would be hard to read

// Control geometry, in the order of the panels' controls: the game menu, then the help menu.
constexpr QRect PanelRect{QPoint(0, 0), MenuSize};  // PMenuGra, ImmenuPlik, PMenuPomoc, ImMenuPomoc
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

const QString LNowaGraCaption = QStringLiteral("Nowa gra") + QString(14, u' ') + "F2";
const QString LKontynuacjaCaption = QStringLiteral("Kontynuacja gry ...");
const QString LZapisGryCaption = QStringLiteral("Zapisz stan gry ...");
const QString LZamknijCaption = QStringLiteral("Zamknij");
const QString LPomocCaption = QStringLiteral("Pomoc") + QString(18, u' ') + "F1";
const QString LStronaCaption = QStringLiteral("Strona domowa");
const QString LAboutCaption = QStringLiteral("O programie");

// The captions line their hot keys up with blanks, and the separators span their labels, in
// the 11-pixel font they were measured in. A wider font standing in for it would cut them off,
// so the menu's font is narrowed just enough for every caption to fit its label.
QFont FittingFont(QFont font) {
    const std::pair<const QString&, QRect> captions[] = {
        {LNowaGraCaption, LNowaGraRect}, {LKontynuacjaCaption, LKontynuacjaRect},
        {Separator, LKreska4Rect},       {LZapisGryCaption, LZapisGryRect},
        {Separator, LKreskaRect},        {LZamknijCaption, LZamknijRect},
        {LPomocCaption, LPomocRect},     {Separator, LKreska2Rect},
        {LStronaCaption, LStronaRect},   {LAboutCaption, LAboutRect},
    };
    for (int stretch = 100; stretch >= MinFontStretch; --stretch) {
        font.setStretch(stretch);
        const QFontMetrics metrics(font);
        auto fits = [&metrics](const auto& caption) {
            return metrics.horizontalAdvance(caption.first) <= caption.second.width();
        };
        if (std::all_of(std::begin(captions), std::end(captions), fits)) {
            break;
        }
    }
    return font;
}

}  // namespace

TFMenu::TFMenu(MenuHost& host)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_host(host) {
    setObjectName(QStringLiteral("FMenu"));
    setFixedSize(MenuSize);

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
    PMenuPomoc->hide();
    for (QLabel* caption :
         std::initializer_list<QLabel*>{LNowaGra, LKontynuacja, LKreska4, LZapisGry, LKreska,
                                        LZamknij, LPomoc, LKreska2, LStrona, LAbout}) {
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

QWidget* TFMenu::makeMenuPanel(const char* name, const char* pictureName, SkinControl*& picture) {
    QWidget* panel = MakePanel(this, name, PanelRect);
    picture = new SkinControl(panel, pictureName, PanelRect);
    picture->setMouseTracking(true);
    return panel;
}

void TFMenu::OpenDropDown(DropDownMenu which) {
    if (which != GameMenu && which != HelpMenu) {
        return;
    }
    // One window for both menus: the panel of the one asked for shows, the other hides.
    const bool game = which == GameMenu;
    QWidget* panel = game ? PMenuGra : PMenuPomoc;
    QWidget* other = game ? PMenuPomoc : PMenuGra;
    prepareOnce();
    panel->move(0, 0);
    move(m_host.hostPosition() + (game ? GameMenuOffset : HelpMenuOffset));
    setFixedSize(MenuSize);
    other->hide();
    panel->show();
    hoverItem(panel, nullptr);
    show();
    activateWindow();
}

void TFMenu::prepareOnce() {
    // Deferred from start-up: the pictures and the font (measuring it starts the font system,
    // which the first screen does not need).
    if (m_prepared) {
        return;
    }
    m_prepared = true;
    LoadJpegIntoImage("menuplik", *ImmenuPlik);
    LoadJpegIntoImage("menupomoc", *ImMenuPomoc);
    QFont menuFont("MS Sans Serif");
    menuFont.setPixelSize(11);
    setFont(FittingFont(menuFont));
}

void TFMenu::CloseDropDown() {
    if (isVisible()) {
        hide();
    }
}

void TFMenu::closeBeforeCommand() {
    hide();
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

void TFMenu::LAboutClick() {
    closeBeforeCommand();
    // The board would show through around the about screen; it is hidden while it is up.
    if (m_host.gameInProgress()) {
        m_host.HidePlayPanels();
    }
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
    } else {
        recolour(helpItems);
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
void TFMenu::ImmenuPlikMouseMove() {
    hoverItem(PMenuGra, nullptr);
}
void TFMenu::ImMenuPomocMouseMove() {
    hoverItem(PMenuPomoc, nullptr);
}

void TFMenu::keyPressEvent(QKeyEvent* event) {
    event->accept();
    FormKeyDown(event->key());
}

void TFMenu::FormKeyDown(int key) {
    // F1 keeps the drop-down open; F2 closes it through the new-game command.
    if (key == Qt::Key_F1) {
        m_host.OpenHelp();
    } else if (key == Qt::Key_F2) {
        m_host.NewGameCommand();
    }
}
