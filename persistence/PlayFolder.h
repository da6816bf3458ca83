// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder of what the game remembers about play (the unfinished game, the statistics), as
// opposed to what the player chose (the settings): <folders.state>/Tervik/Zgadulator.

#include <string>

#include "platform/UserFolders.h"

// <folders.state>/Tervik/Zgadulator; empty when folders.state is empty (nothing of the kind is
// to be kept).
std::string PlayFolderPath(const UserFolders& folders);
// <PlayFolderPath>/<name>; empty when PlayFolderPath is.
std::string PlayFilePath(const UserFolders& folders, const std::string& name);
// Creates the play folder and any missing parents (readable by the owner only, as the XDG base
// folders are meant to be); true when it exists afterwards.
bool EnsurePlayFolder(const UserFolders& folders);
