// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Polish forms after a number, where a wrong rule shows: 1, the 2..4 endings, the teens, the
// hundreds and the numbers past them.
#include "core/Plural.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The forms go in the order used with one, with a few, and with many: "gra", "gry", "gier".
constexpr PolishWord Gra{"gra", "gry", "gier"};

}  // namespace

// Only 1 itself is One, so 101 and 1001 are Many. A last digit of 2 to 4 is Few unless the last
// two digits are 12 to 14. Everything else, 0 included, is Many. Negative counts follow their
// magnitude.
TEST(Plural, FormsFollowTheLastTwoDigits) {
    struct Case {
        std::int64_t count;
        PluralForm form;
    };
    const Case cases[] = {
        {0, PluralForm::Many},    {1, PluralForm::One},     {2, PluralForm::Few},
        {4, PluralForm::Few},     {5, PluralForm::Many},    {11, PluralForm::Many},
        {12, PluralForm::Many},   {14, PluralForm::Many},   {21, PluralForm::Many},
        {22, PluralForm::Few},    {24, PluralForm::Few},    {25, PluralForm::Many},
        {101, PluralForm::Many},  {102, PluralForm::Few},   {111, PluralForm::Many},
        {112, PluralForm::Many},  {122, PluralForm::Few},   {1001, PluralForm::Many},
        {1012, PluralForm::Many}, {1013, PluralForm::Many}, {1023, PluralForm::Few},
        {-1, PluralForm::One},    {-3, PluralForm::Few},    {-12, PluralForm::Many},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolishPluralForm(c.count), c.form) << c.count;
    }
    // The smallest int64 has no positive counterpart of the same type, yet it must still give
    // Many, as its magnitude ends in 08. The largest ends in 07.
    EXPECT_EQ(PolishPluralForm(std::numeric_limits<std::int64_t>::min()), PluralForm::Many);
    EXPECT_EQ(PolishPluralForm(std::numeric_limits<std::int64_t>::max()), PluralForm::Many);
}

TEST(Plural, WordsAndCountsAsTheGameWritesThem) {
    struct Case {
        std::int64_t count;
        PolishWord word;
        const char* counted;
    };
    const Case cases[] = {
        {1, Gra, "1 gra"},
        {2, Gra, "2 gry"},
        {5, Gra, "5 gier"},
        {0, Gra, "0 gier"},
        {1, {"wygrana", "wygrane", "wygranych"}, "1 wygrana"},
        {2, {"wygrana", "wygrane", "wygranych"}, "2 wygrane"},
        {5, {"wygrana", "wygrane", "wygranych"}, "5 wygranych"},
        {3, {"układ", "układy", "układów"}, "3 układy"},
        {25, {"układ", "układy", "układów"}, "25 układów"},
        {1, {"biały", "białe", "białych"}, "1 biały"},
    };
    for (const Case& c : cases) {
        // CountOf writes the number, a space, then the form that PolishPluralForm chooses for it.
        EXPECT_EQ(CountOf(c.count, c.word), c.counted);
    }
    // Agreement without the number: the verb beside "jeszcze 3 układy".
    constexpr PolishWord Pasuje{"pasuje", "pasują", "pasuje"};
    // Inflect chooses the form by the same rule but leaves out the number. Here the one and many
    // forms are both "pasuje", so only 2 to 4 endings change the verb.
    EXPECT_EQ(Inflect(3, Pasuje), "pasują");
    EXPECT_EQ(Inflect(25, Pasuje), "pasuje");
}
