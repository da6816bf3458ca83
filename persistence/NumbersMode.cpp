// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/NumbersMode.h"

#include <optional>

#include "persistence/UIni.h"
#include "platform/Files.h"

std::string NumbersModeFilePath() {
    return SettingsFolderPath() + "/" + std::string(NumbersModeFileName);
}

bool NumbersModeFromText(std::string_view bytes) {
    // Only trailing CR and LF are stripped, so "1\r\n" as StoreNumbersMode writes it becomes "1"
    // and counts as on, while "1 " or "01" stays off.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) {
        bytes.remove_suffix(1);
    }
    return bytes == "1";
}

bool LoadNumbersMode() {
    const std::optional<std::string> bytes =
        ReadWholeFile(NumbersModeFilePath(), MaxNumbersModeFileBytes);
    // When ReadWholeFile yields nothing, the mode is off rather than an error.
    return bytes && NumbersModeFromText(*bytes);
}

bool StoreNumbersMode(bool on) {
    // The folders are made first so that a first run, with no settings folder yet, can still write
    // the file.
    EnsureSettingsFolders();
    return WriteFileAtomically(NumbersModeFilePath(), on ? "1\r\n" : "0\r\n");
}
