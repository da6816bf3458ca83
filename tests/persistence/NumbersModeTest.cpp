// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/NumbersMode.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "persistence/UIni.h"
#include "tests/support/TempFolder.h"

namespace {

// A config folder of its own for each test; the settings folders are not made in advance.
class NumbersModeTest : public ::testing::Test {
protected:
    TempFolder m_root;
    std::string m_config = m_root / "config";
    std::string m_folder = m_config + "/Tervik/Zgadulator";
    std::string m_file = m_folder + "/Liczby.ini";
    ScopedEnv m_homeEnv{"HOME", m_root.path()};
    ScopedEnv m_configEnv{"XDG_CONFIG_HOME", m_config};

    void makeFolders() {
        ASSERT_EQ(mkdir(m_config.c_str(), 0700), 0);
        ASSERT_EQ(mkdir((m_config + "/Tervik").c_str(), 0700), 0);
        ASSERT_EQ(mkdir(m_folder.c_str(), 0700), 0);
    }
};

TEST_F(NumbersModeTest, OnlyAOneMeansOn) {
    makeFolders();
    EXPECT_EQ(NumbersModeFilePath(), m_file);
    EXPECT_FALSE(LoadNumbersMode()) << "no file";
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
        writeTestFile(m_file, c.bytes);
        EXPECT_EQ(LoadNumbersMode(), c.on);
    }
    // Something that cannot be read as a file is off, too.
    std::remove(m_file.c_str());
    ASSERT_EQ(mkdir(m_file.c_str(), 0700), 0);
    EXPECT_FALSE(LoadNumbersMode());
}

TEST_F(NumbersModeTest, StoringMakesTheFoldersAndLeavesTheSettingsFileAlone) {
    ASSERT_TRUE(StoreNumbersMode(true));
    EXPECT_EQ(readTestFile(m_file), "1\r\n");
    EXPECT_TRUE(LoadNumbersMode());
    EXPECT_FALSE(readTestFile(m_folder + "/Zgadulator.ini").has_value());

    GameSettings settings{5, 7, true};
    InitSettings(settings);  // no settings file yet: the defaults are written
    const auto settingsBytes = readTestFile(m_folder + "/Zgadulator.ini");
    ASSERT_TRUE(settingsBytes.has_value());
    ASSERT_TRUE(StoreNumbersMode(false));
    EXPECT_EQ(readTestFile(m_file), "0\r\n");
    EXPECT_FALSE(LoadNumbersMode());
    EXPECT_EQ(readTestFile(m_folder + "/Zgadulator.ini"), settingsBytes);
    EXPECT_EQ(entriesIn(m_folder), 2u) << "no temporary file left behind";
}

TEST_F(NumbersModeTest, AFolderThatCannotBeMadeIsReportedNotRaised) {
    writeTestFile(m_config, "a file where the config folder should be");
    EXPECT_FALSE(StoreNumbersMode(true));
    EXPECT_FALSE(LoadNumbersMode());
}

}  // namespace
