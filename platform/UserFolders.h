#pragma once
// Per-user folders. Paths are UTF-8 with '/' separators and no trailing separator.

#include <string>

// The application-data folder: $XDG_CONFIG_HOME, or ~/.config when it is unset or empty.
std::string AppDataFolder();
// The documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs (default ~/Documents), or the home
// folder when that folder does not exist.
std::string DocumentsFolder();
