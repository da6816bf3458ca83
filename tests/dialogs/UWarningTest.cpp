// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The message box: answers to keys and clicks in both kinds of box, the selected-button
// pictures, the text, placement and dragging, and the program-wide Tab rule.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/SkinControls.h"
#include "dialogs/UWarning.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/Resources.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/Pictures.h"

namespace {

using Action = std::function<void(QWidget* box)>;

// Exercises the message box through warning::ShowMessageBox, which returns once the modal box
// closes and leaves the answer in warning::messageResult. A ModalWatcher runs a list of Action
// closures on the window named "FWarning". These actions send keys to its window handle, type
// characters, left-click named SkinControl children, or check visibility and which button picture
// is selected; the last action must close the box. Control finds a named SkinControl child of the
// box. Without a TFWarning object, ShowMessageBox answers Nie at once. While one exists, Tab and
// Shift+Tab move no focus in any window.
SkinControl* Control(QWidget* box, const char* name) {
    return box->findChild<SkinControl*>(QString::fromLatin1(name));
}

// Keys go through the window, as the platform delivers them.
Action Key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Captures by value because the action runs later, inside the box's modal loop, after Key has
    // returned.
    return [=](QWidget* box) { QTest::keyClick(box->windowHandle(), code, modifiers); };
}
// A typed character: lower case gives the same key code as upper case.
Action Typed(char character) {
    // Sends the character itself, so 'z' and 'n' must answer just as Z and N do.
    return [=](QWidget* box) { QTest::keyClick(box->windowHandle(), character); };
}
Action Click(const char* name) {
    return [=](QWidget* box) {
        // Left button at (5, 5) inside the control, with no modifiers.
        QTest::mouseClick(Control(box, name), Qt::LeftButton, {}, QPoint(5, 5));
    };
}
Action StillOpen(const char* why) {
    // Only records a failure. It neither closes the box nor stops the actions that follow.
    return [=](QWidget* box) { EXPECT_TRUE(box->isVisible()) << why; };
}
// Of the buttons on show, the selected one shows its "akt" picture, the others their plain one.
Action Selected(MessageAnswer button) {
    return [=](QWidget* box) {
        // Indexed by MessageAnswer.
        const char* images[] = {"ImButZamknij", "ImButTak", "ImButNie", "ImButAnuluj"};
        const char* plain[] = {"butzamknij", "buttak", "butnie", "butanuluj"};
        const char* akt[] = {"butzamknijakt", "buttakakt", "butnieakt", "butanulujakt"};
        // There are four entries, one per MessageAnswer value, so b compares directly with button.
        for (int b = 0; b < 4; ++b) {
            SkinControl* image = Control(box, images[b]);
            // The button's parent panel is hidden when the box's kind does not show that button:
            // Tak, Nie and Anuluj in a notice, Zamknij in a question.
            if (image->parentWidget()->isHidden()) {
                continue;
            }
            const bool isSelected = b == button;
            // Compares the control's picture with the embedded resource by value.
            EXPECT_TRUE(image->picture() == EmbeddedPicture(isSelected ? akt[b] : plain[b]))
                << images[b] << (isSelected ? " should be selected" : " should be plain");
        }
    };
}

class UWarning : public ::testing::Test {
protected:
    // One TFWarning lives for each test. Within a test, every ShowMessageBox call uses this same
    // box, so its position carries over from one call to the next.
    TFWarning box;

    // Opens a box, runs the actions on it and returns the answer; fails when the actions do
    // not close it.
    MessageAnswer answer(MessageKind kind, const std::vector<Action>& actions,
                         const QString& text = "Tekst") {
        // Runs every action in order on the shown box. If the actions leave it open, the watcher
        // times out and the failure is reported below.
        ModalWatcher watcher(3000);
        watcher.on("FWarning", [&](QWidget* shown) {
            for (const Action& action : actions) {
                action(shown);
            }
        });
        // The icon is fixed to InfoIcon, since this helper only checks answers.
        warning::ShowMessageBox(kind, InfoIcon, text);
        EXPECT_FALSE(watcher.timedOut()) << "the box did not close";
        // The box the watcher answered is the fixture's TFWarning, so it must be hidden again.
        EXPECT_FALSE(box.isVisible());
        // Read only after the modal call has returned.
        return warning::messageResult;
    }
};

TEST_F(UWarning, AnswersKeysAndClicks) {
    struct Case {
        const char* name;
        MessageKind kind;
        std::vector<Action> actions;
        MessageAnswer expected;
    };
    // In a question box the selection order is Tak, Nie, Anuluj, starting on Tak. Right, Tab and
    // Shift+Tab move forward and Left moves backward, both wrapping, so Left twice goes Tak,
    // Anuluj, Nie. A notice ignores arrows, Tab and T, N, A, while a question ignores Esc and Z.
    const std::vector<Case> cases = {
        {"notice: Z", NoticeBox, {Key(Qt::Key_Z)}, AnswerZamknij},
        {"notice: z typed", NoticeBox, {Typed('z')}, AnswerZamknij},
        {"notice: Shift+Z", NoticeBox, {Key(Qt::Key_Z, Qt::ShiftModifier)}, AnswerZamknij},
        {"notice: Esc", NoticeBox, {Key(Qt::Key_Escape)}, AnswerZamknij},
        {"notice: Enter", NoticeBox, {Key(Qt::Key_Return)}, AnswerZamknij},
        {"notice: keypad Enter", NoticeBox, {Key(Qt::Key_Enter)}, AnswerZamknij},
        {"notice: close hot spot", NoticeBox, {Click("LClose")}, AnswerZamknij},
        {"notice: Zamknij", NoticeBox, {Click("ImButZamknij")}, AnswerZamknij},
        {"notice: arrows and Tab change nothing",
         NoticeBox,
         {Selected(AnswerZamknij), Key(Qt::Key_Right), Key(Qt::Key_Tab), Key(Qt::Key_Left),
          Selected(AnswerZamknij), Key(Qt::Key_Return)},
         AnswerZamknij},
        {"notice: question keys do nothing",
         NoticeBox,
         {Key(Qt::Key_T), Key(Qt::Key_N), Key(Qt::Key_A), StillOpen("T/N/A"), Key(Qt::Key_Z)},
         AnswerZamknij},
        {"question: Enter at start",
         QuestionBox,
         {Selected(AnswerTak), Key(Qt::Key_Return)},
         AnswerTak},
        {"question: Right, Enter",
         QuestionBox,
         {Key(Qt::Key_Right), Selected(AnswerNie), Key(Qt::Key_Return)},
         AnswerNie},
        {"question: Tab, Enter",
         QuestionBox,
         {Key(Qt::Key_Tab), Selected(AnswerNie), Key(Qt::Key_Return)},
         AnswerNie},
        {"question: Shift+Tab selects the next one too",
         QuestionBox,
         {Key(Qt::Key_Backtab, Qt::ShiftModifier), Selected(AnswerNie), Key(Qt::Key_Return)},
         AnswerNie},
        {"question: Left, Enter",
         QuestionBox,
         {Key(Qt::Key_Left), Selected(AnswerAnuluj), Key(Qt::Key_Return)},
         AnswerAnuluj},
        {"question: Right wraps round",
         QuestionBox,
         {Key(Qt::Key_Right), Key(Qt::Key_Right), Key(Qt::Key_Right), Selected(AnswerTak),
          Key(Qt::Key_Return)},
         AnswerTak},
        {"question: Left twice",
         QuestionBox,
         {Key(Qt::Key_Left), Key(Qt::Key_Left), Selected(AnswerNie), Key(Qt::Key_Enter)},
         AnswerNie},
        {"question: T", QuestionBox, {Key(Qt::Key_T)}, AnswerTak},
        {"question: n typed", QuestionBox, {Typed('n')}, AnswerNie},
        {"question: Shift+A", QuestionBox, {Key(Qt::Key_A, Qt::ShiftModifier)}, AnswerAnuluj},
        {"question: Esc and Z leave it open",
         QuestionBox,
         {Key(Qt::Key_Escape), Key(Qt::Key_Z), StillOpen("Esc/Z"), Key(Qt::Key_T)},
         AnswerTak},
        {"question: close hot spot", QuestionBox, {Click("LClose")}, AnswerAnuluj},
        {"question: Tak", QuestionBox, {Click("ImButTak")}, AnswerTak},
        {"question: Nie", QuestionBox, {Click("ImButNie")}, AnswerNie},
        {"question: Anuluj", QuestionBox, {Click("ImButAnuluj")}, AnswerAnuluj},
        {"question: pictures do not click with the right button",
         QuestionBox,
         {[](QWidget* b) {
              // A right-button click on a picture must not count as a click.
              QTest::mouseClick(Control(b, "ImButNie"), Qt::RightButton, {}, QPoint(5, 5));
          },
          StillOpen("right button"), Click("ImButNie")},
         AnswerNie},
        {"system close answers Nie",
         QuestionBox,
         {[](QWidget* b) { b->windowHandle()->close(); }},
         AnswerNie},
        {"system close of a notice answers Nie too",
         NoticeBox,
         {[](QWidget* b) { b->windowHandle()->close(); }},
         AnswerNie},
    };
    // The cases run in order on one box. Each question case relies on Tak being selected when the
    // box opens, whatever the previous case left selected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answer(c.kind, c.actions), c.expected);
    }
}

TEST_F(UWarning, ShowsTheButtonsOfItsKindAndTheIcon) {
    struct Case {
        MessageKind kind;
        MessageIcon icon;
        const char* iconPicture;
        bool question;
    };
    // Order matters here: the last case follows the WarningIcon case on the same box, so the icon
    // it keeps is ikouwaga.
    const Case cases[] = {
        {NoticeBox, InfoIcon, "ikoinfo", false},
        {QuestionBox, QuestionIcon, "ikopytanie", true},
        {QuestionBox, WarningIcon, "ikouwaga", true},
        {NoticeBox, static_cast<MessageIcon>(0), "ikouwaga",
         false},  // an unknown icon keeps the previous one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iconPicture);
        ModalWatcher watcher(3000);
        watcher.on("FWarning", [&](QWidget* shown) {
            EXPECT_EQ(!shown->findChild<QWidget*>("PButTak")->isHidden(), c.question);
            EXPECT_EQ(!shown->findChild<QWidget*>("PButNie")->isHidden(), c.question);
            EXPECT_EQ(!shown->findChild<QWidget*>("PButAnuluj")->isHidden(), c.question);
            EXPECT_EQ(!shown->findChild<QWidget*>("pButZamknij")->isHidden(), !c.question);
            EXPECT_TRUE(Control(shown, "ImIkona")->picture() == EmbeddedPicture(c.iconPicture));
            EXPECT_TRUE(Control(shown, "ImWarning")->picture() == EmbeddedPicture("oknowarning"));
            EXPECT_TRUE(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // A system close ends each case; its answer is not checked here.
            shown->windowHandle()->close();
        });
        warning::ShowMessageBox(c.kind, c.icon, "Tekst");
    }
}

// Rows of the label that hold dark text pixels.
std::vector<int> InkedRows(QLabel* label) {
    // A row counts once, at its first pixel darker than grey 160. The text colour 68, 68, 68
    // checked below is well under that threshold.
    const QImage shot = label->grab().toImage();
    std::vector<int> rows;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qGray(shot.pixel(x, y)) < 160) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

TEST_F(UWarning, CarriageReturnBreaksTheLineAndLongTextWraps) {
    struct Case {
        QString text;
        bool twoLines;
    };
    // A lone '\r' and "\r\n" both start a second line. The long sentence has no break and must
    // wrap on its own.
    const Case cases[] = {
        {"Pierwsza linia tekstu", false},
        {"Pierwsza\rDruga", true},
        {"Pierwsza\r\nDruga", true},
        {QString::fromUtf8("Jeśli kolory nie mogą się powtarzać, to ilość kolorów musi być równa"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ModalWatcher watcher(3000);
        watcher.on("FWarning", [&](QWidget* shown) {
            auto* label = shown->findChild<QLabel*>("LTekstWarning");
            EXPECT_EQ(label->text(), c.text);  // kept as given
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(68, 68, 68));
            const std::vector<int> rows = InkedRows(label);
            ASSERT_FALSE(rows.empty());
            // The first line must start within the top 12 rows of the label.
            EXPECT_LT(rows.front(), 12);
            // A second line begins at least one line height (12 px) further down.
            EXPECT_EQ(rows.back() >= 16, c.twoLines);
            QTest::keyClick(shown->windowHandle(), Qt::Key_Return);
        });
        warning::ShowMessageBox(NoticeBox, InfoIcon, c.text);
    }
}

TEST_F(UWarning, CentredFirstThenWhereItWasDragged) {
    // The centre of the available screen for a 350 by 150 box. On a 1920 by 1040 area at the
    // origin, that is (785, 445).
    const QRect screen = AvailableScreenGeometry(nullptr);
    const QPoint centred(screen.left() + (screen.width() - 350) / 2,
                         screen.top() + (screen.height() - 150) / 2);
    QPoint shownAt;
    answer(NoticeBox, {[&](QWidget* b) { shownAt = b->pos(); },
                       [](QWidget* b) {
                           // The strip follows the cursor's screen position, not the window's.
                           QWidget* strip = b->findChild<QWidget*>("LListwa");
                           auto send = [strip](QEvent::Type type, QPointF global) {
                               QMouseEvent event(type, QPointF(5, 5), global, Qt::LeftButton,
                                                 type == QEvent::MouseButtonRelease
                                                     ? Qt::NoButton
                                                     : Qt::MouseButtons(Qt::LeftButton),
                                                 Qt::NoModifier);
                               QApplication::sendEvent(strip, &event);
                           };
                           // Only the offset of the last move before the release counts: (340,
                           // 280) minus the press at (300, 300) gives (40, -20).
                           send(QEvent::MouseButtonPress, {300, 300});
                           send(QEvent::MouseMove, {310, 305});
                           send(QEvent::MouseMove, {340, 280});
                           send(QEvent::MouseButtonRelease, {340, 280});
                           send(QEvent::MouseMove, {400, 400});  // button up: no drag
                       },
                       Key(Qt::Key_Z)});
    EXPECT_EQ(shownAt, centred);
    // The fixture's box keeps its dragged position after closing.
    EXPECT_EQ(box.pos(), centred + QPoint(40, -20));

    QPoint secondAt;
    answer(QuestionBox, {[&](QWidget* b) { secondAt = b->pos(); }, Key(Qt::Key_T)});
    // The next box opens where the last one was dragged to, rather than being centred again.
    EXPECT_EQ(secondAt, centred + QPoint(40, -20));
}

TEST(UWarningWithoutBox, AnswersNieAtOnce) {
    // Preset to Tak, so the call must overwrite it. No TFWarning exists in this test, so no box
    // can be shown and no watcher is needed.
    warning::messageResult = AnswerTak;
    warning::ShowMessageBox(QuestionBox, InfoIcon, "Tekst");
    EXPECT_EQ(warning::messageResult, AnswerNie);
}

// Tab and Shift+Tab move the focus nowhere while the box exists, in any window.
TEST(UWarningTabRule, TabMovesNoFocusAnywhere) {
    struct Case {
        const char* name;
        bool withBox;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool focusMoves;
    };
    const Case cases[] = {
        {"no box: Tab moves (the test can see a move)", false, Qt::Key_Tab, Qt::NoModifier, true},
        {"Tab", true, Qt::Key_Tab, Qt::NoModifier, false},
        {"Shift+Tab", true, Qt::Key_Backtab, Qt::ShiftModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is created per case and destroyed at the end of it, so the first case runs with
        // no box at all.
        std::unique_ptr<TFWarning> box;
        if (c.withBox) {
            box = std::make_unique<TFWarning>();
        }
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        second->move(0, 40);
        window.show();
        window.activateWindow();
        // Keys go to the active window, so the test waits until this window is active before
        // sending any.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        ASSERT_TRUE(first->hasFocus());
        // Sent through the window handle, as the Key action does.
        QTest::keyClick(window.windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(second->hasFocus(), c.focusMoves);
        // Tab must not be typed into the field as text either.
        EXPECT_TRUE(first->text().isEmpty());
    }
}

}  // namespace
