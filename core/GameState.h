// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data of one game: the board parameters, the hidden row and the attempt rows.
// There is one GameState per program; every layer reads and writes it in place.

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

inline constexpr int SlotsPerRow = 8;
inline constexpr int MaxAttemptRows = 12;

inline constexpr int MinFieldCount = 4;
inline constexpr int MaxFieldCount = 8;
inline constexpr int MinColourCount = 4;
inline constexpr int MaxColourCount = 8;

// Board parameters; the values below are the defaults a first run starts with.
struct GameSettings {
    std::int32_t fieldCount = 6;   // pegs per row, 4..8
    std::int32_t colourCount = 6;  // colours in play, 4..8
    bool repeatsAllowed = false;   // may the hidden row hold a colour twice

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

// The one validity rule for board parameters, shared by the settings dialog, the settings
// file and the board file: fields and colours 4..8, and without repeats at least as many
// colours as fields (the draw without repeats needs that).
bool IsValidSettings(std::int32_t fieldCount, std::int32_t colourCount, bool repeatsAllowed);
inline bool IsValidSettings(const GameSettings& s) {
    return IsValidSettings(s.fieldCount, s.colourCount, s.repeatsAllowed);
}

struct PegSlot {
    std::int32_t colour = 0;   // 0 empty, 1..8 a colour
    std::uint8_t matched = 0;  // scratch mark of the latest scoring; never saved or painted

    friend bool operator==(const PegSlot&, const PegSlot&) = default;
};

// Always eight slots, addressed 1..8, whatever the number of fields in play.
class PegRow {
public:
    PegSlot& operator[](int slot) {
        assert(slot >= 1 && slot <= SlotsPerRow);
        return m_slots[static_cast<std::size_t>(slot - 1)];
    }
    const PegSlot& operator[](int slot) const {
        assert(slot >= 1 && slot <= SlotsPerRow);
        return m_slots[static_cast<std::size_t>(slot - 1)];
    }
    friend bool operator==(const PegRow&, const PegRow&) = default;

private:
    std::array<PegSlot, SlotsPerRow> m_slots{};
};

struct GameState {
    GameSettings settings;
    PegRow hiddenRow;
    std::vector<PegRow> plansza;  // attempt rows, first attempt first; the last is being filled
    std::int32_t currentRow = 0;  // 1-based; always the number of rows while a game runs
    std::int32_t currentField = 1;
    bool inProgress = false;

    // Attempt row r, 1-based.
    PegRow& row(int r) {
        assert(r >= 1 && r <= static_cast<int>(plansza.size()));
        return plansza[static_cast<std::size_t>(r - 1)];
    }
    const PegRow& row(int r) const {
        assert(r >= 1 && r <= static_cast<int>(plansza.size()));
        return plansza[static_cast<std::size_t>(r - 1)];
    }
    int rowCount() const { return static_cast<int>(plansza.size()); }
};

void ClearHiddenRow(GameState& state);
// Empties the attempt rows; currentRow is left as it was.
void ClearAttemptRows(GameState& state);
// Appends an all-empty row and makes it current; currentField is not touched.
void AddAttemptRow(GameState& state);
