// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Embedded resources by name, without regard to case.
#include "platform/qt/Resources.h"

#include <gtest/gtest.h>

namespace {

TEST(Resources, LookedUpWithoutRegardToCase) {
    EXPECT_EQ(ResourceBytes("KULKI28"), ResourceBytes("kulki28"));
    EXPECT_EQ(ResourceBytes("Losowanie"), ResourceBytes("losowanie"));
    EXPECT_FALSE(ResourceBytes("kulki9"));
    EXPECT_FALSE(ResourceBytes(""));
    EXPECT_EQ(ResourcePath("OknoWarning"), QStringLiteral(":/glow/oknowarning"));
}

}  // namespace
