// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UAbout.h"

namespace about {

TFAbout* FAbout = nullptr;

void ShowAboutScreen(const QWidget* mainWindow) {
    if (FAbout != nullptr) {
        FAbout->showOver(mainWindow);
    }
}

}  // namespace about

TFAbout::TFAbout(QWidget* parent) : SkinScreen("FAbout", "about", parent) {}
