// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Plural.h"

std::string_view PolishPlural(std::int64_t count, std::string_view one, std::string_view few,
                              std::string_view many) {
    // The magnitude as unsigned, so the most negative count has one too.
    const std::uint64_t n =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    if (n == 1) {
        return one;
    }
    const std::uint64_t lastDigit = n % 10;
    const std::uint64_t lastTwo = n % 100;
    // The teens take the many form whatever their last digit.
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return few;
    }
    return many;
}
