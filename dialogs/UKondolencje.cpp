// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UKondolencje.h"

namespace kondolencje {

// Stays nullptr until a loss screen is registered; ShowLossScreen checks it before each use.
TFKondolencje* FKondolencje = nullptr;

// Blocks in the screen's modal loop until the player closes it.
void ShowLossScreen(const QWidget* mainWindow) {
    if (FKondolencje != nullptr) {
        FKondolencje->showOver(mainWindow);
    }
}

}  // namespace kondolencje

// The picture named "kondolencje" is decoded on the first showOver, not here.
TFKondolencje::TFKondolencje(QWidget* parent) : SkinScreen("FKondolencje", "kondolencje", parent) {}
