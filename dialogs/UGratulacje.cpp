// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UGratulacje.h"

namespace gratulacje {

TFGratulacje* FGratulacje = nullptr;

void ShowWinScreen(const QWidget* mainWindow) {
    if (FGratulacje != nullptr) {
        FGratulacje->showOver(mainWindow);
    }
}

}  // namespace gratulacje

TFGratulacje::TFGratulacje(QWidget* parent) : SkinScreen("FGratulacje", "gratulacje", parent) {}
