// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about screen, shown over the main window.

#include "dialogs/SkinControls.h"
#include "dialogs/SkinScreen.h"

class TFAbout;

namespace about {

// The program's about screen while one exists (the last created), else nullptr.
extern TFAbout* FAbout;

// Shows the about screen modally at mainWindow's position + 162 on both axes and returns when
// the player has closed it. Does nothing without a TFAbout.
void ShowAboutScreen(const QWidget* mainWindow);

}  // namespace about

class TFAbout final : public SkinScreen {
    Q_OBJECT
public:
    explicit TFAbout(QWidget* parent = nullptr);

private:
    Registration<TFAbout> m_registration{about::FAbout, this};
};
