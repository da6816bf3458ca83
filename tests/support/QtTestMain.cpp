// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// main() for widget tests: GoogleTest inside one QApplication on the offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/qt/Application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // As the game starts: its title, and Qt's own texts in Polish.
    SetUpApplication("Glowolamacz 2.0");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
