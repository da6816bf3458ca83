// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/PlayFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/Files.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(PlayFolder, LivesUnderTheStateFolderAndIsMadeOwnerOnly) {
    TempFolder root;
    const UserFolders folders{root / "config", root / "Documents", root / "state"};
    const std::string folder = root / "state/Tervik/Zgadulator";
    // The play folder is state/Tervik/Zgadulator, and PlayFilePath appends the file name after a
    // slash.
    EXPECT_EQ(PlayFolderPath(folders), folder);
    EXPECT_EQ(PlayFilePath(folders, "Przerwana.txv"), folder + "/Przerwana.txv");

    ASSERT_TRUE(EnsurePlayFolder(folders));
    // EnsurePlayFolder succeeds again when the folder is already there.
    ASSERT_TRUE(EnsurePlayFolder(folders)) << "a second time, with the folder there";
    EXPECT_TRUE(DirectoryExists(folder));
#ifndef _WIN32  // Windows folders take the access rights of their parent
    struct stat info = {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // Masking with 0077 keeps only the group and other permission bits, and all of them must be
    // zero.
    EXPECT_EQ(info.st_mode & 0077, 0u);
#endif
}

TEST(PlayFolder, NoStateFolderMeansNothingIsKept) {
    // An empty state folder gives empty paths, and EnsurePlayFolder reports false, so nothing is
    // written anywhere else.
    const UserFolders folders{"/nonexistent/config", "/nonexistent", ""};
    EXPECT_EQ(PlayFolderPath(folders), "");
    EXPECT_EQ(PlayFilePath(folders, "Przerwana.txv"), "");
    EXPECT_FALSE(EnsurePlayFolder(folders));
}

}  // namespace
