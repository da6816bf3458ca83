// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG decoding with libjpeg-turbo, straight into a 32-bit Qt picture.

#include <QByteArrayView>
#include <QImage>

// Decodes a baseline or progressive JPEG (colour or greyscale) at full size into a
// QImage::Format_RGB32 picture. Corrupt or truncated data, or a picture larger than
// MaxJpegSide on either side, gives a null QImage; nothing is printed and the program never
// exits from inside the decoder.
inline constexpr int MaxJpegSide = 8192;
QImage DecodeJpeg(QByteArrayView data);
