// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Polish plural forms of a word after a number.

#include <cstdint>
#include <string_view>

// The form of a word that follows `count` in Polish: `one` for 1 ("1 układ"), `few` for numbers
// ending in 2, 3 or 4 but not in 12, 13 or 14 ("3 układy", "22 układy"), `many` for every other
// number, 0 included ("0 układów", "5 układów", "12 układów"). Negative counts take the form of
// their magnitude.
std::string_view PolishPlural(std::int64_t count, std::string_view one, std::string_view few,
                              std::string_view many);
