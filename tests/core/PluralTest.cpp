// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string_view>

#include "core/Plural.h"

namespace {

TEST(Plural, ChoosesTheFormPolishTakesAfterTheNumber) {
    struct Case {
        long long count;
        std::string_view form;
    };
    const Case cases[] = {
        {1, "układ"},    {2, "układy"},   {4, "układy"},     {5, "układów"},  {12, "układów"},
        {13, "układów"}, {21, "układów"}, {22, "układy"},    {25, "układów"}, {112, "układów"},
        {0, "układów"},  {104, "układy"}, {1001, "układów"}, {-3, "układy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolishPlural(c.count, "układ", "układy", "układów"), c.form) << c.count;
    }
}

}  // namespace
