// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop-down menu window: one small frameless window under the menu bar that shows either
// the game menu (GRA) or the help menu (POMOC). It never includes the main window's header:
// everything it starts goes through MenuHost.

#include <QColor>
#include <QPoint>
#include <QWidget>

#include "dialogs/SkinControls.h"

class QLabel;
class TFMenu;

// What the drop-down needs from the main window.
class MenuHost {
public:
    virtual ~MenuHost() = default;

    // The main window's left and top on the screen.
    virtual QPoint hostPosition() const = 0;
    virtual bool gameInProgress() const = 0;

    // Closes the drop-down, lets pending events run, then starts a new game without a question.
    virtual void NewGameCommand() = 0;
    virtual void ContinueGameCommand() = 0;
    virtual void SaveGameCommand() = 0;
    // Asks before abandoning a running game, then ends the program.
    virtual void CloseWithConfirmation() = 0;
    virtual void HidePlayPanels() = 0;
    virtual void ShowPlayPanels() = 0;
    // Open the help pages / the home page with the desktop's default programs.
    virtual void OpenHelp() = 0;
    virtual void OpenHomePage() = 0;
    // Modal; returns when the player has closed the about screen.
    virtual void ShowAboutScreen() = 0;
};

enum DropDownMenu { GameMenu = 1, HelpMenu = 2 };

inline const QColor MenuNormalColour{244, 244, 244};
inline const QColor MenuHoverColour{228, 228, 228};

namespace menu {

// The program's drop-down while one exists (the last created), else nullptr.
extern TFMenu* FMenu;

// Act on FMenu; nothing happens without one.
void OpenDropDown(DropDownMenu which);
void CloseDropDown();

}  // namespace menu

class TFMenu : public QWidget {
    Q_OBJECT

public:
    // The drop-down of the program; it becomes the window OpenDropDown and CloseDropDown act on.
    explicit TFMenu(MenuHost& host);

    // GameMenu at the host's position + (62, 79), HelpMenu at + (232, 79); another value does
    // nothing. Opening one menu while the other is shown re-places and switches the window.
    void OpenDropDown(DropDownMenu which);
    void CloseDropDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LNowaGraClick();
    void LKontynuacjaClick();
    void LZapisGryClick();
    void LZamknijClick();
    void LPomocClick();
    void LStronaClick();
    void LAboutClick();
    void ImmenuPlikClick();
    void ImMenuPomocClick();
    void LNowaGraMouseMove();
    void LKontynuacjaMouseMove();
    void LZapisGryMouseMove();
    void LZamknijMouseMove();
    void LPomocMouseMove();
    void LStronaMouseMove();
    void LAboutMouseMove();
    void ImmenuPlikMouseMove();
    void ImMenuPomocMouseMove();
    void FormKeyDown(int key);

    // Hover: `item` takes the hover colour and the other items of its panel the normal colour;
    // nullptr returns them all to normal.
    void hoverItem(QWidget* panel, QLabel* item);
    // A panel the size of the window with its picture.
    QWidget* makeMenuPanel(const char* name, const char* pictureName, SkinControl*& picture);
    // Hides the drop-down and lets the main window repaint before a command runs.
    void closeBeforeCommand();
    // Loads the panel pictures and the font the first time a menu opens.
    void prepareOnce();

    MenuHost& m_host;
    bool m_prepared = false;

    QWidget* PMenuGra;
    SkinControl* ImmenuPlik;
    SkinLabel* LNowaGra;
    SkinLabel* LKontynuacja;
    QLabel* LKreska4;
    SkinLabel* LZapisGry;
    QLabel* LKreska;
    SkinLabel* LZamknij;

    QWidget* PMenuPomoc;
    SkinControl* ImMenuPomoc;
    SkinLabel* LPomoc;
    QLabel* LKreska2;
    SkinLabel* LStrona;
    SkinLabel* LAbout;

    Registration<TFMenu> m_registration{menu::FMenu, this};
};
