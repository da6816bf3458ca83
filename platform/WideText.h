// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: between our UTF-8 text and the UTF-16 text of Windows' W functions.

#include <string>
#include <string_view>

// The wide form of a UTF-8 path, '/' turned into '\'; empty when the path is empty, is not
// UTF-8 or holds a NUL (a wide path ends at its first NUL, so it would name another file).
std::wstring WidePath(std::string_view utf8);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);
