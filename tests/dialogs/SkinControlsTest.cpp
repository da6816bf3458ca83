// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The building blocks of the skinned windows: which window a module's free functions act on, and
// how far a window may be dragged off its screen.
#include "dialogs/SkinControls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Window {};

// The module variable follows the last window created and empties only when the window that
// holds it goes, whatever order the windows are destroyed in.
TEST(SkinControlsRegistration, TheLastWindowCreatedHoldsTheSlot) {
    Window* slot = nullptr;
    Window first;
    Window second;
    auto firstRegistration = std::make_unique<Registration<Window>>(slot, &first);
    EXPECT_EQ(slot, &first);
    auto secondRegistration = std::make_unique<Registration<Window>>(slot, &second);
    EXPECT_EQ(slot, &second);
    firstRegistration.reset();
    EXPECT_EQ(slot, &second) << "an older window going leaves the newer one registered";
    secondRegistration.reset();
    EXPECT_EQ(slot, nullptr);
}

// The main window's title strip (16, 16, 633 x 25) on an 800 x 600 screen: at least 100 x 20
// of it stays on the screen; a strip smaller than that stays whole.
TEST(SkinControlsDragClamp, KeepsPartOfTheStripOnTheScreen) {
    const QRect strip{16, 16, 633, 25};
    const QRect screen{0, 0, 800, 600};
    struct Case {
        const char* name;
        QPoint wanted;
        QRect strip;
        QRect available;
        QPoint kept;
    };
    const Case cases[] = {
        {"inside", {100, 80}, strip, screen, {100, 80}},
        {"far right: 100 px of the strip stay", {5000, 80}, strip, screen, {684, 80}},
        {"far left: 100 px of the strip stay", {-5000, 80}, strip, screen, {-549, 80}},
        {"far down: 20 px of the strip stay", {100, 5000}, strip, screen, {100, 564}},
        {"far up: 20 px of the strip stay", {100, -5000}, strip, screen, {100, -21}},
        {"corner", {5000, 5000}, strip, screen, {684, 564}},
        {"a second screen to the right", {5000, -5000}, strip, {800, 0, 1024, 768}, {1708, -21}},
        {"a strip smaller than the rule stays whole",
         {5000, 5000},
         {10, 8, 60, 12},
         screen,
         {730, 580}},
        {"no screen: anywhere", {5000, 5000}, strip, QRect(), {5000, 5000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeepStripOnScreen(c.wanted, c.strip, c.available), c.kept) << c.name;
    }
}

}  // namespace
