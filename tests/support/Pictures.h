// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An embedded picture as the program decodes it, to compare what a window shows.

#include <QImage>

#include <string_view>

#include "platform/qt/Jpeg.h"
#include "platform/qt/Resources.h"

// Null when there is no such picture.
inline QImage EmbeddedPicture(std::string_view name) {
    const auto bytes = ResourceBytes(name);
    return bytes ? DecodeJpeg(*bytes) : QImage();
}
