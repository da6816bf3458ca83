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
    TempFolder m_root;
    std::string m_config = m_root / "config";
    std::string m_folder = m_config + "/Tervik/Zgadulator";
    std::string m_file = m_folder + "/Liczby.ini";
    UserFolders m_folders{m_config, m_root.path(), m_root / "state"};

    void makeFolders() { ASSERT_TRUE(std::filesystem::create_directories(m_folder)); }
};

TEST_F(NumbersMode, OnlyAOneMeansOn) {
    makeFolders();
    EXPECT_EQ(NumbersModeFilePath(m_folders), m_file);
    EXPECT_FALSE(LoadNumbersMode(m_folders)) << "no file";
    struct Case {
        const char* name;
        std::string bytes;
        bool on;
    };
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
        WriteTestFile(m_file, c.bytes);
        EXPECT_EQ(LoadNumbersMode(m_folders), c.on);
    }
    // Something that cannot be read as a file is off, too.
    std::remove(m_file.c_str());
    ASSERT_TRUE(std::filesystem::create_directory(m_file));
    EXPECT_FALSE(LoadNumbersMode(m_folders));
}

TEST_F(NumbersMode, StoringMakesTheFoldersAndLeavesTheSettingsFileAlone) {
    ASSERT_TRUE(StoreNumbersMode(true, m_folders));
    EXPECT_EQ(ReadTestFile(m_file), "1\r\n");
    EXPECT_TRUE(LoadNumbersMode(m_folders));
    EXPECT_FALSE(ReadTestFile(m_folder + "/Zgadulator.ini").has_value());

    GameSettings settings{5, 7, true};
    InitSettings(settings, m_folders);  // no settings file yet: the defaults are written
    const auto settingsBytes = ReadTestFile(m_folder + "/Zgadulator.ini");
    ASSERT_TRUE(settingsBytes.has_value());
    ASSERT_TRUE(StoreNumbersMode(false, m_folders));
    EXPECT_EQ(ReadTestFile(m_file), "0\r\n");
    EXPECT_FALSE(LoadNumbersMode(m_folders));
    EXPECT_EQ(ReadTestFile(m_folder + "/Zgadulator.ini"), settingsBytes);
    EXPECT_EQ(EntriesIn(m_folder), 2u) << "no temporary file left behind";
}

TEST_F(NumbersMode, AFolderThatCannotBeMadeIsReportedNotRaised) {
    WriteTestFile(m_config, "a file where the config folder should be");
    EXPECT_FALSE(StoreNumbersMode(true, m_folders));
    EXPECT_FALSE(LoadNumbersMode(m_folders));
}

}  // namespace
