// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: the three board parameters across runs, in
// <folders.appData>/Tervik/Zgadulator/Zgadulator.ini. Four lines, each the EncryptString of its
// content and ended by CR LF: the marker "Zgadulator", colourCount, fieldCount, and "True" or
// "False" for repeatsAllowed. Nothing here reports to the player; a file or folder that cannot
// be read or written leaves the settings in force as they are.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "platform/UserFolders.h"

// Names the folder, the file and the content of the file's first line.
inline constexpr std::string_view SettingsName = "Zgadulator";
// A larger file is not read at all (a real one has about 70 bytes).
inline constexpr std::size_t MaxSettingsFileBytes = 64 * 1024;

// At the main window's first show: EnsureSettingsFolders, builds SettingsFilePath, then reads
// the file into settings. When there is no file, or it is unusable (no lines, another first
// line, no fourth line, or values IsValidSettings refuses), the defaults go into settings and
// are written. When the file exists but cannot be read (refused, not a regular file, larger
// than MaxSettingsFileBytes) settings keep their values and the file is left alone.
// (The documents folder, the other half of the lookup, comes to the main window with the
// same UserFolders.)
void InitSettings(GameSettings& settings, const UserFolders& folders);
// After the settings dialog was accepted: EnsureSettingsFolders, then SaveSettings.
void StoreSettings(const GameSettings& settings, const UserFolders& folders);
// Creates <app-data>/Tervik and <app-data>/Tervik/Zgadulator where missing (and the
// application-data folder itself, which a fresh account may lack); failures are not examined.
void EnsureSettingsFolders(const UserFolders& folders);
// The settings a GameSettings starts with.
void SetDefaultSettings(GameSettings& settings);
// Writes the four lines to SettingsFilePath atomically: on failure the old file stays whole.
// False when the file could not be written.
bool SaveSettings(const GameSettings& settings);
enum SettingsLoad { SettingsLoaded, SettingsUnusable, SettingsUnreadable };
// Reads SettingsFilePath with LoadSettingsFromText: SettingsLoaded when settings took the
// file's values; SettingsUnusable when there is no file or its content is refused;
// SettingsUnreadable when the file exists but cannot be read (refused, not a regular file,
// larger than MaxSettingsFileBytes). Settings change only with SettingsLoaded.
SettingsLoad LoadSettings(GameSettings& settings);
// Reads settings from the bytes of a settings file. Lines end at CR LF, a lone CR or a lone LF;
// a NUL byte ends the text; lines after the fourth are ignored. A second or third line that
// does not decrypt to a decimal integer gives 0, and a fourth line other than "True" gives
// false. Success only with the marker first, a fourth line, and values IsValidSettings accepts;
// settings are changed only on success.
bool LoadSettingsFromText(std::string_view bytes, GameSettings& settings);

// <folders.appData>/Tervik/Zgadulator; small files of other concerns live beside the settings
// file.
std::string SettingsFolderPath(const UserFolders& folders);

// The settings file's full path as InitSettings last built it (empty before).
const std::string& SettingsFilePath();
