// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>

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

// A new file beside the target, created exclusively so nothing else is ever overwritten.
// Mode 0666 lets the umask decide, as for any newly created file.
int CreateTemporaryBeside(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A short hidden name of its own, so a target whose name is near the length limit
        // can still be written.
        char name[64];
        std::snprintf(name, sizeof name, "/.glow-%ld-%llx-%u.tmp", static_cast<long>(getpid()),
                      stamp, counter.fetch_add(1));
        tempPath = ParentFolder(path) + name;
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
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
    const bool replacing = stat(target.c_str(), &old) == 0;
    // The rename would replace a file that the user may not write (the folder's permission is
    // enough for it): refuse, as writing the file in place would be refused. Root passes here,
    // as it may write any file.
    if (replacing && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return false;
    }
    std::string tempPath;
    const int fd = CreateTemporaryBeside(target, tempPath);
    if (fd < 0) {
        return false;
    }
    if (replacing && S_ISREG(old.st_mode)) {
        // The replacement keeps the old file's owner where we may give it (root, or a group the
        // user is in) and its permissions; chown first, as it may clear set-id bits.
        if (fchown(fd, old.st_uid, old.st_gid) != 0) {
            (void)!fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        }
        fchmod(fd, old.st_mode & 07777);
    }
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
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
