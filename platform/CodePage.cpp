// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// UTF-16 code of each byte 0x80..0xFF; the bytes below 0x80 are ASCII. The five bytes the code
// page leaves undefined stand for the C1 control of the same number, so every byte round-trips.
constexpr std::array<char16_t, 128> HighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

struct ReverseEntry {
    char16_t code;
    unsigned char byte;
};

// The high half sorted by character, for the way back.
constexpr std::array<ReverseEntry, 128> ReverseTable = [] {
    std::array<ReverseEntry, 128> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = {HighHalf[i], static_cast<unsigned char>(0x80 + i)};
    }
    std::sort(table.begin(), table.end(),
              [](const ReverseEntry& a, const ReverseEntry& b) { return a.code < b.code; });
    return table;
}();

constexpr char Unmappable = '?';

char16_t ByteToWide(unsigned char byte) {
    return byte < 0x80 ? static_cast<char16_t>(byte) : HighHalf[byte - 0x80u];
}

char WideToByte(char32_t code) {
    if (code < 0x80) {
        return static_cast<char>(code);
    }
    const auto it = std::lower_bound(
        ReverseTable.begin(), ReverseTable.end(), code,
        [](const ReverseEntry& entry, char32_t wanted) { return entry.code < wanted; });
    if (it == ReverseTable.end() || it->code != code) {
        return Unmappable;
    }
    return static_cast<char>(it->byte);
}

unsigned char UpperByte(unsigned char b) {
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
        return static_cast<unsigned char>(b - 0x20);  // ASCII and the Latin-2 block alike
    }
    switch (b) {
        case 0x9A:
            return 0x8A;  // š
        case 0x9C:
            return 0x8C;  // ś
        case 0x9D:
            return 0x8D;  // ť
        case 0x9E:
            return 0x8E;  // ž
        case 0x9F:
            return 0x8F;  // ź
        case 0xB3:
            return 0xA3;  // ł
        case 0xB9:
            return 0xA5;  // ą
        case 0xBA:
            return 0xAA;  // ş
        case 0xBE:
            return 0xBC;  // ľ
        case 0xBF:
            return 0xAF;  // ż
        default:
            return b;  // ß, µ, ÷ and ˙ have no single upper-case letter here
    }
}

// One code point from UTF-8 at text[pos]; advances pos. A malformed sequence (stray
// continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short) consumes one byte
// and gives nothing, which the caller turns into '?'.
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        code = lead;
        ++pos;
        return true;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        ++pos;
        return false;
    }
    if (text.size() - pos < length) {
        ++pos;
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0u) != 0x80u) {
            ++pos;
            return false;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += length;
    code = value;
    return true;
}

}  // namespace

std::u16string AnsiToWide(std::string_view ansi) {
    std::u16string wide;
    wide.reserve(ansi.size());
    for (const char c : ansi) {
        wide += ByteToWide(static_cast<unsigned char>(c));
    }
    return wide;
}

std::string WideToAnsi(std::u16string_view wide) {
    std::string ansi;
    ansi.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char16_t unit = wide[i];
        const bool highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
        if (highSurrogate && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] <= 0xDFFF) {
            ++i;  // a character beyond the BMP: one '?' for the pair
            ansi += Unmappable;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            ansi += Unmappable;
        } else {
            ansi += WideToByte(unit);
        }
    }
    return ansi;
}

std::string AnsiUpper(std::string_view ansi) {
    std::string upper(ansi);
    for (char& c : upper) {
        c = static_cast<char>(UpperByte(static_cast<unsigned char>(c)));
    }
    return upper;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string ansi;
    ansi.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t code = 0;
        ansi += DecodeUtf8(utf8, pos, code) ? WideToByte(code) : Unmappable;
    }
    return ansi;
}
