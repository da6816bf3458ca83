// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Polish words after a whole number: "1 gra", "2 gry", "5 gier"; "1 czarny", "3 czarne",
// "12 czarnych". Every count the game writes out in words goes through here.

#include <cstdint>
#include <string>
#include <string_view>

// The three forms Polish uses after a whole number.
enum class PluralForm {
    One,   // exactly 1: "1 gra"
    Few,   // last digit 2..4, except 12..14: "2 gry", "23 gry", "104 gry"
    Many,  // everything else, 0 and 11..19 among them: "0 gier", "5 gier", "12 gier", "25 gier"
};

// The word in each form, UTF-8: {"gra", "gry", "gier"}, {"układ", "układy", "układów"}.
struct PolishWord {
    std::string_view one;
    std::string_view few;
    std::string_view many;
};

// The form a count takes; a negative count takes the form of its magnitude ("-2 gry").
PluralForm PolishPluralForm(std::int64_t count);
// The word's form for `count`, without the number (for a verb or an adjective that must agree:
// "pasuje" / "pasują").
std::string_view Inflect(std::int64_t count, const PolishWord& word);
// The count in digits, a space and the word in its form: "5 gier".
std::string CountOf(std::int64_t count, const PolishWord& word);
