#pragma once
// Per-user folders. Paths are UTF-8 with '/' separators and no trailing separator.

#include <string>

// The per-user folders the program works in: looked up once at start-up (FindUserFolders) and
// passed to what needs them, so tests can hand in folders of their own.
struct UserFolders {
    std::string appData;    // the settings live below it
    std::string documents;  // where the file dialogs start
};

// Both folders as AppDataFolder and DocumentsFolder find them now.
UserFolders FindUserFolders();

// The application-data folder: $XDG_CONFIG_HOME, or ~/.config when it is unset or empty.
std::string AppDataFolder();
// The documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs (default ~/Documents), or the home
// folder when that folder does not exist.
std::string DocumentsFolder();
