// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SkinAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <iterator>

#include "dialogs/SkinControls.h"

namespace {

// What a screen reader hears for a window or a control: the control's object name, the window
// it lives in (empty: any window, or the window itself), its role and its words. The words are
// those painted in the pictures.
struct Spoken {
    const char* window;
    const char* control;
    QAccessible::Role role;
    const char* words;
};

constexpr Spoken SpokenControls[] = {
    // The windows, named by the title painted in their title strips.
    {"", "FGlowny", QAccessible::Window, "Glowolamacz 2.0"},
    {"", "FWarning", QAccessible::Dialog, "Glowolamacz 2.0"},
    {"", "FUstawienia", QAccessible::Dialog, "USTAWIENIA"},
    {"", "FGratulacje", QAccessible::Dialog, "KONIEC GRY"},
    {"", "FKondolencje", QAccessible::Dialog, "KONIEC GRY"},
    {"", "FAbout", QAccessible::Dialog, "O PROGRAMIE"},
    {"", "FStatystyka", QAccessible::Dialog, "STATYSTYKA"},
    // The drop-down takes the name of the menu it shows (its visible panel).
    {"FMenu", "PMenuGra", QAccessible::PopupMenu, "GRA"},
    {"FMenu", "PMenuPomoc", QAccessible::PopupMenu, "POMOC"},
    {"FMenu", "PMenuOpcje", QAccessible::PopupMenu, "OPCJE"},
    // The X of every title strip and screen.
    {"", "LClose", QAccessible::Button, "Zamknij"},
    // The main window.
    {"FGlowny", "LMinimize", QAccessible::Button, "Minimalizuj"},
    {"FGlowny", "LMenuGra", QAccessible::Button, "GRA"},
    {"FGlowny", "LMenuUstawienia", QAccessible::Button, "USTAWIENIA"},
    {"FGlowny", "LMenuPomoc", QAccessible::Button, "POMOC"},
    {"FGlowny", "LMenuOpcje", QAccessible::Button, "OPCJE"},
    {"FGlowny", "LSprawdzBut", QAccessible::Button, "SPRAWDŹ"},
    // The message box.
    {"FWarning", "ImButTak", QAccessible::Button, "Tak"},
    {"FWarning", "ImButNie", QAccessible::Button, "Nie"},
    {"FWarning", "ImButAnuluj", QAccessible::Button, "Anuluj"},
    {"FWarning", "ImButZamknij", QAccessible::Button, "Zamknij"},
    // The settings dialog: its buttons, and its lists named by the captions beside them.
    {"FUstawienia", "LWprowadz", QAccessible::Button, "WPROWADŹ"},
    {"FUstawienia", "LAnuluj", QAccessible::Button, "ANULUJ"},
    {"FUstawienia", "CIloscPol", QAccessible::ComboBox, "Ilość pól"},
    {"FUstawienia", "CIloscKolorow", QAccessible::ComboBox, "Ilość kolorów"},
    {"FUstawienia", "CPowtarza", QAccessible::ComboBox, "Kolory mogą się powtarzać"},
    // The statistics window: its button, and its picture, whose counts come as its description.
    {"FStatystyka", "LWyzeruj", QAccessible::Button, "WYZERUJ"},
    {"FStatystyka", "ImStatystyka", QAccessible::StaticText, "Statystyka"},
    // The screens' pictures, read as their painted words.
    {"FGratulacje", "ImAbout", QAccessible::StaticText,
     "GRATULACJE. Ukryty układ odgadnięty! Brawo, świetna gra."},
    // The row found and where: words that change with the game, set by the window as the
    // picture's description (no words here).
    {"FGratulacje", "ImOdgadniete", QAccessible::StaticText, ""},
    {"FKondolencje", "ImAbout", QAccessible::StaticText,
     "NIESTETY - PRZEGRAŁEŚ. Tym razem się nie udało. Spróbuj ponownie."},
    {"FAbout", "ImAbout", QAccessible::StaticText,
     "Glowolamacz 2.0. Gra logiczna: odgadnij ukryty układ kolorów. Tervik, Gdańsk 2026."},
};

const Spoken* FindSpoken(const QWidget* widget) {
    const QString name = widget->objectName();
    const QString window = widget->isWindow() ? QString() : widget->window()->objectName();
    const auto* found =
        std::find_if(std::begin(SpokenControls), std::end(SpokenControls), [&](const Spoken& s) {
            return name == QLatin1String(s.control) &&
                   (*s.window == '\0' || window == QLatin1String(s.window));
        });
    return found == std::end(SpokenControls) ? nullptr : found;
}

// A control with fixed words and role; a push button or menu item presses like a click.
class SkinAccessible : public QAccessibleWidget {
public:
    SkinAccessible(QWidget* widget, QAccessible::Role role, QString words)
        : QAccessibleWidget(widget, role), m_words(std::move(words)) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return m_words.isEmpty() ? widget()->accessibleDescription() : m_words;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        if (!pressable()) {
            return QAccessibleWidget::actionNames();
        }
        return {QAccessibleActionInterface::pressAction()};
    }

    void doAction(const QString& actionName) override {
        if (!pressable() || actionName != QAccessibleActionInterface::pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Queued, as a real click arrives: an action that opens a modal window answers the
        // screen reader at once instead of when that window closes.
        QMetaObject::invokeMethod(widget(), "clicked", Qt::QueuedConnection);
    }

private:
    bool pressable() const {
        return role() == QAccessible::Button || role() == QAccessible::MenuItem;
    }

    QString m_words;
};

// A drop-down entry: its caption (it may change, "Dźwięk: włączony") without the blanks that line
// up its key, and the key when that is a caption of its own beside it ("<entry>Klawisz").
class MenuItemAccessible : public SkinAccessible {
public:
    explicit MenuItemAccessible(QWidget* entry)
        : SkinAccessible(entry, QAccessible::MenuItem, {}) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return SkinAccessible::text(t);
        }
        QString words = static_cast<const QLabel*>(widget())->text().simplified();
        const QWidget* panel = widget()->parentWidget();
        const auto* key = panel != nullptr ? panel->findChild<QLabel*>(
                                                 widget()->objectName() + QStringLiteral("Klawisz"),
                                                 Qt::FindDirectChildrenOnly)
                                           : nullptr;
        if (key != nullptr) {
            words += QLatin1Char(' ') + key->text().simplified();
        }
        return words;
    }
};

// The drop-down: a popup menu named after the menu it shows.
class DropDownAccessible : public QAccessibleWidget {
public:
    explicit DropDownAccessible(QWidget* dropDown)
        : QAccessibleWidget(dropDown, QAccessible::PopupMenu) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        for (const QWidget* panel : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const Spoken* spoken = FindSpoken(panel);
            if (!panel->isHidden() && spoken != nullptr) {
                return QString::fromUtf8(spoken->words);
            }
        }
        return {};
    }
};

bool IsRule(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'_'; });
}

QAccessibleInterface* SkinFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("TFMenu")) {
        return new DropDownAccessible(widget);
    }
    // A drop-down entry says its caption; the spaces that line up its key go.
    if (className == QLatin1String("SkinLabel")) {
        return new MenuItemAccessible(widget);
    }
    const Spoken* spoken = FindSpoken(widget);
    if (spoken == nullptr) {
        // The drop-down's rules between groups of entries: a caption of underscores. Told by its
        // text, not its name: a caption is asked for while it is made, before it has a name.
        if (className == QLatin1String("QLabel") &&
            widget->window()->objectName() == QLatin1String("FMenu") &&
            IsRule(static_cast<QLabel*>(widget)->text())) {
            return new QAccessibleWidget(widget, QAccessible::Separator);
        }
        return nullptr;
    }
    if (spoken->role == QAccessible::PopupMenu) {
        return nullptr;  // a drop-down panel: the drop-down itself carries its name
    }
    if (className == QLatin1String("SkinControl") || widget->isWindow()) {
        return new SkinAccessible(widget, spoken->role, QString::fromUtf8(spoken->words));
    }
    // A Qt control (the settings' lists) keeps Qt's own interface, which reads its value; it
    // only lacks the words of the caption painted beside it. A list's name is its value where
    // captions are found through a relation, so the words go in its description too.
    if (widget->accessibleName().isEmpty()) {
        widget->setAccessibleName(QString::fromUtf8(spoken->words));
        widget->setAccessibleDescription(QString::fromUtf8(spoken->words));
    }
    return nullptr;
}

}  // namespace

void InstallSkinAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(SkinFactory);
        return true;
    }();
    (void)installed;
}
