// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decryption of any text, and encryption of any text coming back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/UKodowanie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)DecryptString(bytes);

    const std::string encrypted = EncryptString(bytes);
    const std::size_t blocks = 8 * (size / 8 + 1);
    if (encrypted.size() != 4 * ((blocks + 2) / 3) || DecryptString(encrypted) != bytes) {
        std::abort();
    }
    return 0;
}
