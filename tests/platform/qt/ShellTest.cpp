// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help file and the home page are handed to the desktop's default programs.
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include "platform/qt/Shell.h"
#include "tests/support/UrlCatcher.h"

namespace {

TEST(Shell, HelpIsIndexHtmInPomocBesideTheProgram) {
    UrlCatcher catcher;
    EXPECT_TRUE(OpenHelpFile());
    ASSERT_EQ(catcher.opened.size(), 1u);
    const QUrl url = catcher.opened[0];
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(),
              QDir(QCoreApplication::applicationDirPath()).filePath("Pomoc/index.htm"));
}

TEST(Shell, HomePageIsAWebAddress) {
    UrlCatcher catcher;
    EXPECT_TRUE(OpenHomePageAddress());
    ASSERT_EQ(catcher.opened.size(), 1u);
    const QUrl url = catcher.opened[0];
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_FALSE(url.host().isEmpty());
}

}  // namespace
