// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down menu window: placement, hover colours, what each item starts and when the
// window closes.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/SkinControls.h"
#include "dialogs/UMenu.h"

namespace {

// Records the commands the menu starts, and whether the drop-down was still visible then.
class RecordingHost : public MenuHost {
public:
    // hostPosition returns this, and every drop-down opens at a fixed offset from it. From {100,
    // 50}, GRA opens at {162, 129} (offset 62, 79), POMOC at {332, 129} (offset 232, 79) and OPCJE
    // at {414, 129} (offset 314, 79).
    QPoint position{100, 50};
    // Feeds both gameInProgress and optionApplies, so flipping it decides two things: whether
    // About is wrapped in HidePanels and ShowPanels, and whether the four game-bound options are
    // dimmed.
    bool inProgress = false;
    // Calls are recorded in the order they arrive. An entry ends in " (menu open)" when the
    // drop-down was still visible at that moment.
    std::vector<std::string> calls;

    QPoint hostPosition() const override { return position; }
    bool gameInProgress() const override { return inProgress; }
    // The drop-down is closed before record runs, so "NewGame" never carries the " (menu open)"
    // suffix, even when F2 is pressed inside the open menu.
    void NewGameCommand() override {
        // As the main window does: the command itself closes the drop-down.
        menu::CloseDropDown();
        record("NewGame");
    }
    // These commands record without closing anything. A missing suffix on their entries therefore
    // proves the menu hid itself before calling them.
    void ContinueGameCommand() override { record("Continue"); }
    void SaveGameCommand() override { record("Save"); }
    void CloseWithConfirmation() override { record("Close"); }
    void HidePlayPanels() override { record("HidePanels"); }
    void ShowPlayPanels() override { record("ShowPanels"); }
    void OpenHelp() override { record("Help"); }
    void OpenHomePage() override { record("HomePage"); }
    void ShowAboutScreen() override { record("About"); }
    // Not a command: how often the keyboard was handed back to the main window.
    void activateHost() override { ++activations; }
    int activations = 0;
    // Numbers, statistics and sound always apply; the other four options apply only while
    // inProgress is set. This matches the needsGame column in the OPCJE test.
    bool optionApplies(Option option) const override {
        return option == Option::NumbersMode || option == Option::Statistics ||
               option == Option::Sound || inProgress;
    }
    // The table is indexed by the option's integer value, so its order must follow the enum's. For
    // example, "Numbers" sits at index 4, which is the fifth OPCJE item.
    void runOption(Option option) override {
        static const char* const names[] = {"Hint",    "WhatIsPossible", "Undo", "RepeatRow",
                                            "Numbers", "Statistics",     "Sound"};
        record(names[static_cast<int>(option)]);
    }
    // Read by the options drop-down when it opens, to choose between the "włączony" and
    // "wyłączony" sound captions.
    bool soundOn() const override { return sound; }
    bool sound = true;

private:
    // Takes the name by value so the suffix can be appended. FMenu is checked for null first
    // because it is empty whenever no TFMenu exists.
    void record(std::string call) {
        if (menu::FMenu != nullptr && menu::FMenu->isVisible()) {
            call += " (menu open)";
        }
        calls.push_back(call);
    }
};

// host is declared before menu, so it is built first and outlives the TFMenu that holds a
// reference to it. Creating the TFMenu is what makes the menu:: free functions act on this window.
class UMenu : public ::testing::Test {
protected:
    RecordingHost host;
    TFMenu menu{host};

    // Both helpers use findChild, so an unknown name yields nullptr. Tests assert on that before
    // using the result.
    QLabel* label(const char* name) { return menu.findChild<QLabel*>(name); }
    QWidget* panel(const char* name) { return menu.findChild<QWidget*>(name); }

    // A mouse move without a button, delivered as the application delivers it (mouse tracking
    // decides which controls see it).
    void moveOver(QWidget* widget) {
        // The local point (2, 2) and its global counterpart keep the event inside the widget.
        // sendEvent delivers it synchronously, so the colour can be checked right after.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Presses and releases at (2, 2), inside the item, which counts as a full left click.
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2)); }

    // Hover, dimming and normal states all show up as the label's WindowText palette colour.
    static QColor textColour(QLabel* item) { return item->palette().color(QPalette::WindowText); }
};

TEST_F(UMenu, OpensUnderTheClickedWordAndSwitchesPanels) {
    struct Case {
        DropDownMenu which;
        QPoint expected;
        const char* shownPanel;
        const char* hiddenPanel;
    };
    // The third case reopens GRA after POMOC, checking that switching back hides PMenuPomoc again
    // rather than leaving both panels shown.
    const Case cases[] = {
        {GameMenu, {162, 129}, "PMenuGra", "PMenuPomoc"},
        {HelpMenu, {332, 129}, "PMenuPomoc", "PMenuGra"},
        {GameMenu, {162, 129}, "PMenuGra", "PMenuPomoc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        menu::OpenDropDown(c.which);
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(menu.pos(), c.expected);
        EXPECT_EQ(menu.size(), QSize(133, 115));
        EXPECT_FALSE(panel(c.shownPanel)->isHidden());
        EXPECT_TRUE(panel(c.hiddenPanel)->isHidden());
        // Whichever panel is shown sits at the window's origin, so both drop-downs share the same
        // 133 x 115 frame.
        EXPECT_EQ(panel(c.shownPanel)->pos(), QPoint(0, 0));
    }
}

// Values 0 and 4 lie outside the menus the drop-down knows, so the window must stay hidden rather
// than open with no panel.
TEST_F(UMenu, OtherMenuNumbersOpenNothing) {
    for (int which : {0, 4}) {
        menu::OpenDropDown(static_cast<DropDownMenu>(which));
        EXPECT_FALSE(menu.isVisible()) << which;
    }
}

TEST_F(UMenu, FollowsTheMainWindowWhenItMoves) {
    menu::OpenDropDown(GameMenu);
    host.position = {300, 200};
    // Opening while already open recomputes the position: the new host point {300, 200} plus the
    // GRA offset (62, 79) gives {362, 279}.
    menu::OpenDropDown(GameMenu);
    EXPECT_EQ(menu.pos(), QPoint(362, 279));
}

TEST_F(UMenu, CaptionsAndFont) {
    // The pictures and the font are set up when a menu first opens, not at start-up.
    menu::OpenDropDown(HelpMenu);
    struct Case {
        const char* name;
        QString caption;
        QRect geometry;
    };
    // Separators are 20 underscores; they are still labels and still take the menu font.
    const QString separator(20, u'_');
    const Case cases[] = {
        {"LNowaGra", "Nowa gra              F2", {16, 11, 105, 13}},
        {"LKontynuacja", "Kontynuacja gry ...", {16, 28, 103, 13}},
        {"LKreska4", separator, {16, 38, 100, 16}},
        {"LZapisGry", "Zapisz stan gry ...", {16, 59, 102, 13}},
        {"LKreska", separator, {15, 70, 101, 13}},
        {"LZamknij", "Zamknij", {16, 90, 104, 13}},
        {"LPomoc", "Pomoc                  F1", {16, 12, 103, 13}},
        {"LKreska2", separator, {16, 23, 99, 16}},
        {"LStrona", "Strona domowa", {16, 46, 103, 13}},
        {"LAbout", "O programie", {16, 64, 102, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel* item = label(c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), c.caption);
        EXPECT_EQ(item->geometry(), c.geometry);
        EXPECT_EQ(item->font().pixelSize(), 11);
        // Nothing is cut off, the hot keys included.
        EXPECT_LE(QFontMetrics(item->font()).horizontalAdvance(c.caption), c.geometry.width());
        EXPECT_EQ(textColour(item), MenuNormalColour);
    }
    // Each background picture covers the whole window, so clicks outside any item land on it.
    for (const char* name : {"ImmenuPlik", "ImMenuPomoc"}) {
        auto* picture = menu.findChild<SkinControl*>(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->geometry(), QRect(0, 0, 133, 115));
        EXPECT_EQ(picture->picture().size(), QSize(133, 115)) << name;
    }
}

TEST_F(UMenu, HoverColoursOneItemAndThePictureResetsThem) {
    menu::OpenDropDown(GameMenu);
    const char* items[] = {"LNowaGra", "LKontynuacja", "LZapisGry", "LZamknij"};
    // Exactly the named item, or none when hovered is nullptr, may be in the hover colour; every
    // other item must be normal.
    auto expectHovered = [&](const char* hovered) {
        for (const char* name : items) {
            const bool isHovered = hovered != nullptr && std::string(name) == hovered;
            EXPECT_EQ(textColour(label(name)), isHovered ? MenuHoverColour : MenuNormalColour)
                << name << " with " << (hovered ? hovered : "none") << " hovered";
        }
    };
    moveOver(label("LKontynuacja"));
    expectHovered("LKontynuacja");
    moveOver(label("LZamknij"));
    expectHovered("LZamknij");
    // A separator changes nothing and keeps its own colour.
    moveOver(label("LKreska"));
    expectHovered("LZamknij");
    EXPECT_EQ(textColour(label("LKreska")), MenuNormalColour);
    // Moving onto the background picture clears the hover without colouring anything.
    moveOver(panel("ImmenuPlik"));
    expectHovered(nullptr);

    // Reopening starts with every item in the normal colour.
    moveOver(label("LZapisGry"));
    // OpenDropDown on an already open menu still resets the hover left by the previous move.
    menu::OpenDropDown(GameMenu);
    expectHovered(nullptr);

    menu::OpenDropDown(HelpMenu);
    moveOver(label("LStrona"));
    EXPECT_EQ(textColour(label("LStrona")), MenuHoverColour);
    EXPECT_EQ(textColour(label("LPomoc")), MenuNormalColour);
    moveOver(label("LAbout"));
    EXPECT_EQ(textColour(label("LStrona")), MenuNormalColour);
    EXPECT_EQ(textColour(label("LAbout")), MenuHoverColour);
}

TEST_F(UMenu, ItemsCloseTheMenuBeforeTheirCommand) {
    struct Case {
        DropDownMenu which;
        const char* item;
        std::vector<std::string> calls;
    };
    // One case per item, each expecting exactly one call. A second entry or a " (menu open)"
    // suffix would fail the comparison.
    const Case cases[] = {
        {GameMenu, "LNowaGra", {"NewGame"}}, {GameMenu, "LKontynuacja", {"Continue"}},
        {GameMenu, "LZapisGry", {"Save"}},   {GameMenu, "LZamknij", {"Close"}},
        {HelpMenu, "LPomoc", {"Help"}},      {HelpMenu, "LStrona", {"HomePage"}},
        {HelpMenu, "LAbout", {"About"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        host.calls.clear();
        menu::OpenDropDown(c.which);
        click(label(c.item));
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_FALSE(menu.isVisible());
    }
}

TEST_F(UMenu, AboutHidesThePlayPanelsOnlyDuringAGame) {
    host.inProgress = true;
    menu::OpenDropDown(HelpMenu);
    click(label("LAbout"));
    // During a game the play panels are hidden before About runs and shown again after it returns,
    // in that order.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"HidePanels", "About", "ShowPanels"}));

    host.calls.clear();
    host.inProgress = false;
    menu::OpenDropDown(HelpMenu);
    click(label("LAbout"));
    EXPECT_EQ(host.calls, std::vector<std::string>{"About"});
}

TEST_F(UMenu, PictureClickClosesSeparatorClickDoesNot) {
    menu::OpenDropDown(GameMenu);
    // A separator click neither runs a command nor closes the menu.
    click(label("LKreska4"));
    EXPECT_TRUE(menu.isVisible());
    click(panel("ImmenuPlik"));
    EXPECT_FALSE(menu.isVisible());

    menu::OpenDropDown(HelpMenu);
    click(label("LKreska2"));
    EXPECT_TRUE(menu.isVisible());
    click(panel("ImMenuPomoc"));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(UMenu, RightButtonOrReleaseOutsideIsNoClick) {
    menu::OpenDropDown(GameMenu);
    // A right click on an item counts for nothing.
    QTest::mouseClick(label("LZapisGry"), Qt::RightButton, {}, QPoint(2, 2));
    QTest::mousePress(label("LZamknij"), Qt::LeftButton, {}, QPoint(2, 2));
    // The release at y 40 falls outside the 13-pixel-high label, so the press and release do not
    // make a click on LZamknij.
    QTest::mouseRelease(label("LZamknij"), Qt::LeftButton, {}, QPoint(2, 40));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(UMenu, KeysInsideTheDropDown) {
    menu::OpenDropDown(GameMenu);
    QTest::keyClick(&menu, Qt::Key_A);
    // Opened with OpenDropDown, nothing is selected yet, so Return has nothing to run.
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(menu.isVisible());

    // Shift+F1 opens help without closing the drop-down, so its entry carries the " (menu open)"
    // suffix.
    QTest::keyClick(&menu, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(host.calls, std::vector<std::string>{"Help (menu open)"});
    EXPECT_TRUE(menu.isVisible());

    // F2 starts a new game, which in turn closes the drop-down through the host.
    QTest::keyClick(&menu, Qt::Key_F2);
    EXPECT_EQ(host.calls.back(), "NewGame");
    EXPECT_FALSE(menu.isVisible());
}

// The keyboard in an open drop-down: Up and Down move a selection round the items, Enter runs
// the selected item, Left and Right switch drop-downs, Esc closes.
TEST_F(UMenu, TheKeyboardSelectsAndRunsItems) {
    struct Step {
        const char* name;
        Qt::Key key;
        int open;              // the drop-down open afterwards, 0 none
        const char* selected;  // the item selected for the keyboard afterwards
    };
    // In GRA, Down skips LKreska4 between LKontynuacja and LZapisGry, and wraps from LZamknij to
    // LNowaGra. Right cycles GRA, POMOC, OPCJE, GRA, and Left runs the other way; each switch
    // selects the new drop-down's first item.
    const Step steps[] = {
        {"Down goes on", Qt::Key_Down, GameMenu, "LKontynuacja"},
        {"past the separator", Qt::Key_Down, GameMenu, "LZapisGry"},
        {"to the last", Qt::Key_Down, GameMenu, "LZamknij"},
        {"round the bottom", Qt::Key_Down, GameMenu, "LNowaGra"},
        {"Up round the top", Qt::Key_Up, GameMenu, "LZamknij"},
        {"Right: POMOC", Qt::Key_Right, HelpMenu, "LPomoc"},
        {"Right: OPCJE", Qt::Key_Right, OptionsMenu, "LOpcjaPodpowiedz"},
        {"Right round to GRA", Qt::Key_Right, GameMenu, "LNowaGra"},
        {"Left round to OPCJE", Qt::Key_Left, OptionsMenu, "LOpcjaPodpowiedz"},
        {"Left: POMOC", Qt::Key_Left, HelpMenu, "LPomoc"},
        {"Esc closes", Qt::Key_Escape, 0, nullptr},
    };
    // Unlike OpenDropDown, opening by keyboard selects the first item straight away.
    menu.openByKeyboard(GameMenu);
    ASSERT_EQ(menu.keyboardItem(), label("LNowaGra")) << "opened by keys, the first is selected";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(&menu, step.key);
        EXPECT_EQ(menu.openMenu(), step.open);
        EXPECT_EQ(menu.keyboardItem(), step.selected ? label(step.selected) : nullptr);
    }
    EXPECT_TRUE(host.calls.empty());

    // Enter runs the selected item as a click would.
    struct Run {
        DropDownMenu which;
        int downs;
        std::string call;
    };
    // Downs are counted from the first item. No game is in progress here, so the first four
    // options are dimmed, yet 4 Downs still reach LOpcjaLiczby; dimmed items are not skipped.
    const Run runs[] = {
        {GameMenu, 0, "NewGame"},    {GameMenu, 1, "Continue"}, {GameMenu, 2, "Save"},
        {GameMenu, 3, "Close"},      {HelpMenu, 0, "Help"},     {HelpMenu, 1, "HomePage"},
        {OptionsMenu, 4, "Numbers"},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.call);
        host.calls.clear();
        menu.openByKeyboard(run.which);
        for (int i = 0; i < run.downs; ++i) {
            QTest::keyClick(&menu, Qt::Key_Down);
        }
        QTest::keyClick(&menu, Qt::Key_Return);
        // Enter closes the drop-down as a click does, whichever command the item then runs.
        EXPECT_FALSE(menu.isVisible());
        ASSERT_FALSE(host.calls.empty());
        EXPECT_EQ(host.calls.back(), run.call);
    }
    // Opened by the mouse nothing is selected until Up or Down; Enter then does nothing.
    host.calls.clear();
    menu::OpenDropDown(HelpMenu);
    EXPECT_EQ(menu.keyboardItem(), nullptr);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_TRUE(host.calls.empty());
    // With nothing selected, Up starts from the bottom and selects LAbout, POMOC's last item.
    QTest::keyClick(&menu, Qt::Key_Up);
    EXPECT_EQ(menu.keyboardItem(), label("LAbout"));
}

// The keyboard's selection is a thin yellow frame around the item, clearly apart from the
// hover colour; it follows the selection and goes with it.
TEST_F(UMenu, TheKeyboardSelectionIsFramedInYellow) {
    menu.openByKeyboard(GameMenu);
    QTest::keyClick(&menu, Qt::Key_Down);
    const QImage shown = menu.grab().toImage();
    const QRect item = label("LKontynuacja")->geometry();
    // QRect's right() and bottom() are inclusive, so these four corners are the frame's outermost
    // pixels: 3 pixels left and right of the item, 1 above and below.
    const QRect frame = item.adjusted(-3, -1, 3, 1);  // the frame's own pixels
    for (const QPoint corner :
         {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        EXPECT_EQ(QColor(shown.pixel(corner)), MenuKeyboardColour)
            << corner.x() << "," << corner.y();
    }
    // The other items are not framed.
    const QRect other = label("LNowaGra")->geometry().adjusted(-3, -1, 3, 1);
    // Only the selected item is framed; LNowaGra's frame corner keeps the background.
    EXPECT_NE(QColor(shown.pixel(other.topLeft())), MenuKeyboardColour);
    QTest::keyClick(&menu, Qt::Key_Escape);
    // After Esc, reopening with the mouse must leave no frame where the old selection was.
    menu::OpenDropDown(GameMenu);
    EXPECT_NE(QColor(menu.grab().toImage().pixel(frame.topLeft())), MenuKeyboardColour)
        << "opened by the mouse: no frame";
}

// OPCJE: each command with its key, dimmed and inert when it cannot act now.
TEST_F(UMenu, OptionsShowTheirKeysAndDimWithoutAGame) {
    // OPCJE opens 314 pixels right of the host point. Its picture matches the window size,
    // whatever that is for this drop-down.
    menu::OpenDropDown(OptionsMenu);
    EXPECT_EQ(menu.pos(), QPoint(414, 129));
    auto* picture = menu.findChild<SkinControl*>("ImMenuOpcje");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture().size(), menu.size());
    struct Case {
        const char* name;
        const char* caption;
        const char* key;
        bool needsGame;
    };
    const Case cases[] = {
        {"LOpcjaPodpowiedz", "Podpowiedź", "H", true},
        {"LOpcjaPasuje", "Co jeszcze pasuje", "I", true},
        {"LOpcjaCofnij", "Cofnij", "Ctrl+Z", true},
        {"LOpcjaPowtorz", "Powtórz poprzedni rząd", "R", true},
        {"LOpcjaLiczby", "Liczby na kulkach", "L", false},
        {"LOpcjaStatystyka", "Statystyka", "S", false},
        {"LOpcjaDzwiek", "Dźwięk: włączony", "D", false},
    };
    for (const bool inProgress : {false, true}) {
        host.inProgress = inProgress;
        menu::OpenDropDown(OptionsMenu);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inProgress ? " in a game" : " without a game"));
            QLabel* item = label(c.name);
            // Each option's key is a separate label named after the item with "Klawisz" appended.
            QLabel* key = label((std::string(c.name) + "Klawisz").c_str());
            ASSERT_NE(item, nullptr);
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
            EXPECT_EQ(key->text(), QString::fromUtf8(c.key));
            // Caption and key fit their line without meeting.
            const QFontMetrics metrics(item->font());
            // The caption's width plus the key's width must stay under the item width less 8,
            // which leaves a visible gap between them.
            EXPECT_LT(
                metrics.horizontalAdvance(item->text()) + metrics.horizontalAdvance(key->text()),
                item->width() - 8);
            const bool dimmed = c.needsGame && !inProgress;
            EXPECT_EQ(textColour(item), dimmed ? MenuDimmedColour : MenuNormalColour);
            host.calls.clear();
            moveOver(item);
            // A dimmed item keeps its dimmed colour even under the mouse.
            EXPECT_EQ(textColour(item), dimmed ? MenuDimmedColour : MenuHoverColour);
            click(item);
            // A dimmed click leaves the menu open with no call; a live one closes it and records a
            // call.
            EXPECT_EQ(menu.isVisible(), dimmed) << "a dimmed item does nothing";
            EXPECT_EQ(host.calls.empty(), dimmed);
            // Reopens after every case, since a live item's click has just closed the window.
            menu::OpenDropDown(OptionsMenu);
        }
    }
    // The sound item says how sound is set now.
    host.sound = false;
    // The sound caption is chosen when the drop-down opens, so it changes only after reopening.
    menu::OpenDropDown(OptionsMenu);
    EXPECT_EQ(label("LOpcjaDzwiek")->text(), QString::fromUtf8("Dźwięk: wyłączony"));
}

TEST_F(UMenu, CloseDropDownHidesOnlyWhatIsOpen) {
    // Closing a menu that is not open is harmless and leaves it hidden.
    menu::CloseDropDown();
    EXPECT_FALSE(menu.isVisible());
    menu::OpenDropDown(HelpMenu);
    // Closing runs no command, as the empty call list below confirms.
    menu::CloseDropDown();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(host.calls.empty());
}

TEST(UMenuWithoutWindow, OpenAndCloseDoNothing) {
    // No fixture here, so no TFMenu is registered and the free functions find an empty slot. They
    // must return without opening anything.
    ASSERT_EQ(menu::FMenu, nullptr);
    menu::OpenDropDown(GameMenu);
    menu::CloseDropDown();
}

}  // namespace
