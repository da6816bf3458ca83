#include "dialogs/UMenu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "dialogs/UWarning.h"

namespace {

TFMenu* g_menu = nullptr;

constexpr QSize MenuSize{133, 115};
constexpr QPoint GameMenuOffset{62, 79};
constexpr QPoint HelpMenuOffset{232, 79};

const QString Separator = QString(20, u'_');

struct LabelSpec {
    const char* name;
    QRect geometry;
    QString caption;
};

// Game menu, then help menu, in the order of the panels' controls.
const LabelSpec GameItems[] = {
    {"LNowaGra", {16, 11, 105, 13}, QStringLiteral("Nowa gra") + QString(14, u' ') + "F2"},
    {"LKontynuacja", {16, 28, 103, 13}, QStringLiteral("Kontynuacja gry ...")},
    {"LKreska4", {16, 38, 100, 16}, Separator},
    {"LZapisGry", {16, 59, 102, 13}, QStringLiteral("Zapisz stan gry ...")},
    {"LKreska", {15, 70, 101, 13}, Separator},
    {"LZamknij", {16, 90, 104, 13}, QStringLiteral("Zamknij")},
};
const LabelSpec HelpItems[] = {
    {"LPomoc", {16, 12, 103, 13}, QStringLiteral("Pomoc") + QString(18, u' ') + "F1"},
    {"LKreska2", {16, 23, 99, 16}, Separator},
    {"LStrona", {16, 46, 103, 13}, QStringLiteral("Strona domowa")},
    {"LAbout", {16, 64, 102, 13}, QStringLiteral("O programie")},
};

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

TFMenu::TFMenu(MenuHost& host)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_host(host) {
    setObjectName("FMenu");
    setFixedSize(MenuSize);

    QFont menuFont("MS Sans Serif");
    menuFont.setPixelSize(11);
    setFont(menuFont);

    auto makePanel = [this](const char* name, const char* pictureName, const char* resource,
                            QLabel*& picture) {
        auto* panel = new QWidget(this);
        panel->setObjectName(name);
        panel->setGeometry(QRect(QPoint(0, 0), MenuSize));
        picture = new QLabel(panel);
        picture->setObjectName(pictureName);
        picture->setGeometry(QRect(QPoint(0, 0), MenuSize));
        picture->setPixmap(DialogPicture(resource));
        picture->setMouseTracking(true);
        picture->setCursor(Qt::ArrowCursor);
        picture->installEventFilter(this);
        return panel;
    };
    auto makeItem = [this](QWidget* panel, const LabelSpec& spec) {
        auto* label = new QLabel(spec.caption, panel);
        label->setObjectName(spec.name);
        label->setGeometry(spec.geometry);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(0);
        label->setIndent(0);
        setTextColour(label, MenuNormalColour);
        if (!spec.caption.startsWith(u'_')) {
            // Separators track nothing: moving over them changes no colour.
            label->setMouseTracking(true);
            label->installEventFilter(this);
        }
        return label;
    };

    PMenuGra = makePanel("PMenuGra", "ImmenuPlik", "menuplik", ImmenuPlik);
    LNowaGra = makeItem(PMenuGra, GameItems[0]);
    LKontynuacja = makeItem(PMenuGra, GameItems[1]);
    LKreska4 = makeItem(PMenuGra, GameItems[2]);
    LZapisGry = makeItem(PMenuGra, GameItems[3]);
    LKreska = makeItem(PMenuGra, GameItems[4]);
    LZamknij = makeItem(PMenuGra, GameItems[5]);

    PMenuPomoc = makePanel("PMenuPomoc", "ImMenuPomoc", "menupomoc", ImMenuPomoc);
    LPomoc = makeItem(PMenuPomoc, HelpItems[0]);
    LKreska2 = makeItem(PMenuPomoc, HelpItems[1]);
    LStrona = makeItem(PMenuPomoc, HelpItems[2]);
    LAbout = makeItem(PMenuPomoc, HelpItems[3]);
    PMenuPomoc->hide();

    g_menu = this;
}

TFMenu::~TFMenu() {
    if (g_menu == this) {
        g_menu = nullptr;
    }
}

void TFMenu::OpenDropDown(int which) {
    const QPoint hostPos = m_host.hostPosition();
    if (which == GameMenu) {
        move(hostPos + GameMenuOffset);
        setFixedSize(MenuSize);
        PMenuPomoc->hide();
        PMenuGra->show();
        hoverItem(PMenuGra, nullptr);
    } else if (which == HelpMenu) {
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
            setTextColour(label, label == item ? MenuHoverColour : MenuNormalColour);
        }
    };
    if (panel == PMenuGra) {
        recolour(gameItems);
    } else {
        recolour(helpItems);
    }
}

bool TFMenu::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        auto* label = qobject_cast<QLabel*>(widget);
        const bool isPicture = (widget == ImmenuPlik || widget == ImMenuPomoc);
        hoverItem(widget->parentWidget(), isPicture ? nullptr : label);
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A click: the left button released over the control it was pressed on.
        if (mouse->button() != Qt::LeftButton ||
            !widget->rect().contains(mouse->position().toPoint())) {
            return true;
        }
        if (widget == LNowaGra) {
            LNowaGraClick();
        } else if (widget == LKontynuacja) {
            LKontynuacjaClick();
        } else if (widget == LZapisGry) {
            LZapisGryClick();
        } else if (widget == LZamknij) {
            LZamknijClick();
        } else if (widget == LPomoc) {
            LPomocClick();
        } else if (widget == LStrona) {
            LStronaClick();
        } else if (widget == LAbout) {
            LAboutClick();
        } else if (widget == ImmenuPlik) {
            ImmenuPlikClick();
        } else if (widget == ImMenuPomoc) {
            ImMenuPomocClick();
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

void OpenDropDown(int which) {
    if (g_menu != nullptr) {
        g_menu->OpenDropDown(which);
    }
}

void CloseDropDown() {
    if (g_menu != nullptr) {
        g_menu->CloseDropDown();
    }
}
