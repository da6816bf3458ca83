#include "platform/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

TEST(Files, ExistenceOfFilesAndFolders) {
    TempFolder dir;
    WriteTestFile(dir / "file", "x");
    ASSERT_EQ(mkdir((dir / "folder").c_str(), 0700), 0);
    ASSERT_EQ(symlink("file", (dir / "link").c_str()), 0);
    ASSERT_EQ(symlink("missing", (dir / "dangling").c_str()), 0);

    struct Case {
        const char* name;
        bool file;
        bool folder;
    };
    const Case cases[] = {
        {"file", true, false},      {"folder", false, true},   {"link", true, false},
        {"dangling", false, false}, {"missing", false, false}, {"file/below", false, false},
    };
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
    struct stat info {};
    ASSERT_EQ(stat((dir / "a/b").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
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
    // A sparse 8 GiB file: reading it whole would take seconds and all memory.
    const int fd = open((dir / "huge").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 8LL << 30), 0);
    close(fd);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ReadWholeFile(dir / "huge", 64 * 1024));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST(Files, ReadWholeFileRefusesAFifoWithoutBlocking) {
    TempFolder dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(dir / "fifo", 1024));
}

TEST(Files, AtomicWriteCreatesAndReplaces) {
    TempFolder dir;
    const std::string target = dir / "settings.ini";
    EXPECT_TRUE(WriteFileAtomically(target, "first"));
    EXPECT_EQ(ReadTestFile(target), "first");

    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    const std::string binary("\0\xFF\r\n", 4);
    EXPECT_TRUE(WriteFileAtomically(target, binary));
    EXPECT_EQ(ReadTestFile(target), binary);
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "a replaced file keeps its permissions";

    EXPECT_TRUE(WriteFileAtomically(target, ""));
    EXPECT_EQ(ReadTestFile(target), "");
    EXPECT_EQ(EntriesIn(dir.path()), 1u) << "no temporary file left behind";
}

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
    ASSERT_EQ(mkdir((dir / "target").c_str(), 0700), 0);
    WriteTestFile(dir / "target/inside", "kept");
    EXPECT_FALSE(WriteFileAtomically(dir / "target", "data"));
    EXPECT_EQ(ReadTestFile(dir / "target/inside"), "kept");
    EXPECT_EQ(EntriesIn(dir.path()), 1u) << "the temporary file is removed";
}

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

}  // namespace
