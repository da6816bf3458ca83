// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Resources.h"

#include <QResource>

#include <string>

#include "platform/qt/Jpeg.h"

namespace {

// The name is decoded as UTF-8 and lower-cased, so "KULKI28" and "kulki28" reach the same
// resource.
QString LowerName(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

}  // namespace

QString ResourcePath(std::string_view name) {
    return QStringLiteral(":/glow/") + LowerName(name);
}

std::optional<QByteArray> ResourceBytes(std::string_view name) {
    const QResource resource(ResourcePath(name));
    // A resource of zero bytes is treated the same as a missing one.
    if (!resource.isValid() || resource.size() <= 0) {
        return std::nullopt;
    }
    return resource.uncompressedData();
}

int PictureScaleFor(qreal devicePixelRatio) {
    // A ratio of exactly 1.0 gives 1, and 1.25 gives 2.
    return devicePixelRatio > 1.0 ? 2 : 1;
}

QImage DecodeEmbeddedPicture(std::string_view name, int scale) {
    // If "name@2x" is missing or does not decode, the 1x picture is returned. Its device pixel
    // ratio is left at QImage's default of 1.
    if (scale == 2) {
        // The suffix is added before ResourcePath lower-cases, so "Pole" looks up
        // ":/glow/pole@2x".
        if (const auto bytes = ResourceBytes(std::string(name) + "@2x")) {
            QImage picture = DecodeJpeg(*bytes);
            if (!picture.isNull()) {
                picture.setDevicePixelRatio(2);
                return picture;
            }
        }
    }
    const auto bytes = ResourceBytes(name);
    return bytes ? DecodeJpeg(*bytes) : QImage();
}
