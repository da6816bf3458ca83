// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the pegs show their colour numbers, kept across runs in a small file of its own beside
// the settings file (<AppDataFolder()>/Tervik/Zgadulator/Liczby.ini), so the settings file keeps
// its four lines. The file holds "1" (on) or "0" (off) and a CR LF. Nothing here reports to the
// player: a missing, unreadable or damaged file means off.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view NumbersModeFileName = "Liczby.ini";
// A larger file is damaged and not read (a real one has 3 bytes).
inline constexpr std::size_t MaxNumbersModeFileBytes = 64;

// The file's full path, from the folders in force now.
std::string NumbersModeFilePath();
// True only for a file holding "1", optionally followed by line ends.
bool NumbersModeFromText(std::string_view bytes);
// The mode the file records; false when there is no usable file.
bool LoadNumbersMode();
// Creates the settings folders where missing and writes the file atomically (an old file stays
// whole on failure). False when it could not be written.
bool StoreNumbersMode(bool on);
