// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The win screen, shown over the main window: its picture, and under the congratulations the
// hidden row just found and the row it was found in.

#include <QImage>
#include <QString>

#include <vector>

#include "dialogs/SkinControls.h"
#include "dialogs/SkinScreen.h"

class TFGratulacje;

// The game just won, as the win screen shows it.
struct WonGame {
    std::vector<int> hiddenRow;  // colours 1..8 of fields 1..fieldCount
    int row = 0;                 // the attempt row that matched it, 1..12
    QImage pegStrip;             // the board's peg strip (plain or with numbers)
};

// "Odgadnięte w 5. próbie": the row the hidden row was found in.
QString WonInRowText(int row);

namespace gratulacje {

// The program's win screen while one exists (the last created), else nullptr.
extern TFGratulacje* FGratulacje;

// Shows the win screen modally at mainWindow's position + 162 on both axes and returns when
// the player has closed it; `game` (when it has a row) is painted under the congratulations.
// Does nothing without a TFGratulacje.
void ShowWinScreen(const QWidget* mainWindow, const WonGame& game = {});

}  // namespace gratulacje

class TFGratulacje final : public SkinScreen {
    Q_OBJECT
public:
    explicit TFGratulacje(QWidget* parent = nullptr);

    // Paints `game` under the congratulations (nothing for a game without a row).
    void setWonGame(const WonGame& game);

private:
    SkinControl* ImOdgadniete = nullptr;
    Registration<TFGratulacje> m_registration{gratulacje::FGratulacje, this};
};
