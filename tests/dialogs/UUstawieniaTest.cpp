// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: what it shows, what it refuses, what it asks and what it applies.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameState.h"
#include "dialogs/UUstawienia.h"
#include "dialogs/UWarning.h"
#include "tests/support/ModalWatcher.h"

namespace {

// Runs the settings dialog through ustawienia::ShowSettingsDialog, which returns only after the
// dialog closes. Meanwhile a ModalWatcher performs queued steps on each modal window as it
// appears, matched by object name: "FUstawienia" for the dialog and "FWarning" for the message
// box. A step may choose list entries, click, press keys, or answer a box and record its text.
// Afterwards each test checks ustawienia::settingsOutcome, the GameState settings and the recorded
// texts. Refused and Abandon are the two texts the boxes are expected to show, converted from
// UTF-8 so they compare equal with the text read from a box.
const QString Refused = QString::fromUtf8(RefusedSettingsText);
const QString Abandon = QString::fromUtf8(AbandonGameText);

// Each test gets a fresh TFWarning and TFUstawienia. The last test in this file shows that with no
// dialog object, ShowSettingsDialog shows nothing and reports SettingsCancelled.
class UUstawienia : public ::testing::Test {
protected:
    TFWarning warning;
    TFUstawienia dialog;
    GameState state;
    // This is the parent handed to ShowSettingsDialog. SetUp moves it to (100, 50), and the first
    // test expects the dialog at (262, 212), which is 162 px right of and below it.
    QWidget mainWindow;
    std::vector<QString> messages;  // texts of the message boxes, in order

    void SetUp() override {
        // The opposite of what most cases expect, so an outcome left unwritten shows.
        ustawienia::settingsOutcome = SettingsApplied;
        mainWindow.move(100, 50);
    }

    static QComboBox* combo(QWidget* d, const char* name) { return d->findChild<QComboBox*>(name); }
    // Sets the three lists by index. The lists start at 4, so the index is the value minus 4: 7
    // fields gives index 3, "7 pól - student". Repeats allowed is index 0 ("tak") and not allowed
    // is index 1 ("nie").
    static void choose(QWidget* d, int fields, int colours, bool repeats) {
        combo(d, "CIloscPol")->setCurrentIndex(fields - 4);
        combo(d, "CIloscKolorow")->setCurrentIndex(colours - 4);
        combo(d, "CPowtarza")->setCurrentIndex(repeats ? 0 : 1);
    }
    static void click(QWidget* d, const char* label) {
        // Clicks the named child three pixels in from its top-left corner, with no modifiers.
        QTest::mouseClick(d->findChild<QWidget*>(label), Qt::LeftButton, {}, QPoint(3, 3));
    }
    // A step that answers the message box with a hot key and keeps its text.
    ModalWatcher::Action answer(Qt::Key key) {
        // Captures this so the text lands in the fixture's messages, which are read after run
        // returns. The text is taken before the key is sent, while the box is still up.
        return [this, key](QWidget* box) {
            messages.push_back(ModalWatcher::messageText(box));
            QTest::keyClick(box, key);
        };
    }
    static ModalWatcher::Action chooseAndEnter(int fields, int colours, bool repeats) {
        // Captures the three values by copy, because the step runs later inside the modal loop,
        // after this function has returned.
        return [=](QWidget* d) {
            choose(d, fields, colours, repeats);
            click(d, "LWprowadz");
        };
    }
    static ModalWatcher::Action clickLabel(const char* label) {
        // Keeps only the pointer. Callers pass string literals, which outlive the step.
        return [label](QWidget* d) { click(d, label); };
    }

    // Blocks in the dialog's modal loop while the watcher's steps run. It then checks that every
    // queued step ran, that none timed out and that the dialog is hidden again.
    void run(ModalWatcher& watcher) {
        ustawienia::ShowSettingsDialog(state, &mainWindow);
        EXPECT_TRUE(watcher.allAnswered());
        EXPECT_FALSE(watcher.timedOut());
        EXPECT_FALSE(dialog.isVisible());
    }
};

TEST_F(UUstawienia, OpensWithTheSettingsInForceAtTheMainWindow) {
    struct Case {
        GameSettings settings;
        QString fields, colours, repeats;
    };
    // Covers each end of both ranges and both repeat choices. Each expected text is the list entry
    // at the setting minus 4.
    const Case cases[] = {
        {{6, 6, false}, "6 pól - beniamin", "6 kolorów", "nie"},
        {{4, 8, true}, "4 pól - maluch", "8 kolorów", "tak"},
        {{8, 4, true}, "8 pól - mistrz", "4 kolory", "tak"},
        {{5, 7, false}, "5 pól - starszak", "7 kolorów", "nie"},
    };
    for (const Case& c : cases) {
        // The same dialog object serves every case, so each case opens it after the previous
        // case's ANULUJ.
        state.settings = c.settings;
        QString shown[3];
        QPoint where;
        ModalWatcher watcher;
        watcher.on("FUstawienia", [&](QWidget* d) {
            shown[0] = combo(d, "CIloscPol")->currentText();
            shown[1] = combo(d, "CIloscKolorow")->currentText();
            shown[2] = combo(d, "CPowtarza")->currentText();
            where = d->pos();
            // Choices thrown away by ANULUJ must not show up next time.
            choose(d, 7, 5, !c.settings.repeatsAllowed);
            // The values chosen just above (7 fields, 5 colours and the flipped repeat choice)
            // match no case's settings in any list. Any choice that survived the ANULUJ would
            // therefore show in the next case's readings.
            click(d, "LAnuluj");
        });
        run(watcher);
        EXPECT_EQ(shown[0], c.fields);
        EXPECT_EQ(shown[1], c.colours);
        EXPECT_EQ(shown[2], c.repeats);
        // (262, 212) is (100, 50) plus 162 in each direction, and it is the same for every case.
        EXPECT_EQ(where, QPoint(262, 212));
        EXPECT_EQ(ustawienia::settingsOutcome, SettingsCancelled);
        EXPECT_EQ(state.settings, c.settings);
    }
    // Opening and cancelling never raises a message box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(UUstawienia, ListsHoldTheGameTexts) {
    // Reads the lists straight from the fixture's dialog without showing it. The order checked
    // here is what choose and the index arithmetic elsewhere rely on.
    auto items = [&](const char* name) {
        QStringList list;
        for (int i = 0; i < combo(&dialog, name)->count(); ++i) {
            list << combo(&dialog, name)->itemText(i);
        }
        return list;
    };
    EXPECT_EQ(items("CIloscPol"),
              (QStringList{"4 pól - maluch", "5 pól - starszak", "6 pól - beniamin",
                           "7 pól - student", "8 pól - mistrz"}));
    EXPECT_EQ(items("CIloscKolorow"),
              (QStringList{"4 kolory", "5 kolorów", "6 kolorów", "7 kolorów", "8 kolorów"}));
    EXPECT_EQ(items("CPowtarza"), (QStringList{"tak", "nie"}));
}

TEST_F(UUstawienia, WithoutAGameEnterAppliesWithoutAQuestion) {
    struct Case {
        GameSettings chosen;
    };
    const Case cases[] = {{{5, 5, false}}, {{8, 4, true}}, {{4, 8, false}}, {{8, 8, false}}};
    for (const Case& c : cases) {
        // Every case starts from 6 fields, 6 colours and no repeats. Each chosen value differs
        // from that start in at least one list, so a change that is not applied would show.
        state.settings = {6, 6, false};
        // Set to the opposite of the expected outcome, so the run must write SettingsApplied
        // itself.
        ustawienia::settingsOutcome = SettingsCancelled;
        ModalWatcher watcher;
        watcher.on("FUstawienia", chooseAndEnter(c.chosen.fieldCount, c.chosen.colourCount,
                                                 c.chosen.repeatsAllowed));
        run(watcher);
        EXPECT_EQ(ustawienia::settingsOutcome, SettingsApplied);
        EXPECT_EQ(state.settings, c.chosen);
    }
    // state.inProgress is not set in this test, so no question box appears for any case.
    EXPECT_TRUE(messages.empty());
}

TEST_F(UUstawienia, MoreFieldsThanColoursWithoutRepeatsIsRefusedBeforeAnyQuestion) {
    // With a game in progress, a valid change also brings the abandon question. The refusal must
    // come before it.
    state.inProgress = true;
    ustawienia::settingsOutcome = SettingsCancelled;
    ModalWatcher watcher;
    // The queue order is the expected window order: the dialog, the refusal box closed with Z, the
    // dialog again, then the abandon question accepted with T.
    watcher.on("FUstawienia", chooseAndEnter(8, 7, false))
        .on("FWarning", answer(Qt::Key_Z))
        // The dialog is still open with the lists as they were; with repeats it passes.
        .on("FUstawienia",
            [](QWidget* d) {
                EXPECT_EQ(combo(d, "CIloscPol")->currentText(), "8 pól - mistrz");
                EXPECT_EQ(combo(d, "CIloscKolorow")->currentText(), "7 kolorów");
                // Index 0 turns repeats on, which makes 8 fields with 7 colours acceptable.
                combo(d, "CPowtarza")->setCurrentIndex(0);
                click(d, "LWprowadz");
            })
        .on("FWarning", answer(Qt::Key_T));
    run(watcher);
    // Exactly one refusal and then one question, in that order.
    EXPECT_EQ(messages, (std::vector<QString>{Refused, Abandon}));
    EXPECT_EQ(ustawienia::settingsOutcome, SettingsApplied);
    EXPECT_EQ(state.settings, (GameSettings{8, 7, true}));
}

TEST_F(UUstawienia, DuringAGameTheAnswerDecides) {
    struct Case {
        const char* name;
        std::vector<Qt::Key> answers;  // one per WPROWADŹ; ANULUJ follows when the dialog stays
        SettingsOutcome outcome;
        GameSettings after;
    };
    // Tracing "Anuluj keeps the dialog open": WPROWADŹ, then the question answered A while the
    // dialog stays open, then WPROWADŹ again, then the question answered T. So 5, 5 with repeats
    // is applied and two Abandon texts are recorded.
    const Case cases[] = {
        {"Tak applies", {Qt::Key_T}, SettingsApplied, {5, 5, true}},
        {"Nie closes without applying", {Qt::Key_N}, SettingsCancelled, {6, 6, false}},
        {"Anuluj keeps the dialog open", {Qt::Key_A, Qt::Key_T}, SettingsApplied, {5, 5, true}},
        {"Anuluj then ANULUJ", {Qt::Key_A}, SettingsCancelled, {6, 6, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh GameState. A case that declines the change therefore expects that
        // state's settings, 6 fields, 6 colours and no repeats.
        state = GameState{};
        state.inProgress = true;
        messages.clear();
        // Starts from the outcome opposite to the expected one, so a run that writes nothing
        // fails.
        ustawienia::settingsOutcome =
            c.outcome == SettingsApplied ? SettingsCancelled : SettingsApplied;
        ModalWatcher watcher;
        for (Qt::Key key : c.answers) {
            watcher.on("FUstawienia", chooseAndEnter(5, 5, true)).on("FWarning", answer(key));
        }
        // After a last answer of A the dialog is still open, and without this ANULUJ nothing would
        // close it.
        if (c.answers.back() == Qt::Key_A) {
            watcher.on("FUstawienia", clickLabel("LAnuluj"));
        }
        run(watcher);
        // One Abandon text per WPROWADŹ, since each press asks again.
        EXPECT_EQ(messages, std::vector<QString>(c.answers.size(), Abandon));
        EXPECT_EQ(ustawienia::settingsOutcome, c.outcome);
        EXPECT_EQ(state.settings, c.after);
        // Neither applying nor declining ends the game in progress.
        EXPECT_TRUE(state.inProgress);
    }
}

TEST_F(UUstawienia, AnulujAndASystemCloseNeverApply) {
    // A previous acceptance must not leak into a close that runs no handler.
    ustawienia::settingsOutcome = SettingsApplied;
    // A game is in progress, yet a system close asks nothing and applies nothing.
    state.inProgress = true;
    ModalWatcher watcher;
    watcher.on("FUstawienia", [](QWidget* d) {
        choose(d, 4, 4, true);
        // close() shuts the dialog without going through ANULUJ or WPROWADŹ.
        d->close();
    });
    run(watcher);
    EXPECT_EQ(ustawienia::settingsOutcome, SettingsCancelled);
    // GameSettings{} is what the fixture's state started with, so the 4, 4 with repeats chosen
    // above was not applied.
    EXPECT_EQ(state.settings, GameSettings{});
    EXPECT_TRUE(messages.empty());

    // Reset to SettingsApplied again, so ANULUJ must write SettingsCancelled on its own.
    ustawienia::settingsOutcome = SettingsApplied;
    ModalWatcher anuluj;
    anuluj.on("FUstawienia", [](QWidget* d) {
        choose(d, 4, 4, true);
        click(d, "LAnuluj");
    });
    run(anuluj);
    EXPECT_EQ(ustawienia::settingsOutcome, SettingsCancelled);
    EXPECT_EQ(state.settings, GameSettings{});
}

// Esc is ANULUJ and Enter WPROWADŹ (with its check and question); Left, Right, Tab and Shift+Tab
// move between the three lists, round the ends; Up and Down change the focused list.
TEST_F(UUstawienia, KeysWorkTheDialog) {
    struct Case {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        const char* focused;  // the list with the keyboard afterwards
        GameSettings chosen;  // what the lists show afterwards
    };
    const auto none = Qt::NoModifier;
    // Every case starts from the fixture's default settings, shown as 6, 6 and no repeats. Focus
    // order is fields, colours, repeats, and it wraps: Left from the fields list lands on repeats,
    // and a third Right returns to fields. Down moves the fields list from index 2 to 3, which is
    // 7 fields. Up on the colours list moves it from 6 to 5.
    const Case cases[] = {
        {"opens on the first list", {}, "CIloscPol", {6, 6, false}},
        {"Right", {{Qt::Key_Right, none}}, "CIloscKolorow", {6, 6, false}},
        {"Right twice", {{Qt::Key_Right, none}, {Qt::Key_Right, none}}, "CPowtarza", {6, 6, false}},
        {"Right round the end",
         {{Qt::Key_Right, none}, {Qt::Key_Right, none}, {Qt::Key_Right, none}},
         "CIloscPol",
         {6, 6, false}},
        {"Left round the start", {{Qt::Key_Left, none}}, "CPowtarza", {6, 6, false}},
        {"Tab", {{Qt::Key_Tab, none}}, "CIloscKolorow", {6, 6, false}},
        {"Shift+Tab", {{Qt::Key_Backtab, Qt::ShiftModifier}}, "CPowtarza", {6, 6, false}},
        {"Down changes the focused list", {{Qt::Key_Down, none}}, "CIloscPol", {7, 6, false}},
        {"Up on the second list",
         {{Qt::Key_Right, none}, {Qt::Key_Up, none}},
         "CIloscKolorow",
         {6, 5, false}},
    };
    // The inverse of choose: each value is the index plus 4, and repeats are allowed when index 0
    // ("tak") is current.
    const auto shown = [](QWidget* d) {
        return GameSettings{combo(d, "CIloscPol")->currentIndex() + 4,
                            combo(d, "CIloscKolorow")->currentIndex() + 4,
                            combo(d, "CPowtarza")->currentIndex() == 0};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalWatcher watcher;
        watcher.on("FUstawienia", [&](QWidget* d) {
            // The dialog gets the keyboard when its window is activated, which a loaded machine
            // may do a moment after it appears.
            EXPECT_TRUE(QTest::qWaitFor([d] {
                return QApplication::focusWidget() != nullptr &&
                       d->isAncestorOf(QApplication::focusWidget());
            })) << "the dialog never got the keyboard";
            for (const auto& [key, modifiers] : c.keys) {
                // Each key goes to whichever widget holds the focus at that moment. When a key
                // moves the focus, the next key reaches the new list.
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            }
            EXPECT_EQ(QApplication::focusWidget(), combo(d, c.focused));
            EXPECT_EQ(shown(d), c.chosen);
            // Escape sent from the focused list must reach the dialog as ANULUJ.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        run(watcher);
        EXPECT_EQ(ustawienia::settingsOutcome, SettingsCancelled) << "Esc is ANULUJ";
        // The loop never changes the fixture's state, so GameSettings{} must still be in force
        // even after Down or Up changed what a list showed.
        EXPECT_EQ(state.settings, GameSettings{}) << "nothing applied";
    }

    // Enter: more fields than colours without repeats is refused and the dialog stays; a valid
    // choice is applied.
    ModalWatcher watcher;
    // No game is in progress here. After the refusal and a second, valid WPROWADŹ, the settings
    // apply with no abandon question, so only the refusal text is recorded.
    watcher
        .on("FUstawienia",
            [](QWidget* d) {
                choose(d, 8, 7, false);
                // Return is sent to a list rather than to the dialog, and it must still act as
                // WPROWADŹ.
                QTest::keyClick(combo(d, "CIloscPol"), Qt::Key_Return);
            })
        .on("FWarning", answer(Qt::Key_Z))
        .on("FUstawienia", [](QWidget* d) {
            EXPECT_TRUE(d->isVisible());
            combo(d, "CPowtarza")->setCurrentIndex(0);
            // Keypad Enter arrives as Key_Enter with KeypadModifier and is expected to act like
            // Return.
            QTest::keyClick(combo(d, "CIloscPol"), Qt::Key_Enter, Qt::KeypadModifier);
        });
    run(watcher);
    EXPECT_EQ(messages, std::vector<QString>{QString::fromUtf8(RefusedSettingsText)});
    EXPECT_EQ(ustawienia::settingsOutcome, SettingsApplied);
    EXPECT_EQ(state.settings, (GameSettings{8, 7, true}));
}

TEST_F(UUstawienia, ArrowLabelsDropTheListBelowItsField) {
    struct Case {
        const char* arrow;
        const char* box;
    };
    const Case cases[] = {
        {"LIlePol", "CIloscPol"}, {"LIleKolorow", "CIloscKolorow"}, {"LPowtarza", "CPowtarza"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow);
        bool listShown = false;
        int listTop = 0;
        int fieldBottom = 0;
        ModalWatcher watcher;
        watcher.on("FUstawienia", [&](QWidget* d) {
            QComboBox* box = combo(d, c.box);
            click(d, c.arrow);
            // The popup list lives in a separate top-level window, so its geometry is in screen
            // coordinates.
            QWidget* list = box->view()->window();
            listShown = list->isVisible();
            listTop = list->geometry().top();
            // Adding 15 to the panel's screen top gives the field's bottom edge. 15 is the panel
            // height used in the rendering tests below.
            fieldBottom = box->parentWidget()->mapToGlobal(QPoint(0, 0)).y() + 15;
            // Closes the list first, so the ANULUJ click goes to the dialog rather than being
            // taken by the open popup.
            box->hidePopup();
            click(d, "LAnuluj");
        });
        run(watcher);
        EXPECT_TRUE(listShown);
        // Allows one pixel of slack, so the list may start on the field's last row.
        EXPECT_GE(listTop, fieldBottom - 1);
    }
}

TEST_F(UUstawienia, FieldsShowDarkBlueOnWhiteInsideTheirPanels) {
    // Fixed settings, so the grabbed picture is the same on every run.
    state.settings = {8, 8, false};
    QImage picture;
    ModalWatcher watcher;
    watcher.on("FUstawienia", [&](QWidget* d) {
        // grab() renders the dialog into an image of its own size, which must be 404 by 228.
        picture = d->grab().toImage();
        click(d, "LAnuluj");
    });
    run(watcher);
    ASSERT_EQ(picture.size(), QSize(404, 228));
    // Panels in dialog coordinates, each 15 px tall. The first one is the fields list's panel,
    // which the next test checks again.
    const QRect panels[] = {{205, 62, 112, 15}, {205, 92, 112, 15}, {251, 120, 66, 15}};
    for (const QRect& panel : panels) {
        int white = 0;
        int darkBlue = 0;
        for (int y = panel.top(); y <= panel.bottom(); ++y) {
            for (int x = panel.left(); x <= panel.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                white += c == Qt::white;
                // Anti-aliased text: blue dominates, red and green stay low.
                darkBlue += c.red() < 40 && c.green() < 40 && c.blue() >= 70 && c.blue() <= 110;
            }
        }
        // More than half the pixels must be white: for a 112 by 15 panel, that means over 840 of
        // its 1680 pixels.
        EXPECT_GT(white, panel.width() * panel.height() / 2) << panel.x() << "," << panel.y();
        // A handful of dark blue pixels is enough to show that text is drawn in that colour.
        EXPECT_GT(darkBlue, 5) << panel.x() << "," << panel.y();
    }
    // The box's own border and arrow are cut away: the panel's edge row is white.
    for (const QRect& panel : panels) {
        EXPECT_EQ(picture.pixelColor(panel.right(), panel.top()), QColor(Qt::white));
        EXPECT_EQ(picture.pixelColor(panel.right(), panel.bottom()), QColor(Qt::white));
    }
}

// The dotted frame of the field that has the focus shows whole inside its panel (not cut off on
// the right by the panel's edge) and keeps a white column between itself and the first letter.
TEST_F(UUstawienia, TheFocusFrameIsWholeAndClearOfTheText) {
    // The fields list has the focus when the dialog opens, so its panel carries the frame.
    state.settings = {8, 8, false};
    QImage picture;
    ModalWatcher watcher;
    watcher.on("FUstawienia", [&](QWidget* d) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return combo(d, "CIloscPol")->hasFocus(); }));
        picture = d->grab().toImage();
        click(d, "LAnuluj");
    });
    run(watcher);
    ASSERT_EQ(picture.size(), QSize(404, 228));

    // The same panel as the first one above. Its rightmost column is 205 + 112 - 1 = 316.
    const QRect panel(205, 62, 112, 15);
    auto dark = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return c.red() < 40 && c.green() < 40 && c.blue() >= 70 && c.blue() <= 110;
    };
    auto darkInColumn = [&](int x) {
        int count = 0;
        for (int y = panel.top(); y <= panel.bottom(); ++y) {
            count += dark(x, y);
        }
        return count;
    };
    // The frame's sides are the outermost columns of the panel with a run of dots.
    int left = panel.left();
    // A column counts as a side when at least four of its 15 pixels are dark blue.
    while (left < panel.right() && darkInColumn(left) < 4) {
        ++left;
    }
    int right = panel.right();
    // Scanning from the right stops at left if no column qualifies.
    while (right > left && darkInColumn(right) < 4) {
        --right;
    }
    // For this panel, the right side must lie at 313, 314 or 315: within three pixels of the edge
    // but not on it.
    EXPECT_GE(right, panel.right() - 3) << "the right side of the frame is cut off";
    EXPECT_LT(right, panel.right()) << "the frame keeps off the panel's edge";
    EXPECT_GT(left, panel.left()) << "the frame keeps off the panel's edge";
    // Between the frame's top and bottom (the rows dotted all along), the column next to its
    // left side holds no ink.
    auto dottedRow = [&](int y) {
        int count = 0;
        for (int x = left; x <= right; ++x) {
            count += dark(x, y);
        }
        // A row counts as the frame's top or bottom when more than a third of the columns between
        // the two sides are dark.
        return count > (right - left) / 3;
    };
    int top = panel.top();
    while (top < panel.bottom() && !dottedRow(top)) {
        ++top;
    }
    int bottom = panel.bottom();
    while (bottom > top && !dottedRow(bottom)) {
        --bottom;
    }
    // The top and bottom must be at least ten rows apart, enough to surround a line of text in a
    // 15 px panel.
    EXPECT_GE(bottom - top, 10) << "a frame around a whole line of text";
    for (int y = top + 1; y < bottom; ++y) {
        // Only the rows strictly between top and bottom are checked, one column inside the left
        // side.
        EXPECT_EQ(picture.pixelColor(left + 1, y), QColor(Qt::white)) << "row " << y;
    }
}

TEST(UUstawieniaWithoutWindow, ShowsNothingAndAppliesNothing) {
    // No fixture here, so no settings dialog object exists and ustawienia::FUstawienia is still
    // null.
    ASSERT_EQ(ustawienia::FUstawienia, nullptr);
    GameState state;
    ustawienia::settingsOutcome = SettingsApplied;
    // The parent is null as well. No watcher is set up, so the call has to return without showing
    // anything.
    ustawienia::ShowSettingsDialog(state, nullptr);
    EXPECT_EQ(ustawienia::settingsOutcome, SettingsCancelled);
}

}  // namespace
