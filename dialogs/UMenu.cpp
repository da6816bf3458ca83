#include "dialogs/UMenu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <iterator>

#include "dialogs/SkinControls.h"

namespace {

TFMenu* g_menu = nullptr;

constexpr QSize MenuSize{133, 115};
constexpr QPoint GameMenuOffset{62, 79};
constexpr QPoint HelpMenuOffset{232, 79};

const QString Separator = QString(20, u'_');
constexpr int MinFontStretch = 75;  // percent; narrower would be hard to read

struct MenuItemLayout {
    const char* name;
    QRect geometry;
    QString caption;
};

// Game menu, then help menu, in the order of the panels' controls.
const MenuItemLayout GameItems[] = {
    {"LNowaGra", {16, 11, 105, 13}, QStringLiteral("Nowa gra") + QString(14, u' ') + "F2"},
    {"LKontynuacja", {16, 28, 103, 13}, QStringLiteral("Kontynuacja gry ...")},
    {"LKreska4", {16, 38, 100, 16}, Separator},
    {"LZapisGry", {16, 59, 102, 13}, QStringLiteral("Zapisz stan gry ...")},
    {"LKreska", {15, 70, 101, 13}, Separator},
    {"LZamknij", {16, 90, 104, 13}, QStringLiteral("Zamknij")},
};
const MenuItemLayout HelpItems[] = {
    {"LPomoc", {16, 12, 103, 13}, QStringLiteral("Pomoc") + QString(18, u' ') + "F1"},
    {"LKreska2", {16, 23, 99, 16}, Separator},
    {"LStrona", {16, 46, 103, 13}, QStringLiteral("Strona domowa")},
    {"LAbout", {16, 64, 102, 13}, QStringLiteral("O programie")},
};

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The captions line their hot keys up with blanks, and the separators span their labels, in
// the 11-pixel font they were measured in. A wider font standing in for it would cut them off,
// so the menu's font is narrowed just enough for every caption to fit its label.
QFont FittingFont(QFont font) {
    for (int stretch = 100; stretch >= MinFontStretch; --stretch) {
        font.setStretch(stretch);
        const QFontMetrics metrics(font);
        auto fits = [&metrics](const MenuItemLayout& item) {
            return metrics.horizontalAdvance(item.caption) <= item.geometry.width();
        };
        if (std::all_of(std::begin(GameItems), std::end(GameItems), fits) &&
            std::all_of(std::begin(HelpItems), std::end(HelpItems), fits)) {
            break;
        }
    }
    return font;
}

}  // namespace

TFMenu::TFMenu(MenuHost& host)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_host(host) {
    setObjectName("FMenu");
    setFixedSize(MenuSize);

    auto makePanel = [this](const char* name, const char* pictureName, SkinControl*& picture) {
        QWidget* panel = MakePanel(this, name, QRect(QPoint(0, 0), MenuSize));
        picture = new SkinControl(panel, pictureName, QRect(QPoint(0, 0), MenuSize));
        picture->setMouseTracking(true);
        connect(picture, &SkinControl::mouseMove, this,
                [this, panel] { hoverItem(panel, nullptr); });
        return panel;
    };
    auto makeItem = [this](QWidget* panel, const MenuItemLayout& item) {
        auto* label = new QLabel(item.caption, panel);
        label->setObjectName(item.name);
        label->setGeometry(item.geometry);
        label->setFocusPolicy(Qt::NoFocus);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(0);
        label->setIndent(0);
        SetTextColour(label, MenuNormalColour);
        if (!item.caption.startsWith(u'_')) {
            // Separators track nothing: moving over them changes no colour.
            label->setMouseTracking(true);
            label->installEventFilter(this);
        }
        return label;
    };

    PMenuGra = makePanel("PMenuGra", "ImmenuPlik", ImmenuPlik);
    LNowaGra = makeItem(PMenuGra, GameItems[0]);
    LKontynuacja = makeItem(PMenuGra, GameItems[1]);
    LKreska4 = makeItem(PMenuGra, GameItems[2]);
    LZapisGry = makeItem(PMenuGra, GameItems[3]);
    LKreska = makeItem(PMenuGra, GameItems[4]);
    LZamknij = makeItem(PMenuGra, GameItems[5]);

    PMenuPomoc = makePanel("PMenuPomoc", "ImMenuPomoc", ImMenuPomoc);
    LPomoc = makeItem(PMenuPomoc, HelpItems[0]);
    LKreska2 = makeItem(PMenuPomoc, HelpItems[1]);
    LStrona = makeItem(PMenuPomoc, HelpItems[2]);
    LAbout = makeItem(PMenuPomoc, HelpItems[3]);
    PMenuPomoc->hide();

    connect(ImmenuPlik, &SkinControl::clicked, this, &TFMenu::ImmenuPlikClick);
    connect(ImMenuPomoc, &SkinControl::clicked, this, &TFMenu::ImMenuPomocClick);
    g_menu = this;
}

TFMenu::~TFMenu() {
    if (g_menu == this) {
        g_menu = nullptr;
    }
}

void TFMenu::OpenDropDown(DropDownMenu which) {
    const QPoint hostPos = m_host.hostPosition();
    if (which == GameMenu) {
        prepareOnce();
        move(hostPos + GameMenuOffset);
        setFixedSize(MenuSize);
        PMenuPomoc->hide();
        PMenuGra->show();
        hoverItem(PMenuGra, nullptr);
    } else if (which == HelpMenu) {
        prepareOnce();
        PMenuPomoc->move(0, 0);
        move(hostPos + HelpMenuOffset);
        setFixedSize(MenuSize);
        PMenuPomoc->show();
        PMenuGra->hide();
        hoverItem(PMenuPomoc, nullptr);
    } else {
        return;
    }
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

bool TFMenu::eventFilter(QObject* watched, QEvent* event) {
    // Only the item labels are watched.
    auto* label = qobject_cast<QLabel*>(watched);
    if (label == nullptr) {
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        hoverItem(label->parentWidget(), label);
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A click: the left button released over the control it was pressed on.
        if (mouse->button() != Qt::LeftButton ||
            !label->rect().contains(mouse->position().toPoint())) {
            return true;
        }
        if (label == LNowaGra) {
            LNowaGraClick();
        } else if (label == LKontynuacja) {
            LKontynuacjaClick();
        } else if (label == LZapisGry) {
            LZapisGryClick();
        } else if (label == LZamknij) {
            LZamknijClick();
        } else if (label == LPomoc) {
            LPomocClick();
        } else if (label == LStrona) {
            LStronaClick();
        } else if (label == LAbout) {
            LAboutClick();
        }
        return true;
    }
    return false;
}

void TFMenu::keyPressEvent(QKeyEvent* event) {
    // F1 keeps the drop-down open; F2 closes it through the new-game command.
    if (event->key() == Qt::Key_F1) {
        m_host.OpenHelp();
    } else if (event->key() == Qt::Key_F2) {
        m_host.NewGameCommand();
    }
    event->accept();
}

TFMenu* FMenu() {
    return g_menu;
}

void OpenDropDown(DropDownMenu which) {
    if (g_menu != nullptr) {
        g_menu->OpenDropDown(which);
    }
}

void CloseDropDown() {
    if (g_menu != nullptr) {
        g_menu->CloseDropDown();
    }
}
