// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loss screen, shown over the main window.

#include "dialogs/SkinControls.h"
#include "dialogs/SkinScreen.h"

class TFKondolencje;

namespace kondolencje {

// The program's loss screen while one exists (the last created), else nullptr.
extern TFKondolencje* FKondolencje;

// Shows the loss screen modally at mainWindow's position + 162 on both axes and returns when
// the player has closed it. Does nothing without a TFKondolencje.
void ShowLossScreen(const QWidget* mainWindow);

}  // namespace kondolencje

class TFKondolencje final : public SkinScreen {
    Q_OBJECT
public:
    explicit TFKondolencje(QWidget* parent = nullptr);

private:
    Registration<TFKondolencje> m_registration{kondolencje::FKondolencje, this};
};
