// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop-down menu window: one small frameless window under the menu bar that shows the game
// menu (GRA), the help menu (POMOC) or the options menu (OPCJE). It never includes the main
// window's header: everything it starts goes through MenuHost.

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <vector>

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
    // Gives the keyboard back to the main window once the drop-down has closed.
    virtual void activateHost() = 0;

    // The commands of the options menu (OPCJE), each also on a key of the main window.
    enum class Option { Hint, WhatIsPossible, Undo, RepeatRow, NumbersMode, Statistics, Sound };
    // Whether `option` can act now (most need a running game); a dimmed item does nothing.
    virtual bool optionApplies(Option option) const = 0;
    virtual void runOption(Option option) = 0;
    // The sound item shows whether sound is on.
    virtual bool soundOn() const = 0;
};

// The drop-downs in the order of their words on the menu bar: GRA, POMOC, OPCJE.
enum DropDownMenu { GameMenu = 1, HelpMenu = 2, OptionsMenu = 3 };

inline const QColor MenuNormalColour{244, 244, 244};
inline const QColor MenuHoverColour{228, 228, 228};
// An item that cannot act now, and the frame that marks the item the keyboard has selected
// (the hover colours are too close to the normal one to be seen from the keyboard).
inline const QColor MenuDimmedColour{128, 142, 176};
inline const QColor MenuKeyboardColour{255, 211, 64};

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

    // GameMenu at the host's position + (62, 79), HelpMenu at + (232, 79), OptionsMenu at
    // + (314, 79); another value does nothing. Opening one menu while another is shown
    // re-places and switches the window. No item is selected for the keyboard.
    void OpenDropDown(DropDownMenu which);
    // The same, from the keyboard: the first item is selected, so Enter runs it.
    void openByKeyboard(DropDownMenu which);
    void CloseDropDown();
    // The open drop-down, or 0 when none is open.
    int openMenu() const;
    // The item selected for the keyboard, nullptr when none.
    QLabel* keyboardItem() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One item of a panel: its label and what a click or Enter on it runs.
    struct Item {
        SkinLabel* label;
        void (TFMenu::*run)();
    };
    // Option items also say which command they start.
    struct OptionItem {
        SkinLabel* label;
        QLabel* key;
        MenuHost::Option option;
    };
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
    void FormKeyDown(const QKeyEvent& event);
    void ImMenuOpcjeClick();
    void ImMenuOpcjeMouseMove();
    void optionClick(MenuHost::Option option);

    // The items of the open panel, in order from the top.
    std::vector<Item> openItems() const;
    // Moves the keyboard selection by `step` items, round the ends; the mark follows.
    void moveKeyboardSelection(int step);
    void showKeyboardMark();
    // Dims the option items that cannot act now.
    void refreshOptions();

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

    QWidget* PMenuOpcje;
    SkinControl* ImMenuOpcje;
    std::vector<OptionItem> m_options;

    QWidget* m_keyboardMark = nullptr;
    int m_keyboardIndex = -1;  // into openItems(); -1 none
    DropDownMenu m_open = GameMenu;

    Registration<TFMenu> m_registration{menu::FMenu, this};
};
