// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading settings from any bytes: either the settings stay as they were, or they are valid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/UIni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GameSettings before{7, 5, true};
    GameSettings settings = before;
    const bool read =
        LoadSettingsFromText(std::string_view(reinterpret_cast<const char*>(data), size), settings);
    if (read ? !IsValidSettings(settings) : !(settings == before)) {
        std::abort();
    }
    return 0;
}
