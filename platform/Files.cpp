// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view TemporaryPrefix = ".glow-";
constexpr std::string_view TemporarySuffix = ".tmp";

// A new file beside the target, created exclusively so nothing else is ever overwritten. Its
// name carries our process id, so a later save can tell whether its writer still runs.
int CreateTemporaryBeside(const std::string& path, std::string& tempPath, mode_t mode) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A short hidden name of its own, so a target whose name is near the length limit
        // can still be written.
        char name[64];
        std::snprintf(name, sizeof name, "/%.*s%ld-%llx-%u%.*s",
                      static_cast<int>(TemporaryPrefix.size()), TemporaryPrefix.data(),
                      static_cast<long>(getpid()), stamp, counter.fetch_add(1),
                      static_cast<int>(TemporarySuffix.size()), TemporarySuffix.data());
        tempPath = ParentFolder(path) + name;
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool AllOf(std::string_view text, bool (*accepted)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), accepted);
}

// The process that wrote a temporary file named as CreateTemporaryBeside names them
// (".glow-<pid>-<hex stamp>-<counter>.tmp"); nothing for any other name.
std::optional<pid_t> WriterOfTemporary(std::string_view name) {
    if (!name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix)) {
        return std::nullopt;
    }
    name.remove_prefix(TemporaryPrefix.size());
    name.remove_suffix(TemporarySuffix.size());
    const std::size_t first = name.find('-');
    const std::size_t second = name.find('-', first == std::string_view::npos ? first : first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view pid = name.substr(0, first);
    const auto decimal = [](char c) { return c >= '0' && c <= '9'; };
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (!AllOf(pid, decimal) || pid.size() > 9 || pid.front() == '0' ||
        !AllOf(name.substr(first + 1, second - first - 1), hex) ||
        !AllOf(name.substr(second + 1), decimal)) {
        return std::nullopt;
    }
    long value = 0;
    for (const char digit : pid) {
        value = value * 10 + (digit - '0');
    }
    return static_cast<pid_t>(value);
}

// A writer takes milliseconds; one whose file has not changed for this long was stopped for
// good, even if its process id now belongs to another process.
constexpr std::time_t AbandonedAfterSeconds = 5 * 60;
// A file whose writer is gone is still left alone this long: the id may be one of another
// machine or sandbox sharing the folder, where that writer runs on.
constexpr std::time_t GoneWriterGraceSeconds = 30;

// Removes the temporary files that saves killed halfway left in `folder`: regular files of our
// name pattern owned by this user, whose writer no longer runs or which were abandoned long
// ago. Nothing else is ever touched.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const int folderFd = dirfd(listing);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        const std::optional<pid_t> writer = WriterOfTemporary(entry->d_name);
        struct stat info = {};
        if (!writer || fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
            continue;
        }
        const std::time_t untouched = now - info.st_mtime;
        // EPERM means the process exists under another user: it is not gone.
        const bool writerGone = kill(*writer, 0) != 0 && errno == ESRCH;
        if ((writerGone && untouched > GoneWriterGraceSeconds) ||
            untouched > AbandonedAfterSeconds) {
            unlinkat(folderFd, entry->d_name, 0);
        }
    }
    closedir(listing);
}

// The file a save to `path` must replace: symbolic links are followed (also one whose target
// does not exist yet) so that the link stays a link and its target gets the new content. Empty
// when the chain of links is too long or cannot be read.
std::string FinalTarget(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info = {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1,
                           '\0');
        const ssize_t length = readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            return {};  // unreadable, or changed while we looked
        }
        target.resize(static_cast<std::size_t>(length));
        if (target.empty()) {
            return {};
        }
        current = target.front() == '/' ? target : ParentFolder(current) + "/" + target;
    }
    return {};  // a loop of links
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDirectory(const std::string& path) {
    return mkdir(path.c_str(), 0777) == 0;
}

bool CreateDirectoryPath(const std::string& path) {
    if (path.empty() || DirectoryExists(path)) {
        return !path.empty();
    }
    const std::string parent = ParentFolder(path);
    if (parent != path && !CreateDirectoryPath(parent)) {
        return false;
    }
    return mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && DirectoryExists(path));
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO must not hang; it is refused below as not a regular file.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info = {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<unsigned long long>(info.st_size) > maxBytes) {
        close(fd);
        return std::nullopt;
    }
    // The file may grow after fstat: read at most one byte beyond the limit to notice.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
        if (filled == bytes.size() && filled <= maxBytes) {
            bytes.resize(std::min(maxBytes, bytes.size() * 2) + 1);
        }
    }
    close(fd);
    if (filled > maxBytes) {
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return false;
    }
    const std::string target = FinalTarget(path);
    if (target.empty()) {
        return false;
    }
    struct stat old = {};
    const bool replacing = lstat(target.c_str(), &old) == 0;
    // Only a regular file is ever replaced: a rename over a FIFO, a socket or a device node
    // would put a plain file in its place (a settings path pointed at /dev/null would take the
    // system's /dev/null with it).
    if (replacing && !S_ISREG(old.st_mode)) {
        return false;
    }
    // The rename would replace a file that the user may not write (the folder's permission is
    // enough for it): refuse, as writing the file in place would be refused. Root passes here,
    // as it may write any file.
    if (replacing && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return false;
    }
    RemoveStaleTemporaries(ParentFolder(target));
    std::string tempPath;
    // Made with the old file's permissions from the start (the umask may only narrow them), so
    // the new content is never readable by more users than the old, even for a moment.
    const int fd = CreateTemporaryBeside(target, tempPath, replacing ? old.st_mode & 0777 : 0666);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    if (replacing) {
        // The replacement keeps the old file's owner where we may give it (root, or a group the
        // user is in) and its permissions; chown first, as it may clear set-id bits.
        if (fchown(fd, old.st_uid, old.st_gid) != 0) {
            (void)!fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        }
        fchmod(fd, old.st_mode & 07777);
        // Where modes are refused (some file systems, a chmod denied) the permissions must
        // still come out as they were, or the old file stays.
        struct stat made = {};
        ok = fstat(fd, &made) == 0 && (made.st_mode & 0777) == (old.st_mode & 0777);
    }
    ok = ok && WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(tempPath.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is in place whatever this reports.
    const int folder = open(ParentFolder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}
