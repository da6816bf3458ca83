// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/IoCounter.h"
#include "tests/support/TempFolder.h"
#ifndef _WIN32
#include "tests/support/Unprivileged.h"
#endif

namespace {

TEST(Files, ExistenceOfFilesAndFolders) {
    TempFolder dir;
    WriteTestFile(dir / "file", "x");
    ASSERT_TRUE(std::filesystem::create_directory(dir / "folder"));

    struct Case {
        const char* name;
        bool file;
        bool folder;
    };
    std::vector<Case> cases = {
        {"file", true, false},
        {"folder", false, true},
        {"missing", false, false},
        {"file/below", false, false},
    };
#ifndef _WIN32  // symbolic links are followed on POSIX systems only
    ASSERT_EQ(symlink("file", (dir / "link").c_str()), 0);
    ASSERT_EQ(symlink("missing", (dir / "dangling").c_str()), 0);
    cases.push_back({"link", true, false});
    cases.push_back({"dangling", false, false});
#endif
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(dir / c.name), c.file) << c.name;
        EXPECT_EQ(DirectoryExists(dir / c.name), c.folder) << c.name;
    }
}

TEST(Files, CreateDirectoryMakesOneLevelOnly) {
    TempFolder dir;
    EXPECT_TRUE(CreateDirectory(dir / "a"));
    EXPECT_TRUE(DirectoryExists(dir / "a"));
    EXPECT_FALSE(CreateDirectory(dir / "a")) << "already there";
    EXPECT_FALSE(CreateDirectory(dir / "x/y")) << "parent missing";
    EXPECT_FALSE(DirectoryExists(dir / "x"));
    WriteTestFile(dir / "file", "");
    EXPECT_FALSE(CreateDirectory(dir / "file"));
}

TEST(Files, CreateDirectoryPathMakesMissingParentsPrivate) {
    TempFolder dir;
    EXPECT_TRUE(CreateDirectoryPath(dir / "a/b/c"));
    EXPECT_TRUE(DirectoryExists(dir / "a/b"));
#ifndef _WIN32  // Windows folders take the access rights of their parent
    struct stat info = {};
    ASSERT_EQ(stat((dir / "a/b").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif
    EXPECT_TRUE(CreateDirectoryPath(dir / "a/b/c")) << "existing folder";
    EXPECT_TRUE(CreateDirectoryPath(dir / "a/b/c/")) << "trailing separator";
    WriteTestFile(dir / "file", "");
    EXPECT_FALSE(CreateDirectoryPath(dir / "file/sub"));
    EXPECT_FALSE(CreateDirectoryPath(dir / "file"));
}

TEST(Files, ReadWholeFileHonoursTheLimit) {
    TempFolder dir;
    const std::string content("a\0b\r\nc", 6);
    WriteTestFile(dir / "six", content);

    EXPECT_EQ(ReadWholeFile(dir / "six", 6), content);
    EXPECT_EQ(ReadWholeFile(dir / "six", 100), content);
    EXPECT_FALSE(ReadWholeFile(dir / "six", 5));
    WriteTestFile(dir / "empty", "");
    EXPECT_EQ(ReadWholeFile(dir / "empty", 0), "");
    EXPECT_FALSE(ReadWholeFile(dir / "missing", 100));
    EXPECT_FALSE(ReadWholeFile(dir.path(), 1 << 20)) << "a folder";
}

TEST(Files, HugeFileIsRefusedWithoutReadingIt) {
    TempFolder dir;
    // An 8 GiB file of nothing written: reading it whole would take seconds and all memory.
    WriteTestFile(dir / "huge", "");
    std::filesystem::resize_file(dir / "huge", 8ULL << 30);
    const std::optional<std::uint64_t> before = BytesReadSoFar();
    EXPECT_FALSE(ReadWholeFile(dir / "huge", 64 * 1024));
    const std::optional<std::uint64_t> after = BytesReadSoFar();
    if (before && after) {
        EXPECT_LT(*after - *before, 64u * 1024) << "the file was read";
    }
}

#ifndef _WIN32  // no named pipes in the file system on Windows
TEST(Files, ReadWholeFileRefusesAFifoWithoutBlocking) {
    TempFolder dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(dir / "fifo", 1024));
}
#endif

TEST(Files, AtomicWriteCreatesAndReplaces) {
    TempFolder dir;
    const std::string target = dir / "settings.ini";
    EXPECT_TRUE(WriteFileAtomically(target, "first"));
    EXPECT_EQ(ReadTestFile(target), "first");

#ifndef _WIN32
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
#endif
    // Bytes as they are: no line ends are changed, on Windows neither.
    const std::string binary("\0\xFF\r\n\n", 5);
    EXPECT_TRUE(WriteFileAtomically(target, binary));
    EXPECT_EQ(ReadTestFile(target), binary);
    EXPECT_EQ(ReadWholeFile(target, 5), binary);
#ifndef _WIN32
    struct stat info = {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "a replaced file keeps its permissions";
#endif

    EXPECT_TRUE(WriteFileAtomically(target, ""));
    EXPECT_EQ(ReadTestFile(target), "");
    EXPECT_EQ(EntriesIn(dir.path()), 1u) << "no temporary file left behind";
}

#ifndef _WIN32  // POSIX permissions and symbolic links
TEST(Files, AtomicWriteKeepsThePermissionsOfTheReplacedFile) {
    // Each differs from what a new file gets under the usual umask (0644).
    for (const mode_t mode : {0600u, 0640u, 0660u, 0664u, 0604u}) {
        TempFolder dir;
        const std::string target = dir / "board.txv";
        WriteTestFile(target, "old");
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        struct stat before = {};
        ASSERT_EQ(stat(target.c_str(), &before), 0);

        EXPECT_TRUE(WriteFileAtomically(target, "new")) << std::oct << mode;
        struct stat after = {};
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(ReadTestFile(target), "new");
    }
}

// Saving through a symbolic link writes the file it points to; the link stays a link, and the
// temporary file lives beside the real file (a rename cannot cross file systems).
TEST(Files, AtomicWriteThroughALinkReplacesItsTarget) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link name -> what it holds
        std::string real;                                        // the file that gets the data
    };
    const Case cases[] = {
        {"relative link", {{"board.txv", "real/game.txv"}}, "real/game.txv"},
        {"absolute link", {{"board.txv", "@/real/game.txv"}}, "real/game.txv"},
        {"link to a link",
         {{"board.txv", "hop.txv"}, {"hop.txv", "real/game.txv"}},
         "real/game.txv"},
        {"link up and down",
         {{"board.txv", "../outside/real/game.txv"}},
         "../outside/real/game.txv"},
        {"link to a file not made yet", {{"board.txv", "real/new.txv"}}, "real/new.txv"},
    };
    for (const Case& c : cases) {
        TempFolder top;
        const std::string dir = top / "saves";
        ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
        ASSERT_EQ(mkdir((top / "outside").c_str(), 0700), 0);
        for (const std::string& folder : {dir + "/real", top / "outside/real"}) {
            ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
            WriteTestFile(folder + "/game.txv", "old");
            ASSERT_EQ(chmod((folder + "/game.txv").c_str(), 0600), 0);
        }
        for (const auto& [link, held] : c.links) {
            const std::string text = held[0] == '@' ? dir + held.substr(1) : held;
            ASSERT_EQ(symlink(text.c_str(), (dir + "/" + link).c_str()), 0) << c.name;
        }
        const std::string real = dir + "/" + c.real;

        EXPECT_TRUE(WriteFileAtomically(dir + "/board.txv", "new")) << c.name;
        EXPECT_EQ(ReadTestFile(real), "new") << c.name;
        for (const auto& [link, held] : c.links) {
            struct stat info = {};
            ASSERT_EQ(lstat((dir + "/" + link).c_str(), &info), 0) << c.name;
            EXPECT_TRUE(S_ISLNK(info.st_mode)) << c.name << ": " << link << " is still a link";
        }
        struct stat info = {};
        ASSERT_EQ(stat(real.c_str(), &info), 0);
        if (c.real.find("new") == std::string::npos) {
            EXPECT_EQ(info.st_mode & 0777, 0600u) << c.name << ": the real file's mode stays";
        }
        EXPECT_EQ(EntriesIn(dir), c.links.size() + 1) << c.name << ": nothing beside the links";
        const std::string realFolder = real.substr(0, real.rfind('/'));
        EXPECT_EQ(EntriesIn(realFolder), c.real.find("new") == std::string::npos ? 1u : 2u)
            << c.name << ": no temporary file left beside the real file";
    }
}

TEST(Files, AtomicWriteFailsOnALoopOfLinks) {
    TempFolder dir;
    ASSERT_EQ(symlink("b.txv", (dir / "a.txv").c_str()), 0);
    ASSERT_EQ(symlink("a.txv", (dir / "b.txv").c_str()), 0);
    EXPECT_FALSE(WriteFileAtomically(dir / "a.txv", "data"));
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// A file the user may not write must not be replaced just because its folder allows renames.
// Root may write any file, so the check runs as an unprivileged user.
TEST(Files, AtomicWriteRefusesAFileTheUserMayNotWrite) {
    TempFolder dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);  // anyone may create and rename here
    const std::string target = dir / "board.txv";
    WriteTestFile(target, "read-only");
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    const std::string link = dir / "link.txv";
    ASSERT_EQ(symlink("board.txv", link.c_str()), 0);

    ScopedUnprivilegedUser user;
    if (!user.active()) {
        GTEST_SKIP() << "needs a user without root's override: " << user.reason();
    }
    // The folder must be reachable for that user, or the refusal below would prove nothing.
    if (!WriteFileAtomically(dir / "control.txv", "written")) {
        GTEST_SKIP() << "the temporary folder " << dir.path()
                     << " cannot be written by an unprivileged user";
    }
    EXPECT_FALSE(WriteFileAtomically(target, "new"));
    EXPECT_FALSE(WriteFileAtomically(link, "new")) << "not through a link either";
    EXPECT_EQ(ReadTestFile(target), "read-only");
    EXPECT_EQ(EntriesIn(dir.path()), 3u) << "no temporary file left behind";
}
#else
// A read-only file binds every user on Windows, administrators too.
TEST(Files, AtomicWriteRefusesAReadOnlyFile) {
    TempFolder dir;
    const std::string target = dir / "board.txv";
    WriteTestFile(target, "read-only");
    using std::filesystem::perms;
    std::filesystem::permissions(target,
                                 perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadTestFile(target), "read-only");
    EXPECT_EQ(EntriesIn(dir.path()), 1u) << "no temporary file left behind";
    std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}
#endif

TEST(Files, AtomicWriteTakesNamesUpToTheLengthLimit) {
    TempFolder dir;
    const std::string target = dir / (std::string(251, 'p') + ".txv");  // 255 bytes
    EXPECT_TRUE(WriteFileAtomically(target, "board"));
    EXPECT_EQ(ReadTestFile(target), "board");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(Files, AtomicWriteFailsWhenTheFolderIsAFile) {
    TempFolder dir;
    WriteTestFile(dir / "Tervik", "not a folder");
    EXPECT_FALSE(WriteFileAtomically(dir / "Tervik/Zgadulator.ini", "data"));
    EXPECT_EQ(ReadTestFile(dir / "Tervik"), "not a folder");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(Files, AtomicWriteOverAFolderFailsAndLeavesIt) {
    TempFolder dir;
    ASSERT_TRUE(std::filesystem::create_directory(dir / "target"));
    WriteTestFile(dir / "target/inside", "kept");
    EXPECT_FALSE(WriteFileAtomically(dir / "target", "data"));
    EXPECT_EQ(ReadTestFile(dir / "target/inside"), "kept");
    EXPECT_EQ(EntriesIn(dir.path()), 1u) << "the temporary file is removed";
}

#ifndef _WIN32  // the file-size limit is POSIX's
// A write cut short (here by the file-size limit, which binds root as well as anyone, as a
// full disk would) leaves the old file whole and no temporary file behind.
TEST(Files, AtomicWriteCutShortKeepsTheOldFile) {
    TempFolder dir;
    const std::string target = dir / "board.txv";
    WriteTestFile(target, "old content");

    bool written = true;
    {
        ScopedFileSizeLimit limit(16);
        written = WriteFileAtomically(target, std::string(100, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadTestFile(target), "old content");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}
#endif

}  // namespace
