// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names carried in a QString without losing a byte. The system's names are bytes, mostly
// UTF-8 but not always (a name made under a Latin-2 locale, say); Qt's own decoding turns such a
// byte into U+FFFD, and the name then finds no file.

#include <QString>

#include <string>
#include <string_view>

// Valid UTF-8 as its characters; every byte that is not part of valid UTF-8 as the lone
// surrogate U+DC80 + byte (which no valid UTF-8 decodes to).
QString FileNameFromBytes(std::string_view bytes);
// The bytes FileNameFromBytes was given; other names (typed, or from a file dialog) as UTF-8.
std::string FileNameBytes(const QString& name);
