// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour names the player reads and hears.
#include "core/ColourNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// ColourLabel joins the number and the name with a dash for colours 1 to 8; 0 (an empty field), a
// negative number (a click beside the balls) and 9 (past the palette) all give an empty string.
TEST(ColourNames, LabelsNameColoursOneToEightAndNothingElse) {
    struct Case {
        const char* name;
        int colour;
        std::string label;
    };
    const Case cases[] = {
        {"first", 1, "1 — czerwony"}, {"Polish letters", 4, "4 — żółty"},
        {"last", 8, "8 — turkusowy"}, {"empty field", 0, ""},
        {"beside the balls", -1, ""}, {"past the palette", 9, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColourLabel(c.colour), c.label) << c.name;
    }
}

TEST(ColourNames, EveryColourHasItsOwnName) {
    std::set<std::string_view> names;
    for (int colour = 1; colour <= 8; ++colour) {
        EXPECT_FALSE(ColourName(colour).empty()) << colour;
        names.insert(ColourName(colour));
    }
    // The set drops duplicates, so a size below 8 means two colours share a name even though each
    // name is non-empty.
    EXPECT_EQ(names.size(), 8u);
}
