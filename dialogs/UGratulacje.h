// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The win screen, shown over the main window.

#include "dialogs/SkinControls.h"
#include "dialogs/SkinScreen.h"

class TFGratulacje;

namespace gratulacje {

// The program's win screen while one exists (the last created), else nullptr.
extern TFGratulacje* FGratulacje;

// Shows the win screen modally at mainWindow's position + 162 on both axes and returns when
// the player has closed it. Does nothing without a TFGratulacje.
void ShowWinScreen(const QWidget* mainWindow);

}  // namespace gratulacje

class TFGratulacje final : public SkinScreen {
    Q_OBJECT
public:
    explicit TFGratulacje(QWidget* parent = nullptr);

private:
    Registration<TFGratulacje> m_registration{gratulacje::FGratulacje, this};
};
