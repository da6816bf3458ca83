// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The XML reader on any bytes, then the writer on whatever it built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persistence/PKXML.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TpkXML document;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)document.LoadFromBuffer(bytes);
    const bool unicode = document.Unicode;
    const std::string written = document.AsBytes();

    // Writing does not depend on how the text was read in; reading what was written never
    // hangs or crashes, whatever it makes of it.
    document.Unicode = !unicode;
    (void)document.AsBytes();
    TpkXML again;
    (void)again.LoadFromBuffer(written);
    return 0;
}
