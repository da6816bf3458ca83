// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/Autosave.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "persistence/UKodowanie.h"
#include "persistence/UZapis.h"
#include "platform/Files.h"
#include "tests/support/Autosaved.h"
#include "tests/support/Rows.h"
#include "tests/support/TempFolder.h"

namespace {

// Six fields and colours; row 1 checked, two pegs in row 2.
GameState RunningGame() {
    GameState state;
    state.settings = {6, 6, false};
    state.hiddenRow = MakeRow({3, 1, 4, 6, 2, 5});
    state.plansza = {MakeRow({1, 2, 3, 4, 5, 6}), MakeRow({6, 5})};
    state.currentRow = 2;
    state.currentField = 3;
    state.inProgress = true;
    return state;
}

class AutosaveFile : public ::testing::Test {
protected:
    TempFolder home;
    UserFolders folders{home / ".config", home / "Documents", home / ".local/state"};
    // This is the autosave file under the state folder. Restore is expected to move a damaged one
    // to aside, replacing whatever file is already there.
    std::string path = home / ".local/state/Tervik/Zgadulator/Przerwana.txv";
    std::string aside = path + ".uszkodzony";

    // SetEncryptValues changes a flag held outside the fixture, so TearDown sets it back to true.
    // That way a test that turned it off does not carry the change into the next test.
    void TearDown() override { SetEncryptValues(true); }

    // Reads the autosave file back through a support helper, so tests compare game contents rather
    // than encrypted bytes.
    std::optional<GameState> fileGame() { return BoardFileGame(path); }
};

TEST_F(AutosaveFile, HoldsTheRunningGameEncryptedWhateverThePlayersSavesAre) {
    SetEncryptValues(false);  // a plain board file was continued earlier in this run
    Autosave autosave(folders);
    EXPECT_EQ(autosave.path(), path);
    // save only hands the game over. flush does the write and reports whether it worked, so the
    // file is read only after flush returns true.
    autosave.save(RunningGame());
    ASSERT_TRUE(autosave.flush());
    const std::optional<std::string> bytes = ReadTestFile(path);
    ASSERT_TRUE(bytes);
    // The Code element must hold EncryptString of True, the encrypted form, even though the flag
    // was set to plain before the Autosave was made.
    EXPECT_NE(bytes->find("<Code>" + EncryptString("True") + "</Code>"), std::string::npos);
    // The search string is the hidden row written as plain digits. Finding it would mean the row
    // was stored readable.
    EXPECT_EQ(bytes->find("31462500"), std::string::npos) << "the hidden row is readable";
    EXPECT_FALSE(GetEncryptValues()) << "the player's saves stay plain";

    const std::optional<GameState> saved = fileGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->settings, RunningGame().settings);
    EXPECT_EQ(Colours(saved->plansza), Colours(RunningGame().plansza));
    EXPECT_EQ(Colours(saved->hiddenRow, 8), Colours(RunningGame().hiddenRow, 8));

    // discard followed by flush removes the file, so a finished game leaves nothing behind to
    // restore.
    autosave.discard();
    ASSERT_TRUE(autosave.flush());
    EXPECT_FALSE(FileExists(path));
}

// A game that is over and an empty state folder both let flush succeed with nothing written.
// EntriesIn returning zero shows that neither Autosave even created folders.
TEST_F(AutosaveFile, NothingIsWrittenWithoutAGameOrAStateFolder) {
    GameState over = RunningGame();
    over.inProgress = false;  // won, lost or never started
    Autosave autosave(folders);
    autosave.save(over);
    EXPECT_TRUE(autosave.flush());
    EXPECT_FALSE(FileExists(path));

    Autosave nowhere(UserFolders{home / ".config", home / "Documents", ""});
    EXPECT_EQ(nowhere.path(), "");
    nowhere.save(RunningGame());
    EXPECT_TRUE(nowhere.flush());
    GameState state;
    // With no path, restore reports NoAutosave and leaves state untouched.
    EXPECT_EQ(nowhere.restore(state), AutosaveRestore::NoAutosave);
    EXPECT_EQ(EntriesIn(home.path()), 0u);
}

TEST_F(AutosaveFile, AGameNoOneCouldContinueKeepsTheLastGoodFile) {
    Autosave autosave(folders);
    autosave.save(RunningGame());
    GameState broken = RunningGame();
    // Colour 9 is outside the six colours of the settings, so this game cannot be continued. The
    // earlier good game must be what flush writes.
    broken.plansza[0][1].colour = 9;
    autosave.save(broken);
    ASSERT_TRUE(autosave.flush());
    const std::optional<GameState> saved = fileGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(Colours(saved->plansza), Colours(RunningGame().plansza));
}

// The state folder is a file at first (nothing can be written), then the way is clear: the
// same game is written at the next save, its folder made again.
TEST_F(AutosaveFile, AFailedWriteIsTriedAgainWithTheSameGame) {
    WriteTestFile(home / ".local", "in the way");
    Autosave autosave(folders);
    autosave.save(RunningGame());
    // The blocked write shows up as false from flush, with no exception.
    EXPECT_FALSE(autosave.flush());
    std::remove((home / ".local").c_str());
    autosave.save(RunningGame());
    EXPECT_TRUE(autosave.flush());
    ASSERT_TRUE(fileGame());
    EXPECT_EQ(Colours(fileGame()->plansza), Colours(RunningGame().plansza));
}

TEST_F(AutosaveFile, RestoresAGoodFileAndSetsADamagedOneAside) {
    {
        // This Autosave goes out of scope without a flush. The file being readable afterwards
        // shows that its destruction writes the pending game.
        Autosave earlier(folders);
        earlier.save(RunningGame());
    }
    const std::optional<std::string> good = ReadTestFile(path);
    ASSERT_TRUE(good);
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nothing: no autosave
        AutosaveRestore expected;
    };
    // Each case starts with an older file at aside, so SetAside can be told apart: that file must
    // be replaced by exactly the damaged bytes. The cut-short case keeps the first half of the
    // good bytes.
    const Case cases[] = {
        {"no file", std::nullopt, AutosaveRestore::NoAutosave},
        {"the game of an earlier run", *good, AutosaveRestore::Restored},
        {"cut short", good->substr(0, good->size() / 2), AutosaveRestore::SetAside},
        {"empty", "", AutosaveRestore::SetAside},
        {"not a board", "\x01\x02 garbage", AutosaveRestore::SetAside},
    };
    for (const Case& c : cases) {
        std::remove(path.c_str());
        WriteTestFile(aside, "an older damaged file");
        if (c.file) {
            WriteTestFile(path, *c.file);
        }
        // The flag is turned off before each restore to check that reading an encrypted autosave
        // does not leave it changed.
        SetEncryptValues(false);
        GameState state;
        // Settings 4, 4, true differ from the saved 6, 6, false, so they show whether restore
        // wrote into state.
        state.settings = {4, 4, true};
        Autosave autosave(folders);
        EXPECT_EQ(autosave.restore(state), c.expected) << c.name;
        EXPECT_FALSE(GetEncryptValues()) << c.name << ": the player's flag changed";
        switch (c.expected) {
            case AutosaveRestore::NoAutosave:
                EXPECT_EQ(ReadTestFile(aside), "an older damaged file") << c.name;
                EXPECT_EQ(state.settings, (GameSettings{4, 4, true})) << c.name;
                break;
            case AutosaveRestore::Restored:
                EXPECT_EQ(ReadTestFile(path), good) << c.name << ": a good file is kept";
                EXPECT_EQ(state.settings, RunningGame().settings) << c.name;
                EXPECT_EQ(Colours(state.plansza), Colours(RunningGame().plansza)) << c.name;
                EXPECT_EQ(state.currentRow, 2) << c.name;
                // The cursor comes back at field 1 of row 2, not at the saved field 3.
                EXPECT_EQ(state.currentField, 1) << c.name;
                break;
            case AutosaveRestore::SetAside:
                EXPECT_FALSE(FileExists(path)) << c.name;
                EXPECT_EQ(ReadTestFile(aside), c.file) << c.name << ": not set aside whole";
                EXPECT_EQ(state.settings, (GameSettings{4, 4, true})) << c.name;
                // After setting aside, nothing is left at path, so a second restore finds
                // NoAutosave.
                EXPECT_EQ(autosave.restore(state), AutosaveRestore::NoAutosave)
                    << c.name << ": met again at the next start";
                break;
        }
    }
}

}  // namespace
