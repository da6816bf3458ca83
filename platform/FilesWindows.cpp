// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file services on Windows: UTF-8 paths become the wide paths of the W functions, and a file
// is replaced with ReplaceFileW, which keeps the old file's attributes and access rights.
#include "platform/Files.h"

#include <windows.h>
// windows.h spells CreateDirectory as a macro for CreateDirectoryW; ours is a function.
#undef CreateDirectory

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/WideText.h"

namespace {

DWORD Attributes(const std::string& path) {
    const std::wstring wide = WidePath(path);
    return wide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide.c_str());
}

std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A new file beside the target, created exclusively so nothing else is ever overwritten.
HANDLE CreateTemporaryBeside(const std::string& path, std::wstring& tempPath) {
    static std::atomic<unsigned> counter{0};
    const unsigned long long stamp = GetTickCount64();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[64];
        std::snprintf(name, sizeof name, "/.glow-%lu-%llx-%u.tmp", GetCurrentProcessId(), stamp,
                      counter.fetch_add(1));
        tempPath = WidePath(ParentFolder(path) + name);
        if (tempPath.empty()) {
            return INVALID_HANDLE_VALUE;
        }
        const HANDLE file = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool FileExists(const std::string& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateDirectory(const std::string& path) {
    const std::wstring wide = WidePath(path);
    return !wide.empty() && CreateDirectoryW(wide.c_str(), nullptr) != 0;
}

// A new folder inherits the access rights of its parent; below the user's profile only the
// user (and the administrators) may read it.
bool CreateDirectoryPath(const std::string& path) {
    if (path.empty() || DirectoryExists(path)) {
        return !path.empty();
    }
    const std::string parent = ParentFolder(path);
    if (parent != path && !CreateDirectoryPath(parent)) {
        return false;
    }
    return CreateDirectory(path) || DirectoryExists(path);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    const std::wstring wide = WidePath(path);
    if (wide.empty()) {
        return std::nullopt;
    }
    // Others may go on reading, writing or replacing it meanwhile, as on POSIX. A folder cannot
    // be opened this way; a device or a pipe is refused below as not a file on disk.
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        CloseHandle(file);
        return std::nullopt;
    }
    // The file may grow meanwhile: read at most one byte beyond the limit to notice.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size.QuadPart) + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + filled, wanted, &got, nullptr)) {
            CloseHandle(file);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += got;
        if (filled == bytes.size() && filled <= maxBytes) {
            bytes.resize(std::min(maxBytes, bytes.size() * 2) + 1);
        }
    }
    CloseHandle(file);
    if (filled > maxBytes) {
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::wstring target = WidePath(path);
    if (target.empty()) {
        return false;
    }
    const DWORD old = GetFileAttributesW(target.c_str());
    const bool replacing = old != INVALID_FILE_ATTRIBUTES;
    // A read-only file is refused and left as it is, as writing it in place would be; so is a
    // folder.
    if (replacing && (old & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        return false;
    }
    // Only a file on disk is replaced: a device name (NUL, CON, COM1 in any folder) or a pipe is
    // left alone and the write fails.
    const HANDLE existing =
        CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        const bool onDisk = GetFileType(existing) == FILE_TYPE_DISK;
        CloseHandle(existing);
        if (!onDisk) {
            return false;
        }
    }
    std::wstring tempPath;
    const HANDLE file = CreateTemporaryBeside(path, tempPath);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool ok = WriteAll(file, bytes) && FlushFileBuffers(file) != 0;
    ok = CloseHandle(file) != 0 && ok;
    if (ok) {
        // ReplaceFileW gives the new file the old one's attributes and access rights; it fails
        // when there is no old file (or it vanished meanwhile), and then the new one is moved.
        ok = (replacing && ReplaceFileW(target.c_str(), tempPath.c_str(), nullptr,
                                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) ||
             MoveFileExW(tempPath.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    if (!ok) {
        DeleteFileW(tempPath.c_str());
        return false;
    }
    return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
    const std::wstring wideFrom = WidePath(from);
    const std::wstring wideTo = WidePath(to);
    return !wideFrom.empty() && !wideTo.empty() &&
           MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}
