// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Per-user folders. Paths are UTF-8 with '/' separators and no trailing separator.

#include <functional>
#include <string>

// The per-user folders the program works in: looked up once at start-up (FindUserFolders) and
// passed to what needs them, so tests can hand in folders of their own.
struct UserFolders {
    std::string appData;    // the settings live below it
    std::string documents;  // where the file dialogs start
    // What the program remembers about play (the unfinished game, statistics) lives below it.
    // Empty: nothing of the kind is read or written (tests that do not care about it).
    std::string state;
};

// One environment variable's value, nullptr when it is unset. The program passes
// ProcessEnvironment; tests pass a table of their own.
using Environment = std::function<const char*(const char* name)>;
const char* ProcessEnvironment(const char* name);

// The folders as AppDataFolder, DocumentsFolder and StateFolder find them now.
UserFolders FindUserFolders(const Environment& environment = ProcessEnvironment);

// The application-data folder: $XDG_CONFIG_HOME, or ~/.config when it is unset or empty.
std::string AppDataFolder(const Environment& environment = ProcessEnvironment);
// The documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs (default ~/Documents), or the home
// folder when that folder does not exist.
std::string DocumentsFolder(const Environment& environment = ProcessEnvironment);
// The state folder: $XDG_STATE_HOME, or ~/.local/state when it is unset, empty or relative.
std::string StateFolder(const Environment& environment = ProcessEnvironment);
