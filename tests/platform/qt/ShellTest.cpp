// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help file and the home page are handed to the desktop's default programs, and a launcher
// that found no program for them is reported.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/Shell.h"
#include "tests/support/UrlCatcher.h"

namespace {

// The test expects exactly one URL to reach the catcher: the local file Pomoc/index.htm in the
// application's folder.
TEST(Shell, HelpIsIndexHtmInPomocBesideTheProgram) {
    UrlCatcher catcher;
    EXPECT_TRUE(OpenHelpFile());
    ASSERT_EQ(catcher.opened.size(), 1u);
    const QUrl url = catcher.opened[0];
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(),
              QDir(QCoreApplication::applicationDirPath()).filePath("Pomoc/index.htm"));
}

// Only the shape of the address is checked (a valid https URL with a host), not the address
// itself.
TEST(Shell, HomePageIsAWebAddress) {
    UrlCatcher catcher;
    EXPECT_TRUE(OpenHomePageAddress());
    ASSERT_EQ(catcher.opened.size(), 1u);
    const QUrl url = catcher.opened[0];
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_FALSE(url.host().isEmpty());
}

TEST(ShellDesktopOpener, ALauncherThatFailsIsReported) {
    struct Case {
        const char* name;
        const char* launcher;
        bool refused;
    };
    // The launcher is the named program: true exits with success and false with failure. Only the
    // failing launch should hand the URL back.
    const Case cases[] = {
        {"a launcher that finds a program", "true", false},
        {"a launcher that finds none (no browser)", "false", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QUrl> refused;
        bool finished = false;
        {
            // The callback collects each refused URL. The opener lives in an inner scope, so it is
            // destroyed before the collected URLs are checked.
            DesktopOpener opener([&](const QUrl& url) { refused.push_back(url); },
                                 QString::fromLatin1(c.launcher));
            EXPECT_TRUE(OpenHelpFile()) << "the opener takes the request";
            // The launch shows up as a child object of the opener. Its destruction sets
            // `finished`, and `qWaitFor` runs the event loop for up to 5000 ms until that happens.
            auto* launcher = opener.findChild<QObject*>();
            ASSERT_NE(launcher, nullptr) << "the launcher runs";
            QObject::connect(launcher, &QObject::destroyed, [&finished] { finished = true; });
            EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished; }, 5000));
        }
        if (c.refused) {
            // A refused launch must report the help file's URL exactly once.
            EXPECT_EQ(refused, std::vector<QUrl>{HelpFileUrl()});
        } else {
            EXPECT_TRUE(refused.empty());
        }
    }
}

}  // namespace
