// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/NumbersMode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "persistence/UIni.h"
#include "tests/support/TempFolder.h"

namespace {

// A config folder of its own for each test; the settings folders are not made in advance.
class NumbersMode : public ::testing::Test {
protected:
    TempFolder root;
    std::string config = root / "config";
    std::string folder = config + "/Tervik/Zgadulator";
    std::string file = folder + "/Liczby.ini";
    // NumbersModeFilePath is expected to place Liczby.ini under config/Tervik/Zgadulator, none of
    // which exists yet.
    UserFolders folders{config, root.path(), root / "state"};

    // create_directories returns false when the folder already exists, so this can run at most
    // once per test.
    void makeFolders() { ASSERT_TRUE(std::filesystem::create_directories(folder)); }
};

TEST_F(NumbersMode, OnlyAOneMeansOn) {
    makeFolders();
    EXPECT_EQ(NumbersModeFilePath(folders), file);
    EXPECT_FALSE(LoadNumbersMode(folders)) << "no file";
    struct Case {
        const char* name;
        std::string bytes;
        bool on;
    };
    // Only an exact 1, followed by nothing, LF or CR LF, reads as on. A second character, a
    // leading blank, an extra line or a NUL turns it off. The too-large case is 3 bytes plus
    // MaxNumbersModeFileBytes newlines, over the limit even though it starts with a valid line.
    const Case cases[] = {
        {"one with CR LF", "1\r\n", true},
        {"one alone", "1", true},
        {"one with LF", "1\n", true},
        {"zero", "0\r\n", false},
        {"empty", "", false},
        {"two", "2\r\n", false},
        {"one twice", "11\r\n", false},
        {"blank before", " 1\r\n", false},
        {"a second line", "1\r\n1\r\n0", false},
        {"text", "true\r\n", false},
        {"NUL after", std::string("1\0", 2), false},
        {"too large", "1\r\n" + std::string(MaxNumbersModeFileBytes, '\n'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTestFile(file, c.bytes);
        EXPECT_EQ(LoadNumbersMode(folders), c.on);
    }
    // Something that cannot be read as a file is off, too.
    std::remove(file.c_str());
    // A folder at the file's path cannot be read as a file, and it must read as off rather than
    // fail.
    ASSERT_TRUE(std::filesystem::create_directory(file));
    EXPECT_FALSE(LoadNumbersMode(folders));
}

TEST_F(NumbersMode, StoringMakesTheFoldersAndLeavesTheSettingsFileAlone) {
    // No folders exist yet. StoreNumbersMode must create them and write only Liczby.ini.
    ASSERT_TRUE(StoreNumbersMode(true, folders));
    EXPECT_EQ(ReadTestFile(file), "1\r\n");
    EXPECT_TRUE(LoadNumbersMode(folders));
    EXPECT_FALSE(ReadTestFile(folder + "/Zgadulator.ini").has_value());

    GameSettings settings{5, 7, true};
    InitSettings(settings, folders);  // no settings file yet: the defaults are written
    const auto settingsBytes = ReadTestFile(folder + "/Zgadulator.ini");
    ASSERT_TRUE(settingsBytes.has_value());
    ASSERT_TRUE(StoreNumbersMode(false, folders));
    EXPECT_EQ(ReadTestFile(file), "0\r\n");
    EXPECT_FALSE(LoadNumbersMode(folders));
    EXPECT_EQ(ReadTestFile(folder + "/Zgadulator.ini"), settingsBytes);
    // The two entries are Liczby.ini and Zgadulator.ini; a third would be a temporary file left
    // over from the rewrite.
    EXPECT_EQ(EntriesIn(folder), 2u) << "no temporary file left behind";
}

TEST_F(NumbersMode, AFolderThatCannotBeMadeIsReportedNotRaised) {
    // A file where config should be blocks the folders. Both calls return false rather than
    // throwing.
    WriteTestFile(config, "a file where the config folder should be");
    EXPECT_FALSE(StoreNumbersMode(true, folders));
    EXPECT_FALSE(LoadNumbersMode(folders));
}

}  // namespace
