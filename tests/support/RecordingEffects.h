// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GameEffects that write each call down as text, so a test compares the whole sequence.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameEffects.h"

using Calls = std::vector<std::string>;

// A GameEffects whose every override appends one line of text to `calls` and does nothing else, so
// a test can compare the whole sequence of effects with one list.
class RecordingEffects : public GameEffects {
public:
    // The calls in the order they were made, each written as "Name(arg,...)"; only take() empties
    // it.
    Calls calls;

    void LoadGameImages() override { add("LoadGameImages"); }
    // The BoardSide goes through add(), which casts it to int, so it is written as its number.
    void DrawEmptyFields(int row, BoardSide side) override { add("DrawEmptyFields", row, side); }
    void DrawField(int field, int row) override { add("DrawField", field, row); }
    void DrawCursorField(int field, int row) override { add("DrawCursorField", field, row); }
    void DrawPeg(int colour, int field, int row) override { add("DrawPeg", colour, field, row); }
    void DrawRowPegs(int row) override { add("DrawRowPegs", row); }
    void DrawMarkers(int row, int exact, int colourOnly) override {
        add("DrawMarkers", row, exact, colourOnly);
    }
    void RevealHiddenRow() override { add("RevealHiddenRow"); }
    // Kind and icon are written as numbers; the text is copied as it is, so a comma inside it is
    // not escaped.
    void ShowMessageBox(MessageKind kind, MessageIcon icon, std::string_view text) override {
        calls.push_back("ShowMessageBox(" + std::to_string(kind) + "," + std::to_string(icon) +
                        "," + std::string(text) + ")");
    }
    void ShowPlayPanels() override { add("ShowPlayPanels"); }
    void RepaintNow() override { add("RepaintNow"); }
    void Pause(int ms) override { add("Pause", ms); }
    void PlaySound(std::string_view name) override {
        calls.push_back("PlaySound(" + std::string(name) + ")");
    }
    void ShowWinScreen() override { add("ShowWinScreen"); }
    void ShowLossScreen() override { add("ShowLossScreen"); }

    // Returns what was recorded and leaves the list empty, so each check sees only the calls since
    // the last take().
    Calls take() { return std::exchange(calls, {}); }

private:
    // Every argument is cast to int and joined with commas: add("DrawPeg", 3, 2, 5) gives
    // "DrawPeg(3,2,5)".
    template <typename... Ints>
    void add(const std::string& name, Ints... args) {
        std::string call = name + "(";
        bool first = true;
        for (int a : {static_cast<int>(args)...}) {
            call += (first ? "" : ",") + std::to_string(a);
            first = false;
        }
        calls.push_back(call + ")");
    }
    // Needed for calls with no arguments: an empty braced list cannot be deduced as an
    // initializer_list in the template's loop.
    void add(const std::string& name) { calls.push_back(name + "()"); }
};
