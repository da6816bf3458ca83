// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/SoundMode.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/TempFolder.h"

namespace {

class SoundMode : public ::testing::Test {
protected:
    TempFolder root;
    std::string config = root / "config";
    std::string folder = config + "/Tervik/Zgadulator";
    std::string file = folder + "/Dzwiek.ini";
    UserFolders folders{config, root.path(), root / "state"};
};

// The reverse of the numbers mode: a missing, odd or oversized file means on. Only an exact 0,
// bare or followed by CR LF, turns sound off.
TEST_F(SoundMode, OnlyAZeroMeansOff) {
    EXPECT_EQ(SoundModeFilePath(folders), file);
    EXPECT_TRUE(LoadSoundOn(folders)) << "no file";
    ASSERT_TRUE(StoreSoundOn(true, folders));  // makes the folders
    struct Case {
        const char* name;
        std::string bytes;
        bool on;
    };
    // The too-large case starts with a valid 0 but adds MaxSoundModeFileBytes newlines, so the
    // size limit wins and sound stays on.
    const Case cases[] = {
        {"zero with CR LF", "0\r\n", false},
        {"zero alone", "0", false},
        {"one", "1\r\n", true},
        {"empty", "", true},
        {"zero twice", "00\r\n", true},
        {"blank before", " 0\r\n", true},
        {"text", "off\r\n", true},
        {"too large", "0\r\n" + std::string(MaxSoundModeFileBytes, '\n'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTestFile(file, c.bytes);
        EXPECT_EQ(LoadSoundOn(folders), c.on);
    }
}

TEST_F(SoundMode, StoredChoiceIsReadBackAndFailureIsReported) {
    ASSERT_TRUE(StoreSoundOn(false, folders));
    EXPECT_EQ(ReadTestFile(file), "0\r\n");
    EXPECT_FALSE(LoadSoundOn(folders));
    ASSERT_TRUE(StoreSoundOn(true, folders));
    EXPECT_EQ(ReadTestFile(file), "1\r\n");
    // Only Dzwiek.ini remains after two rewrites.
    EXPECT_EQ(EntriesIn(folder), 1u) << "no temporary file left behind";

    TempFolder other;
    const UserFolders blocked{other / "config", other.path(), other / "state"};
    // A file in place of config blocks the folders. Storing fails, and loading falls back to on.
    WriteTestFile(other / "config", "a file where the config folder should be");
    EXPECT_FALSE(StoreSoundOn(false, blocked));
    EXPECT_TRUE(LoadSoundOn(blocked));
}

}  // namespace
