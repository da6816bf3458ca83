// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text helpers for tests: every byte value, and Windows-1250 bytes as UTF-8 (to write expected
// texts readably).

#include <string>
#include <string_view>

#include "platform/CodePage.h"

// Every Windows-1250 byte maps into the Basic Multilingual Plane, so one to three UTF-8 bytes
// per character are enough.
inline std::string AnsiToUtf8(std::string_view ansi) {
    std::string utf8;
    for (const char16_t code : AnsiToWide(ansi)) {
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0u | (code >> 6));
            utf8 += static_cast<char>(0x80u | (code & 0x3Fu));
        } else {
            utf8 += static_cast<char>(0xE0u | (code >> 12));
            utf8 += static_cast<char>(0x80u | ((code >> 6) & 0x3Fu));
            utf8 += static_cast<char>(0x80u | (code & 0x3Fu));
        }
    }
    return utf8;
}

// The 256 byte values in order.
inline std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}
