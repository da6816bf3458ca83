// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColourNames.h"

#include <array>

namespace {

// In the order of the peg strip's cells: colour n is cell n.
constexpr std::array<std::string_view, 8> Names{
    "czerwony", "niebieski", "zielony", "żółty", "różowy", "brązowy", "czarny", "turkusowy",
};

}  // namespace

std::string_view ColourName(int colour) {
    if (colour < 1 || colour > static_cast<int>(Names.size())) {
        return {};
    }
    return Names[static_cast<std::size_t>(colour - 1)];
}

std::string ColourLabel(int colour) {
    const std::string_view name = ColourName(colour);
    if (name.empty()) {
        return {};
    }
    return std::to_string(colour) + " — " + std::string(name);
}
