// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/IoCounter.h"
#include "tests/support/TempFolder.h"
#ifndef _WIN32
#include "tests/support/Unprivileged.h"
#endif

#ifndef _WIN32
// While set, fchmod fails as on a file system that keeps no modes. This definition takes the
// C library's place for the whole test program, so the save's own call meets it.
std::atomic<bool> refuseChmod{false};

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    if (refuseChmod) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fchmod, fd, mode));
}
#endif

namespace {

#ifndef _WIN32
class ScopedRefusedChmod {
public:
    ScopedRefusedChmod() { refuseChmod = true; }
    ~ScopedRefusedChmod() { refuseChmod = false; }
    ScopedRefusedChmod(const ScopedRefusedChmod&) = delete;
    ScopedRefusedChmod& operator=(const ScopedRefusedChmod&) = delete;
};

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_old(umask(mask)) {}
    ~ScopedUmask() { umask(m_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

// A process id that belonged to a process which has ended (a child reaped at once).
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

void SetAge(const std::string& path, int seconds) {
    timespec times[2] = {};
    times[0].tv_sec = times[1].tv_sec = time(nullptr) - seconds;
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}
#endif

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

// A device name is a device in every folder: writing "NUL" must not pretend to save.
TEST(Files, AtomicWriteLeavesDevicesAlone) {
    TempFolder dir;
    for (const char* name : {"NUL", "nul.txv", "CON"}) {
        EXPECT_FALSE(WriteFileAtomically(dir / name, "1\r\n")) << name;
    }
    EXPECT_EQ(EntriesIn(dir.path()), 0u) << "no temporary file left behind";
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

// The rest is POSIX's: the file-size limit, special files, stale temporary files left by ended
// processes, file modes.
#ifndef _WIN32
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

// Renaming over a FIFO, a socket or a device node would put a plain file in its place (a
// settings path pointed at /dev/null would take the system's /dev/null): such a save fails and
// touches nothing, also through a link.
TEST(Files, AtomicWriteLeavesSpecialFilesAlone) {
    struct Case {
        const char* name;
        mode_t kind;
        bool throughLink;
    };
    const Case cases[] = {
        {"FIFO", S_IFIFO, false},
        {"socket", S_IFSOCK, false},
        {"device node", S_IFCHR, false},
        {"link to a FIFO", S_IFIFO, true},
        {"link to a device node", S_IFCHR, true},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const std::string special = dir / "special";
        int socketFd = -1;
        if (c.kind == S_IFIFO) {
            ASSERT_EQ(mkfifo(special.c_str(), 0600), 0);
        } else if (c.kind == S_IFSOCK) {
            socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ASSERT_LT(special.size(), sizeof address.sun_path);
            std::memcpy(address.sun_path, special.c_str(), special.size() + 1);
            ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        } else if (mknod(special.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            // A copy of /dev/null's node: creating one needs root.
            std::cout << "[ SKIPPED  ] " << c.name << ": cannot create a device node here ("
                      << std::strerror(errno) << ")\n";
            continue;
        }
        std::string target = special;
        if (c.throughLink) {
            target = dir / "Liczby.ini";
            ASSERT_EQ(symlink("special", target.c_str()), 0);
        }

        EXPECT_FALSE(WriteFileAtomically(target, "1\r\n")) << c.name;
        struct stat info = {};
        ASSERT_EQ(lstat(special.c_str(), &info), 0) << c.name;
        EXPECT_EQ(info.st_mode & S_IFMT, c.kind) << c.name << " is still there";
        EXPECT_EQ(EntriesIn(dir.path()), c.throughLink ? 2u : 1u) << c.name << ": nothing left";
        if (socketFd >= 0) {
            close(socketFd);
        }
    }
}

// A save killed halfway leaves its temporary file; the next save into that folder removes such
// leftovers, and nothing that might still be written or that is not ours.
TEST(Files, AtomicWriteRemovesStaleTemporaryFilesOnly) {
    enum Kind { Regular, Folder, Link };
    const pid_t ended = EndedProcess();
    const pid_t running = getpid();
    struct Case {
        const char* what;
        std::string name;
        Kind kind;
        int ageSeconds;
        bool removed;
    };
    const auto ours = [](pid_t pid, const char* rest) {
        return ".glow-" + std::to_string(pid) + rest;
    };
    const Case cases[] = {
        {"writer ended", ours(ended, "-1f2e-0.tmp"), Regular, 60, true},
        {"writer running, long untouched", ours(running, "-1f2e-1.tmp"), Regular, 3600, true},
        {"writer running, just written", ours(running, "-1f2e-2.tmp"), Regular, 0, false},
        {"writer ended this very moment", ours(ended, "-1f2e-3.tmp"), Regular, 0, false},
        {"a folder of that name", ours(ended, "-1f2e-4.tmp"), Folder, 3600, false},
        {"a link of that name", ours(ended, "-1f2e-5.tmp"), Link, 3600, false},
        {"not hidden", "glow-" + std::to_string(ended) + "-1f2e-6.tmp", Regular, 3600, false},
        {"another ending", ours(ended, "-1f2e-7.tmp.bak"), Regular, 3600, false},
        {"no process id", ".glow--1f2e-8.tmp", Regular, 3600, false},
        {"letters for the id", ".glow-abc-1f2e-9.tmp", Regular, 3600, false},
        {"a player's file", "board.tmp", Regular, 3600, false},
    };
    TempFolder dir;
    WriteTestFile(dir / "elsewhere", "the links point here");
    for (const Case& c : cases) {
        const std::string path = dir / c.name;
        if (c.kind == Regular) {
            WriteTestFile(path, "partial");
        } else if (c.kind == Folder) {
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        } else {
            ASSERT_EQ(symlink("elsewhere", path.c_str()), 0);
        }
        SetAge(path, c.ageSeconds);
    }

    EXPECT_TRUE(WriteFileAtomically(dir / "Zgadulator.ini", "data"));
    for (const Case& c : cases) {
        struct stat info = {};
        EXPECT_EQ(lstat((dir / c.name).c_str(), &info) != 0, c.removed) << c.what;
    }
    EXPECT_EQ(ReadTestFile(dir / "elsewhere"), "the links point here");
}

TEST(Files, AtomicWriteKeepsAnotherUsersTemporaryFile) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "making a file owned by another user needs root";
    }
    TempFolder dir;
    const std::string theirs = dir / (".glow-" + std::to_string(EndedProcess()) + "-1f2e-0.tmp");
    WriteTestFile(theirs, "partial");
    ASSERT_EQ(chown(theirs.c_str(), ScopedUnprivilegedUser::Nobody, ScopedUnprivilegedUser::Nobody),
              0);
    SetAge(theirs, 3600);
    EXPECT_TRUE(WriteFileAtomically(dir / "Zgadulator.ini", "data"));
    EXPECT_EQ(ReadTestFile(theirs), "partial");
}

// Where the file system refuses to set a mode, the new file is made with the old file's
// permissions from the start: a private file stays private, and one whose permissions cannot be
// matched is kept as it was.
TEST(Files, AtomicWriteNeverWidensPermissionsWhenModesAreRefused) {
    struct Case {
        mode_t mode;
        bool saved;
    };
    const Case cases[] = {
        {0600, true},   // within the umask: made so at once
        {0644, true},   // the same
        {0664, false},  // the umask takes group write away and nothing can give it back
        {0400, true},   // root may replace a read-only file; it stays read-only
    };
    const ScopedUmask mask(022);
    for (const Case& c : cases) {
        if (c.mode == 0400 && geteuid() != 0) {
            continue;  // only root may replace a file it may not write
        }
        TempFolder dir;
        const std::string target = dir / "board.txv";
        WriteTestFile(target, "old");
        ASSERT_EQ(chmod(target.c_str(), c.mode), 0);

        bool saved = false;
        {
            const ScopedRefusedChmod refused;
            saved = WriteFileAtomically(target, "new");
        }
        EXPECT_EQ(saved, c.saved) << std::oct << c.mode;
        EXPECT_EQ(ReadTestFile(target), c.saved ? "new" : "old") << std::oct << c.mode;
        struct stat info = {};
        ASSERT_EQ(stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode) << std::oct << c.mode;
        EXPECT_EQ(EntriesIn(dir.path()), 1u) << std::oct << c.mode;
    }
}
#endif

}  // namespace
