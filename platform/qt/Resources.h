// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures and sounds embedded in the program, asked for by name. Names are looked up
// without regard to case: they are stored in lower case under ":/glow/".

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

// ":/glow/" followed by the lower-cased name.
QString ResourcePath(std::string_view name);
// The raw bytes of the resource; nothing when no resource has that name. Uncompressed resources
// are not copied: the bytes point into the program image.
std::optional<QByteArray> ResourceBytes(std::string_view name);
