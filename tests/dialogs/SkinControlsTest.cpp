// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The building blocks of the skinned windows: which window a module's free functions act on.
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

}  // namespace
