// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/SoundMode.h"

#include <optional>

#include "persistence/UIni.h"
#include "platform/Files.h"

std::string SoundModeFilePath(const UserFolders& folders) {
    return SettingsFolderPath(folders) + "/" + std::string(SoundModeFileName);
}

// Trailing CR and LF are dropped first, so "0\r\n" and "0" mean off, while "00", " 0" or empty
// text mean on.
bool SoundOnFromText(std::string_view bytes) {
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) {
        bytes.remove_suffix(1);
    }
    return bytes != "0";
}

bool LoadSoundOn(const UserFolders& folders) {
    const std::optional<std::string> bytes =
        ReadWholeFile(SoundModeFilePath(folders), MaxSoundModeFileBytes);
    // No bytes from ReadWholeFile, for whatever reason, leaves the sound on.
    return !bytes || SoundOnFromText(*bytes);
}

bool StoreSoundOn(bool on, const UserFolders& folders) {
    // Its result is ignored; only the write decides the return value.
    EnsureSettingsFolders(folders);
    return WriteFileAtomically(SoundModeFilePath(folders), on ? "1\r\n" : "0\r\n");
}
