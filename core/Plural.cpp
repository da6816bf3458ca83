// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Plural.h"

PluralForm PolishPluralForm(std::int64_t count) {
    // Taken as unsigned so that the most negative count has a magnitude too.
    std::uint64_t magnitude = static_cast<std::uint64_t>(count);
    if (count < 0) {
        magnitude = ~magnitude + 1;
    }
    if (magnitude == 1) {
        return PluralForm::One;
    }
    const std::uint64_t lastDigit = magnitude % 10;
    const std::uint64_t lastTwo = magnitude % 100;
    // 12, 13 and 14 end in 2..4 but are read as "-naście" and take the many form.
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return PluralForm::Few;
    }
    return PluralForm::Many;
}

std::string_view Inflect(std::int64_t count, const PolishWord& word) {
    switch (PolishPluralForm(count)) {
        case PluralForm::One:
            return word.one;
        case PluralForm::Few:
            return word.few;
        case PluralForm::Many:
            break;
    }
    return word.many;
}

std::string CountOf(std::int64_t count, const PolishWord& word) {
    std::string text = std::to_string(count);
    text += ' ';
    text += Inflect(count, word);
    return text;
}
