// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// Requests handed over faster than the disk takes them: the file ends as the newest says.
TEST(BackgroundFile, TheNewestRequestDecidesWhatTheFileHolds) {
    TempFolder folder;
    const std::string path = folder / "plik.txv";
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> requests;  // nothing: remove
        std::optional<std::string> expected;               // nothing: no file
    };
    const Case cases[] = {
        {"one write", {"a"}, "a"},
        {"writes in a row", {"a", "bb", "ccc"}, "ccc"},
        {"write then remove", {"a", std::nullopt}, std::nullopt},
        {"remove then write", {std::nullopt, "a"}, "a"},
        {"remove with no file", {std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::remove(path.c_str());
        BackgroundFile file(path);
        for (const auto& request : c.requests) {
            if (request) {
                file.write(*request);
            } else {
                file.remove();
            }
        }
        EXPECT_TRUE(file.flush()) << c.name;
        EXPECT_EQ(ReadTestFile(path), c.expected) << c.name;
        EXPECT_EQ(EntriesIn(folder.path()), c.expected ? 1u : 0u) << c.name << ": a stray file";
    }
}

TEST(BackgroundFile, MakesAMissingFolderAndReportsAFailedWrite) {
    TempFolder folder;
    BackgroundFile deep(folder / "state/Tervik/plik.txv");
    deep.write("a");
    EXPECT_TRUE(deep.flush());
    EXPECT_EQ(ReadTestFile(folder / "state/Tervik/plik.txv"), "a");
#ifndef _WIN32  // Windows folders take the access rights of their parent
    struct stat info = {};
    ASSERT_EQ(stat((folder / "state/Tervik").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << "the folders it makes are the owner's only";
#endif

    WriteTestFile(folder / "a file", "");
    BackgroundFile nowhere(folder / "a file/plik.txv");
    nowhere.write("a");
    EXPECT_FALSE(nowhere.flush());
    EXPECT_TRUE(BackgroundFile(folder / "untouched.txv").flush()) << "nothing was asked";
}

TEST(BackgroundFile, TheEndFinishesTheLastRequest) {
    TempFolder folder;

    // No flush: the end of the object still leaves the file as the last request says.
    auto file = std::make_unique<BackgroundFile>(folder / "plik.txv");
    file->write("first");
    file->write("last");
    file.reset();
    EXPECT_EQ(ReadTestFile(folder / "plik.txv"), "last");
}

}  // namespace
