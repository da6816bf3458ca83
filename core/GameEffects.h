// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the game flow does outside the GameState goes through this interface: painting
// the board, the message box, the end screens, the immediate repaint, the pause and the sounds.
// The main window implements it; tests record the calls.

#include <string_view>

enum BoardSide { AttemptSide = 1, ScoringSide = 2 };
enum MessageKind { NoticeBox = 1, QuestionBox = 3 };
enum MessageIcon { InfoIcon = 1, QuestionIcon = 2, WarningIcon = 3 };

inline constexpr std::string_view SoundLosowanie = "losowanie";  // new draw and win
inline constexpr std::string_view SoundPrzegral = "przegral";    // wrong guess and loss

inline constexpr int EndOfGamePauseMs = 300;

class GameEffects {
public:
    virtual ~GameEffects() = default;

    // Board painting (rows, fields and positions are 1-based).
    virtual void LoadGameImages() = 0;
    virtual void DrawEmptyFields(int row, BoardSide side) = 0;
    virtual void DrawField(int field, int row) = 0;
    virtual void DrawCursorField(int field, int row) = 0;
    virtual void DrawPeg(int colour, int field, int row) = 0;
    virtual void DrawRowPegs(int row) = 0;
    virtual void DrawMarkers(int row, int exact, int colourOnly) = 0;
    virtual void RevealHiddenRow() = 0;

    // A modal message; `text` is UTF-8, "\r" breaks a line.
    virtual void ShowMessageBox(MessageKind kind, MessageIcon icon, std::string_view text) = 0;
    virtual void ShowPlayPanels() = 0;
    // Repaint the board, palette and check-button images at once, not at the next idle moment.
    virtual void RepaintNow() = 0;
    // Block the flow for `ms` milliseconds with the board visible.
    virtual void Pause(int ms) = 0;
    // Start a sound asynchronously; a new sound replaces one still playing.
    virtual void PlaySound(std::string_view name) = 0;
    // Modal end screens; return when the player has closed them.
    virtual void ShowWinScreen() = 0;
    virtual void ShowLossScreen() = 0;
};
