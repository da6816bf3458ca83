// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include "tests/support/Text.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
// windows.h spells AnsiUpper as a macro for CharUpperA; the function tested here is ours.
#undef AnsiUpper
#else
#include <iconv.h>
#include <locale.h>
#include <wctype.h>
#endif

#include <string>

namespace {

// The system's own converter and case mapping as independent references: Windows' code page
// 1250, or glibc's.
#ifdef _WIN32
// One byte through the system's converter; nothing when it refuses it.
std::u16string ReferenceToUtf16(unsigned char byte) {
    const char in[1] = {static_cast<char>(byte)};
    wchar_t out[4] = {};
    // With MB_ERR_INVALID_CHARS the call returns 0 for a byte code page 1250 leaves undefined, and
    // clamping the length to 0 turns that into an empty string, the same signal the POSIX version
    // gives.
    const int length = MultiByteToWideChar(1250, MB_ERR_INVALID_CHARS, in, 1, out, 4);
    return std::u16string(out, out + (length > 0 ? length : 0));
}

char16_t ReferenceUpper(char16_t c) {
    wchar_t in[1] = {static_cast<wchar_t>(c)};
    wchar_t out[2] = {};
    const int length =
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, in, 1, out, 2, nullptr, nullptr, 0);
    // Anything but exactly one output unit is treated as having no single upper-case form, so the
    // character is returned unchanged.
    return length == 1 ? static_cast<char16_t>(out[0]) : c;
}
#else
std::u16string ReferenceToUtf16(unsigned char byte) {
    // A fresh descriptor is opened for every byte and closed before returning, so no shift state
    // carries over from one call to the next.
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // iconv reports a byte it cannot convert with (size_t)-1; the empty result then marks that
    // byte as undefined.
    if (rc == static_cast<std::size_t>(-1)) {
        return {};
    }
    std::u16string result;
    // sizeof out - outLeft is the number of bytes written, read in little-endian pairs: 0xB9 (ą)
    // comes out as 05 01, which is U+0105.
    for (std::size_t i = 0; i + 1 < sizeof out - outLeft; i += 2) {
        result += static_cast<char16_t>(static_cast<unsigned char>(out[i]) |
                                        static_cast<unsigned char>(out[i + 1]) << 8);
    }
    return result;
}

char16_t ReferenceUpper(char16_t c) {
    // Built once and kept for every later call; C.UTF-8 makes towupper_l follow Unicode case
    // mapping whatever the process locale is.
    static const locale_t utf8 =
        newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    EXPECT_NE(utf8, static_cast<locale_t>(nullptr));
    return static_cast<char16_t>(towupper_l(static_cast<wint_t>(c), utf8));
}
#endif

TEST(CodePage, EveryByteRoundTripsThroughUtf16AndUtf8) {
    const std::string bytes = AllBytes();
    const std::u16string wide = AnsiToWide(bytes);
    // A wrong length stops the test here, because the round trips below compare whole strings.
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(WideToAnsi(wide), bytes);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(bytes)), bytes);
}

TEST(CodePage, MatchesTheSystemsConverterAndKeepsTheUndefinedBytes) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::u16string mine = AnsiToWide(std::string(1, static_cast<char>(byte)));
        const std::u16string reference = ReferenceToUtf16(byte);
        if (reference.empty()) {
            // Undefined in the code page: the C1 control of the same number.
            EXPECT_TRUE(b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) << b;
            EXPECT_EQ(mine, std::u16string(1, static_cast<char16_t>(b))) << b;
        } else {
            EXPECT_EQ(mine, reference) << "byte " << b;
        }
    }
}

TEST(CodePage, PolishLettersBetweenUtf8AndAnsi) {
    const std::string utf8 = "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ";
    const std::string ansi =
        "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 ZA\xAF\xD3\xA3\xC6 G\xCA\x8CL\xA5 JA\x8F\xD1";
    EXPECT_EQ(Utf8ToAnsi(utf8), ansi);
    EXPECT_EQ(AnsiToUtf8(ansi), utf8);
    EXPECT_EQ(WideToAnsi(u"Zażółć"), "Za\xBF\xF3\xB3\xE6");
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string ansi;
    };
    const Case cases[] = {
        {"cyrillic", "Ж", "?"},
        {"outside the BMP counts once", "a\xF0\x9F\x98\x80z", "a?z"},
        {"stray continuation byte", "a\x80z", "a?z"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"encoded surrogate", "\xED\xA0\x80", "???"},
        {"cut short at the end", "ab\xC5", "ab?"},
        {"C1 control without a byte", "\xC2\x80", "?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.name;
    }
    // é exists in code page 1250 as 0xE9 and passes through unchanged, while Ж has no byte there
    // and becomes '?'.
    EXPECT_EQ(WideToAnsi(u"\u0416\u00E9"), "?\xE9");
    EXPECT_EQ(WideToAnsi(std::u16string{u'a', char16_t{0xD800}, u'b'}), "a?b");  // lone surrogate
    EXPECT_EQ(WideToAnsi(u"\U0001F600"), "?");
}

TEST(CodePage, UpperCasingMatchesUnicodeForEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        // Each byte goes to UTF-16, is upper-cased by the system reference and converted back, so
        // the expected value comes from code independent of AnsiUpper.
        const std::u16string upperWide(1, ReferenceUpper(AnsiToWide(one)[0]));
        std::string expected = WideToAnsi(upperWide);
        // The byte '?' itself also lands here, harmlessly, because its expected upper form is the
        // same byte.
        if (expected == "?") {
            expected = one;  // no upper-case letter in the code page (µ -> Greek Mu)
        }
        EXPECT_EQ(AnsiUpper(one), expected) << "byte " << b;
    }
    // Digits, '+' and 0xDF (ß) have no upper-case counterpart in the code page and must stay as
    // they are.
    EXPECT_EQ(AnsiUpper("za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 1+\xDF"),
              "ZA\xAF\xD3\xA3\xC6 G\xCA\x8CL\xA5 JA\x8F\xD1 1+\xDF");
}

}  // namespace
