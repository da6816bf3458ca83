// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/PlayFolder.h"

#include "persistence/UIni.h"
#include "platform/Files.h"

std::string PlayFolderPath(const UserFolders& folders) {
    if (folders.state.empty()) {
        return {};
    }
    // The same maker and program folders as the settings, under the state folder.
    return folders.state + "/Tervik/" + std::string(SettingsName);
}

std::string PlayFilePath(const UserFolders& folders, const std::string& name) {
    const std::string folder = PlayFolderPath(folders);
    return folder.empty() ? folder : folder + "/" + name;
}

bool EnsurePlayFolder(const UserFolders& folders) {
    const std::string folder = PlayFolderPath(folders);
    return !folder.empty() && CreateDirectoryPath(folder);
}
