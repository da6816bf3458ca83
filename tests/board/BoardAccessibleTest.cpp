// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader reads and plays it, on the offscreen platform.
#include "board/BoardAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <cstdint>

#include <gtest/gtest.h>

#include "board/UGlowny.h"
#include "dialogs/SkinControls.h"
#include "dialogs/UWarning.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/TempFolder.h"

namespace {

// Each test builds a fresh main window. Its configuration, documents and state folders all lie
// under a temporary home, and its sounds go to a recorder, so no real settings or audio are
// touched.
class BoardAccessible : public ::testing::Test {
protected:
    // Before any window is made: a control's interface is asked for while it is built.
    static void SetUpTestSuite() { InstallBoardAccessibility(); }

    RecordingSound sound;
    TempFolder home;
    TFGlowny window{{sound,
                     {home / ".config", home / "Documents", home / ".local/state"},
                     [] { return std::uint32_t{45'296'789}; },
                     [](int) {},
                     [] {}}};
    TFWarning warning;

    // Interfaces are queried and pressed only after the window is exposed on the offscreen
    // platform.
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Finds the child widget by object name and returns its accessible interface.
    QAccessibleInterface* of(const char* name) {
        return QAccessible::queryAccessibleInterface(
            window.findChild<QWidget*>(QString::fromLatin1(name)));
    }
    static QString name(QAccessibleInterface* iface) { return iface->text(QAccessible::Name); }
    // A failed ASSERT here returns only from press, not from the test, so the checks after a press
    // still run.
    static void press(QAccessibleInterface* iface) {
        ASSERT_NE(iface->actionInterface(), nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press is queued like a click, so the board state is read only after the events are
        // processed.
        QCoreApplication::processEvents();  // the press arrives as a click would: queued
    }
};

// Each skin control, which is drawn as a picture, must report a role and the Polish words on it.
// The main window and the warning box are both named after the program.
TEST_F(BoardAccessible, TheSkinSaysWhatItsPicturesShow) {
    struct Case {
        const char* control;
        QAccessible::Role role;
        const char* words;
    };
    const Case cases[] = {
        {"LMinimize", QAccessible::Button, "Minimalizuj"},
        {"LClose", QAccessible::Button, "Zamknij"},
        {"LMenuGra", QAccessible::Button, "GRA"},
        {"LMenuUstawienia", QAccessible::Button, "USTAWIENIA"},
        {"LMenuPomoc", QAccessible::Button, "POMOC"},
        {"LSprawdzBut", QAccessible::Button, "SPRAWDŹ"},
        {"ImKolory", QAccessible::Table, "Plansza"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* iface = of(c.control);
        ASSERT_NE(iface, nullptr) << c.control;
        EXPECT_EQ(iface->role(), c.role) << c.control;
        EXPECT_EQ(name(iface), QString::fromUtf8(c.words)) << c.control;
    }
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(main->role(), QAccessible::Window);
    EXPECT_EQ(name(main), QStringLiteral("Glowolamacz 2.0"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&warning);
    EXPECT_EQ(box->role(), QAccessible::Dialog);
    EXPECT_EQ(name(box), QStringLiteral("Glowolamacz 2.0"));
    EXPECT_EQ(name(QAccessible::queryAccessibleInterface(warning.findChild<QWidget*>("ImButTak"))),
              QStringLiteral("Tak"));
}

// F2 starts a game. The palette has six buttons, one per colour. The table has 12 rows and 7
// columns: six fields plus a marker column at index 6. Table row 0 is game row 1.
TEST_F(BoardAccessible, APaletteButtonPlacesItsColourAndTheTableSaysIt) {
    QTest::keyClick(window.windowHandle(), Qt::Key_F2);
    ASSERT_TRUE(window.state().inProgress);
    QAccessibleInterface* palette = of("ImKulki");
    QAccessibleTableInterface* table = of("ImKolory")->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(palette->childCount(), 6);
    EXPECT_EQ(name(palette->child(2)), QStringLiteral("3 zielony"));
    EXPECT_EQ(table->rowCount(), 12);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_TRUE(table->cellAt(0, 0)->state().focused);

    // Colour 3 goes into field 1 of row 1, and focus moves to the next cell on the right.
    press(palette->child(2));

    EXPECT_EQ(window.state().row(1)[1].colour, 3);
    EXPECT_EQ(name(table->cellAt(0, 0)), QStringLiteral("3 zielony"));
    EXPECT_TRUE(table->cellAt(0, 1)->state().focused);
    EXPECT_FALSE(table->cellAt(0, 0)->state().focused);

    // A full row checked through SPRAWDŹ: its markers appear in the last column.
    for (int colour : {1, 2, 4, 5, 6}) {
        press(palette->child(colour - 1));
    }
    press(of("LSprawdzBut"));
    // After the check, focus moves to the first cell of row 2, whose marker cell is still empty.
    ASSERT_EQ(window.state().currentRow, 2);
    // Six colours out of six: every peg is a marker of one kind or the other.
    const QRegularExpressionMatch markers =
        QRegularExpression(QStringLiteral("^(\\d) czarn\\w*, (\\d) biał\\w*$"))
            .match(name(table->cellAt(0, 6)));
    ASSERT_TRUE(markers.hasMatch()) << name(table->cellAt(0, 6)).toStdString();
    EXPECT_EQ(markers.captured(1).toInt() + markers.captured(2).toInt(), 6);
    EXPECT_EQ(name(table->cellAt(1, 6)), QString());
    EXPECT_TRUE(table->cellAt(1, 0)->state().focused);
}

}  // namespace
