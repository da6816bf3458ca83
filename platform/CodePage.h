// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's 8-bit "ANSI" code page is Windows-1250 (Polish) on every platform, so files
// match those written on a Polish Windows system.

#include <string>
#include <string_view>

// Windows-1250 bytes to UTF-16. Every byte maps to one character; the five bytes the code page
// leaves undefined (0x81 0x83 0x88 0x90 0x98) become U+0081 ... so every byte round-trips.
std::u16string AnsiToWide(std::string_view ansi);
// UTF-16 to Windows-1250; a character the code page cannot hold becomes '?'.
std::string WideToAnsi(std::u16string_view wide);
// Upper-casing in the code page, Polish letters included (ą -> Ą, ż -> Ż ...).
std::string AnsiUpper(std::string_view ansi);

// UTF-8 (the text of the windows and of file names) to Windows-1250.
std::string Utf8ToAnsi(std::string_view utf8);
