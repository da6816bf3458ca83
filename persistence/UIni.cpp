// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/UIni.h"

#include <array>
#include <charconv>
#include <optional>

#include "persistence/UKodowanie.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view TrueText = "True";
constexpr std::string_view FalseText = "False";
constexpr std::size_t SettingsLines = 4;

// Empty until InitSettings or StoreSettings builds it; while it is empty SaveSettings returns
// false and LoadSettings reports SettingsUnusable, so nothing is read or written.
std::string settingsFilePath;

std::string TervikFolder(const UserFolders& folders) {
    return folders.appData + "/Tervik";
}

std::string SettingsFolder(const UserFolders& folders) {
    return TervikFolder(folders) + "/" + std::string(SettingsName);
}

std::string BuildSettingsFilePath(const UserFolders& folders) {
    return SettingsFolder(folders) + "/" + std::string(SettingsName) + ".ini";
}

// A decimal integer filling the whole text (an optional minus sign, digits), else 0.
std::int32_t IntegerOrZero(std::string_view text) {
    std::int32_t value = 0;
    // from_chars must use up the whole text: "-3" gives -3, while "12a", "" and a value beyond the
    // int32 range all give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

}  // namespace

std::string SettingsFolderPath(const UserFolders& folders) {
    return SettingsFolder(folders);
}

const std::string& SettingsFilePath() {
    return settingsFilePath;
}

void EnsureSettingsFolders(const UserFolders& folders) {
    // On Windows the application-data folder always exists; an XDG config folder need not.
    if (!DirectoryExists(folders.appData)) {
        CreateDirectoryPath(folders.appData);
    }
    // The parent comes first in the list, so it has been created by the time the settings folder
    // inside it is made.
    for (const std::string& folder : {TervikFolder(folders), SettingsFolder(folders)}) {
        if (!DirectoryExists(folder)) {
            CreateDirectory(folder);
        }
    }
}

void SetDefaultSettings(GameSettings& settings) {
    settings = GameSettings{};
}

bool SaveSettings(const GameSettings& settings) {
    if (settingsFilePath.empty()) {
        return false;
    }
    std::string text;
    for (const std::string& line :
         {EncryptString(SettingsName), EncryptString(std::to_string(settings.colourCount)),
          EncryptString(std::to_string(settings.fieldCount)),
          EncryptString(settings.repeatsAllowed ? TrueText : FalseText)}) {
        text += line;
        text += LineEnd;
    }
    // Callers in this file ignore the result; a failed write leaves the old file as it was.
    return WriteFileAtomically(settingsFilePath, text);
}

bool LoadSettingsFromText(std::string_view bytes, GameSettings& settings) {
    // Everything from the first NUL on is dropped; without a NUL, find gives npos and substr keeps
    // the whole text.
    bytes = bytes.substr(0, bytes.find('\0'));

    std::array<std::string_view, SettingsLines> lines{};
    std::size_t lineCount = 0;
    // Stops after four lines; a last line with no line end is still taken by the npos branch.
    while (!bytes.empty() && lineCount < SettingsLines) {
        const std::size_t end = bytes.find_first_of("\r\n");
        lines[lineCount++] = bytes.substr(0, end);
        if (end == std::string_view::npos) {
            break;
        }
        // Only CR directly followed by LF counts as one line end, so "A\r\nB" gives two lines but
        // "A\n\rB" gives three ("A", "", "B").
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        bytes.remove_prefix(end + (crLf ? 2 : 1));
    }

    // A failed decryption returns an empty string, so a line that does not decrypt fails this test
    // like a wrong marker.
    if (lineCount == 0 || DecryptString(lines[0]) != SettingsName) {
        return false;
    }
    GameSettings read;
    read.colourCount = lineCount > 1 ? IntegerOrZero(DecryptString(lines[1])) : 0;
    read.fieldCount = lineCount > 2 ? IntegerOrZero(DecryptString(lines[2])) : 0;
    if (lineCount < 4) {
        return false;
    }
    // Compared exactly: "true" or "TRUE" gives false.
    read.repeatsAllowed = DecryptString(lines[3]) == TrueText;
    // Counts outside 4..8 or too few colours for a draw without repeats would break the board
    // and the draw: such a file counts as unusable.
    if (!IsValidSettings(read)) {
        return false;
    }
    settings = read;
    return true;
}

SettingsLoad LoadSettings(GameSettings& settings) {
    // A missing file is reported as unusable, so InitSettings writes the defaults instead of
    // keeping what is in force.
    if (settingsFilePath.empty() || !FileExists(settingsFilePath)) {
        return SettingsUnusable;
    }
    const std::optional<std::string> bytes = ReadWholeFile(settingsFilePath, MaxSettingsFileBytes);
    if (!bytes) {
        return SettingsUnreadable;
    }
    return LoadSettingsFromText(*bytes, settings) ? SettingsLoaded : SettingsUnusable;
}

void InitSettings(GameSettings& settings, const UserFolders& folders) {
    EnsureSettingsFolders(folders);
    settingsFilePath = BuildSettingsFilePath(folders);
    // Present but unreadable: keep what is in force and do not overwrite what we could not read
    // (it may be a passing fault).
    if (LoadSettings(settings) != SettingsUnusable) {
        return;
    }
    SetDefaultSettings(settings);
    SaveSettings(settings);
}

void StoreSettings(const GameSettings& settings, const UserFolders& folders) {
    EnsureSettingsFolders(folders);
    // StoreSettings may run before InitSettings has built the path; it builds the same path here.
    if (settingsFilePath.empty()) {
        settingsFilePath = BuildSettingsFilePath(folders);
    }
    SaveSettings(settings);
}
