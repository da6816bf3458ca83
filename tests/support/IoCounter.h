// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many bytes this process has read so far through read() and its kin ("rchar" in
// /proc/self/io), so a test can tell that a huge file was refused without being read, whatever
// the machine's speed. Nothing when the kernel does not keep the count.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

inline std::optional<std::uint64_t> BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return std::nullopt;
}
