// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's board and palette as a screen reader sees them: the board a table
// "Plansza" of twelve rows and one column per field plus one for the markers, each cell named
// by its words, the cursor's cell focused and selected; the palette one push button per colour
// whose action places the colour as a click on its ball does.

class QWidget;

// Installs the factory for the board and the palette (and the skinned windows' own). Call once,
// before the main window is shown; calling it again does nothing.
void InstallBoardAccessibility();

// Tells a screen reader what changed on the main window's board picture `board` since the last
// call: the cells whose words changed, and the cell the cursor moved to. Costs nothing until a
// screen reader has read the board.
void AnnounceBoardChanges(QWidget& board);
