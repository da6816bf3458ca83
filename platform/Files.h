// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files and folders. Paths are UTF-8 with '/' separators.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// True when something that is not a folder exists at path (symbolic links followed).
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates one folder (not its parents); false when it could not be created.
bool CreateDirectory(const std::string& path);
// Creates the folder and any missing parents, each readable by its owner only (as the XDG base
// folders are meant to be); true when the folder exists afterwards.
bool CreateDirectoryPath(const std::string& path);
// The whole file; nothing when it cannot be read or is larger than maxBytes (checked before
// reading, so a huge file is never read whole).
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes);
// Writes a temporary file in the target's folder, flushes it and renames it over the target, so
// a failed write never leaves a truncated file where a good one was. A symbolic link is followed
// and its target replaced (the link stays); only a regular file is replaced (a FIFO, socket,
// device node or folder there is left as it is and the write fails); an existing file the user
// may not write is refused and left as it is; a replaced file keeps its permissions (the write
// fails rather than widen or narrow them) and its owner where allowed. Before writing, the
// temporary files of earlier writes that were killed halfway are removed from that folder.
// Consequences of the rename: a file with several hard links gets a new file under this name
// only, and a file in a folder the user may not write cannot be written at all.
// False on any failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
// Gives a file another name in the same file system, replacing a file that has that name (on
// Windows too, where the C library's rename refuses to). False on failure.
bool RenameFile(const std::string& from, const std::string& to);
