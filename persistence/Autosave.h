// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unfinished game: <PlayFolderPath>/Przerwana.txv, a board file exactly as SaveGame writes
// it but always encrypted (the hidden row is not readable), so "Kontynuacja gry" and the command
// line can open it too. It exists while a game runs and is gone once the game is over or
// replaced, so a game is never lost to a closed window, a crash or a logout.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "platform/UserFolders.h"

class BackgroundFile;

inline constexpr std::string_view AutosaveFileName = "Przerwana.txv";
// An autosave that does not load is renamed to this name plus this suffix, replacing an older
// one: kept for a look, never read again.
inline constexpr std::string_view SetAsideSuffix = ".uszkodzony";

enum class AutosaveRestore {
    NoAutosave,  // no file (or no state folder): the bare start
    Restored,    // the game is the one in the file
    SetAside,    // the file did not load and was renamed aside; the game is as it was
};

// Keeps the autosave file in step with the game. Writes and removals run off the caller's thread
// (BackgroundFile), newest request first; flush() waits for them. With an empty state folder
// nothing is ever read or written.
class Autosave {
public:
    explicit Autosave(const UserFolders& folders);
    // Finishes the newest write or removal.
    ~Autosave();
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // The file's full path; empty when nothing is kept.
    const std::string& path() const { return m_path; }

    // At start: loads the file with the all-or-nothing checks of LoadGame (settings, hidden row,
    // rows, currentRow, currentField 1). The encryption flag of the player's own saves is left as
    // it was. A file that does not load is set aside; a good file is never removed here.
    // inProgress and painting are the caller's.
    AutosaveRestore restore(GameState& state);
    // While a game runs and its rows differ from what was last handed over (the cursor is not
    // stored, so moving it writes nothing): the encrypted board file goes to the writer. Without
    // a running game nothing is written. Returns at once.
    void save(const GameState& state);
    // The game is over or replaced: the file goes. Returns at once.
    void discard();
    // Waits until the file holds what the newest save or discard asked for; false when that
    // write or removal failed (then the next save writes even an unchanged game).
    bool flush();

private:
    std::string m_folder;
    std::string m_path;
    std::unique_ptr<BackgroundFile> m_file;
    std::optional<std::string> m_handedOver;  // the rows of the newest save, until a discard
};
