// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the embedded JPEG pictures, and refusing what is not one without ending the program.
#include "platform/qt/Jpeg.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/qt/Resources.h"

namespace {

TEST(Jpeg, DecodesOrRefusesWithoutEndingTheProgram) {
    const auto bytes = ResourceBytes("kolory6");
    ASSERT_TRUE(bytes);
    const QImage good = DecodeJpeg(*bytes);
    ASSERT_FALSE(good.isNull());
    EXPECT_EQ(good.format(), QImage::Format_RGB32);
    // The same pixels as Qt's own decoder.
    QImage qt;
    if (qt.loadFromData(*bytes, "JPG")) {
        EXPECT_TRUE(good == qt.convertToFormat(QImage::Format_RGB32));
    }

    QByteArray corrupt = *bytes;
    for (qsizetype i = 2; i < 200 && i < corrupt.size(); ++i) {
        corrupt[i] = static_cast<char>(0x5a);  // the headers are gone
    }
    const QByteArray cases[] = {
        QByteArray(),   QByteArray("not a picture at all"), corrupt,
        bytes->left(2), QByteArray("\xff\xd8\xff", 3),
    };
    for (const QByteArray& data : cases) {
        EXPECT_TRUE(DecodeJpeg(data).isNull()) << data.size() << " bytes";
    }
    // A picture cut short still decodes to its full size (the missing part is filled in).
    const QImage truncated = DecodeJpeg(bytes->left(bytes->size() / 2));
    EXPECT_EQ(truncated.size(), good.size());
}

}  // namespace
