// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WhatIsPossible.h"

#include <cstdint>
#include <vector>

#include "core/GameFlow.h"
#include "core/Plural.h"
#include "core/Solver.h"
#include "core/UProcedury.h"

namespace {

// Each word comes in three forms, chosen by the count placed before it.
constexpr PolishWord Dark{"czarny", "czarne", "czarnych"};
constexpr PolishWord Pale{"biały", "białe", "białych"};
constexpr PolishWord Arrangement{"układ", "układy", "układów"};
constexpr PolishWord Agrees{"Pasuje", "Pasują", "Pasuje"};

// Joins the two marker counts with "i", with the exact count first.
std::string Markers(int exact, int colourOnly) {
    return CountOf(exact, Dark) + " i " + CountOf(colourOnly, Pale);
}

}  // namespace

std::string PossibleRowsText(std::uint64_t count) {
    // Zero gets a sentence of its own instead of a counted form.
    if (count == 0) {
        return "Nie pasuje już żaden układ.";
    }
    // The count is converted to the signed type that Inflect and CountOf take.
    const auto n = static_cast<std::int64_t>(count);
    return std::string(Inflect(n, Agrees)) + " jeszcze " + CountOf(n, Arrangement) + ".";
}

std::optional<std::string> ContradictionText(const GameState& state) {
    // With no rows on the board there is no row to test.
    if (state.plansza.empty()) {
        return std::nullopt;
    }
    const GameSettings& settings = state.settings;
    const PegRow& candidate = state.row(state.currentRow);
    unsigned used = 0;
    bool repeated = false;
    for (int field = 1; field <= settings.fieldCount; ++field) {
        const int colour = candidate[field].colour;
        // A colour of 0 (an empty field) or a colour beyond colourCount means the row is not
        // complete, so no text is produced.
        if (colour < 1 || colour > settings.colourCount) {
            return std::nullopt;
        }
        // Bit c of used records colour c. For the colours 3, 5, 3, the bits 8 and 32 get set, and
        // the second 3 finds bit 8 already set.
        repeated = repeated || (used & (1u << colour)) != 0;
        used |= 1u << colour;
    }
    const std::vector<ScoredRow> checked = CheckedRows(state);
    // The markers each checked row would have got if this row were hidden: the game's own
    // scoring, on a scratch game holding just the two rows.
    GameState scratch;
    scratch.settings = settings;
    scratch.hiddenRow = candidate;
    // The rows are tested in order, so the first contradicting row is the one reported, numbered
    // from 1.
    for (std::size_t i = 0; i < checked.size(); ++i) {
        // The guess is the scratch board's only row and is scored as row 1 against the candidate
        // placed as the hidden row.
        scratch.plansza = {checked[i].guess};
        // Exact matches are counted first because the colour-only count relies on the marks this
        // call leaves.
        const int exact = CountExactMatches(scratch, 1);
        const int colourOnly = CountColourOnlyMatches(scratch, 1);
        if (exact != checked[i].exact || colourOnly != checked[i].colourOnly) {
            const std::string row = std::to_string(i + 1);
            return "Ten rząd nie może być ukryty: wobec rzędu " + row + " dałby " +
                   Markers(exact, colourOnly) + ", a rząd " + row + " dostał " +
                   Markers(checked[i].exact, checked[i].colourOnly) + ".";
        }
    }
    // This test comes after the marker test, so a marker contradiction is reported in preference
    // to a repeated colour.
    if (repeated && !settings.repeatsAllowed) {
        return std::string(
            "Ten rząd nie może być ukryty: kolory ukrytego rzędu się nie "
            "powtarzają.");
    }
    return std::nullopt;
}

std::string WhatIsPossibleText(const GameState& state) {
    // The count comes first, and the contradiction, if any, is appended after a space.
    std::string text = PossibleRowsText(CountPossibleRows(state.settings, CheckedRows(state)));
    if (const std::optional<std::string> contradiction = ContradictionText(state)) {
        text += " " + *contradiction;
    }
    return text;
}

void ShowWhatIsPossible(const GameState& state, GameEffects& effects) {
    // With no running game or an empty board, no notice is shown.
    if (!state.inProgress || state.plansza.empty()) {
        return;
    }
    effects.ShowMessageBox(NoticeBox, InfoIcon, WhatIsPossibleText(state));
}
