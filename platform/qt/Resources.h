// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures and sounds embedded in the program, asked for by name. Names are looked up
// without regard to case: they are stored in lower case under ":/glow/".

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <string_view>

// ":/glow/" followed by the lower-cased name.
QString ResourcePath(std::string_view name);
// The raw bytes of the resource; nothing when no resource has that name. Uncompressed resources
// are not copied: the bytes point into the program image.
std::optional<QByteArray> ResourceBytes(std::string_view name);

// Every picture is embedded twice: "name" and "name@2x", the same drawing at twice the size.
// The scale of the set a screen of `devicePixelRatio` device pixels a unit is painted from: 1 up
// to a ratio of 1, 2 above (at 1.25 to 1.75 the 2x pictures scaled down stay sharper than the
// 1x ones enlarged).
int PictureScaleFor(qreal devicePixelRatio);
// The embedded picture `name` decoded at `scale` (1 or 2), its device pixel ratio set to the
// scale it has; the 1x picture when there is none at `scale`. Null when `name` is unknown or
// its data is not a picture.
QImage DecodeEmbeddedPicture(std::string_view name, int scale);
