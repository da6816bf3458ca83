// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the game plays its sounds, kept across runs in a small file of its own beside the
// settings file (<folders.appData>/Tervik/Zgadulator/Dzwiek.ini), like the numbers on the pegs.
// The file holds "1" (on) or "0" (off) and a CR LF. Sound is on unless the file says "0": a
// missing, unreadable or damaged file means on, and nothing here reports to the player.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/UserFolders.h"

inline constexpr std::string_view SoundModeFileName = "Dzwiek.ini";
// A larger file is damaged and not read (a real one has 3 bytes).
inline constexpr std::size_t MaxSoundModeFileBytes = 64;

// The file's full path.
std::string SoundModeFilePath(const UserFolders& folders);
// False only for a file holding "0", optionally followed by line ends.
bool SoundOnFromText(std::string_view bytes);
// The choice the file records; true when there is no usable file.
bool LoadSoundOn(const UserFolders& folders);
// Creates the settings folders where missing and writes the file atomically (an old file stays
// whole on failure). False when it could not be written.
bool StoreSoundOn(bool on, const UserFolders& folders);
