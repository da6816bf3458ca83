// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WideText.h"

#include <windows.h>

#include <algorithm>

// Every failure gives an empty result: empty input, an embedded NUL, invalid UTF-8, or a failed
// GetFullPathNameW.
std::wstring WidePath(std::string_view utf8) {
    if (utf8.empty() || utf8.find('\0') != std::string_view::npos) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    // Called first with no buffer to get the count of UTF-16 units; the size passed excludes a
    // terminator, so none is counted.
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    // Past the classic length limit (MAX_PATH, less 12 for CreateDirectoryW) only the \\?\ form
    // reaches the file; that form is taken literally, so the path is made full first.
    if (wide.size() >= MAX_PATH - 12 && wide.rfind(L"\\\\?\\", 0) != 0) {
        // The first call's result counts the terminating NUL; on success the second returns the
        // length without it, so written >= needed means the buffer was too small.
        const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
        std::wstring full(needed, L'\0');
        const DWORD written = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
        if (written == 0 || written >= needed) {
            return {};
        }
        full.resize(written);
        // A network path "\\server\share\x" becomes "\\?\UNC\server\share\x"; "C:\dir\x" becomes
        // "\\?\C:\dir\x".
        return full.rfind(L"\\\\", 0) == 0 ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full;
    }
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    // Same two-call pattern: measure the UTF-8 byte count, then fill exactly that many.
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}
