// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/FileNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every name comes back byte for byte; one that is valid UTF-8 reads as its characters.
TEST(FileNames, EveryNameSurvivesTheRoundTrip) {
    struct Case {
        const char* name;
        std::string bytes;
        bool validUtf8;
    };
    std::string everyByte;
    for (int b = 1; b < 256; ++b) {
        everyByte += static_cast<char>(b);
    }
    const Case cases[] = {
        {"plain", "plansza.txv", true},
        {"Polish letters in UTF-8", "/home/gracz/\xC5\xBC\xC3\xB3\xC5\x82w.txv", true},
        {"outside the basic plane", "gra-\xF0\x9F\x8E\xB2.txv", true},
        {"a Latin-2 byte",
         "l\xB3"
         "ad.txv",
         false},
        {"a name in Windows-1250", "\xBF\xF3\xB3w \xB9\xE6.txv", false},
        {"a cut sequence at the end", "gra\xC5", false},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         false},
        {"a surrogate written as UTF-8",
         "a\xED\xA0\x80"
         "b",
         false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"every byte", everyByte, false},
    };
    for (const Case& c : cases) {
        const QString name = FileNameFromBytes(c.bytes);
        EXPECT_EQ(FileNameBytes(name), c.bytes) << c.name;
        if (c.validUtf8) {
            EXPECT_EQ(name, QString::fromStdString(c.bytes)) << c.name;
        }
    }
}

// A name typed into a file dialog, or one the dialog listed, is written as UTF-8.
TEST(FileNames, OtherNamesAreWrittenAsUtf8) {
    const QString typed = QStringLiteral("/tmp/Moje gry/żółw 🎲.txv");
    EXPECT_EQ(FileNameBytes(typed), typed.toStdString());
    EXPECT_EQ(FileNameFromBytes(typed.toStdString()), typed);
}

}  // namespace
