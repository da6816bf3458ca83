// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/FileNames.h"

namespace {

// Adding a byte from 0x80 to 0xFF gives U+DC80 to U+DCFF. These are lone low surrogates, which
// ValidSequence rejects, so an escape never equals a decoded character. Bytes below 0x80 are
// always valid ASCII and never need one.
constexpr char16_t EscapeBase = 0xDC00;  // + the byte (0x80..0xFF)

// The length of the valid UTF-8 sequence at the start of `bytes` and its code point; 0 when
// there is none (a stray or missing continuation byte, an overlong form, a surrogate, a value
// beyond U+10FFFF).
std::size_t ValidSequence(std::string_view bytes, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 up would
    // pass U+10FFFF, so all of them fall to the final else.
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1Fu, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0Fu, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short at the end fails here, and its bytes are then escaped one at a time.
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each continuation adds six bits. For E2 82 AC: 0x2, then 0x82, then 0x20AC, which is at
        // least 0x800, so the result is length 3.
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    // `smallest` rejects overlong forms. For example, E0 80 80 decodes to 0, which is below 0x800.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

}  // namespace

QString FileNameFromBytes(std::string_view bytes) {
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    // A failure consumes only one byte, so the next byte is tried as a lead again. A lone Latin-2
    // 0xB1 becomes U+DCB1, and the text after it decodes normally.
    while (!bytes.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = ValidSequence(bytes, codePoint);
        if (length == 0) {
            name += QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
            continue;
        }
        // Code points above U+FFFF take two UTF-16 units, a high and a low surrogate.
        if (codePoint >= 0x10000) {
            name += QChar(QChar::highSurrogate(codePoint));
            name += QChar(QChar::lowSurrogate(codePoint));
        } else {
            name += QChar(static_cast<char16_t>(codePoint));
        }
        bytes.remove_prefix(length);
    }
    return name;
}

std::string FileNameBytes(const QString& name) {
    std::string bytes;
    qsizetype run = 0;  // start of the characters not yet written
    // Writes the characters from `run` up to `end` as UTF-8 in one piece. `run` then marks where
    // the next unwritten stretch starts.
    const auto flush = [&](qsizetype end) {
        bytes += QStringView(name).mid(run, end - run).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A low surrogate in U+DC80..U+DCFF can also be the second half of a real pair. It is then
        // part of a genuine character and is not an escape.
        const bool paired =
            (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) ||
            (QChar::isLowSurrogate(unit) && i > 0 && name[i - 1].isHighSurrogate());
        if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF && !paired) {
            flush(i);
            // U+DCB1 goes back out as the single byte 0xB1.
            bytes += static_cast<char>(unit - EscapeBase);
            run = i + 1;
        }
    }
    // The stretch after the last escape, or the whole name when it has none.
    flush(name.size());
    return bytes;
}
