// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/Autosave.h"

#include <cstdio>
#include <exception>

#include "persistence/PlayFolder.h"
#include "persistence/UZapis.h"
#include "platform/BackgroundFile.h"
#include "platform/Files.h"
#include "platform/Time.h"

namespace {

// What the file stores of a game, without the time of saving: two games with the same text
// give the same board when continued.
std::string StoredPart(const GameState& state) {
    const GameSettings& s = state.settings;
    std::string text = std::to_string(s.fieldCount) + ' ' + std::to_string(s.colourCount) + ' ' +
                       (s.repeatsAllowed ? '1' : '0') + ' ' + RowToText(state.hiddenRow);
    for (const PegRow& row : state.plansza) {
        text += ' ' + RowToText(row);
    }
    return text;
}

}  // namespace

Autosave::Autosave(const UserFolders& folders)
    : m_folder(PlayFolderPath(folders)),
      m_path(PlayFilePath(folders, std::string(AutosaveFileName))) {
    if (!m_path.empty()) {
        m_file = std::make_unique<BackgroundFile>(m_path);
    }
}

Autosave::~Autosave() = default;

AutosaveRestore Autosave::restore(GameState& state) {
    if (m_path.empty() || !FileExists(m_path)) {
        return AutosaveRestore::NoAutosave;
    }
    // LoadGame sets the flag from the file's "Code"; the player's own saves must not follow the
    // autosave's encryption.
    const bool encryptValues = GetEncryptValues();
    const bool loaded = LoadGame(m_path, state);
    SetEncryptValues(encryptValues);
    if (loaded) {
        m_handedOver = StoredPart(state);
        return AutosaveRestore::Restored;
    }
    // Renamed, not removed: whatever is in it stays for a look, and the next start does not
    // meet it again (no notice, no loop).
    const std::string aside = m_path + std::string(SetAsideSuffix);
    RenameFile(m_path, aside);
    return AutosaveRestore::SetAside;
}

void Autosave::save(const GameState& state) {
    if (!m_file || !state.inProgress) {
        return;
    }
    try {
        std::string stored = StoredPart(state);
        if (m_handedOver == stored) {
            return;
        }
        std::string bytes = EncryptedGameBytes(state, LocalTimeOfDayText());
        if (bytes.empty()) {
            return;  // a game that could not be continued from the file: keep the last good one
        }
        // Every time (one stat when it is there): the folder may have been removed meanwhile.
        CreateDirectoryPath(m_folder);
        m_file->write(std::move(bytes));
        m_handedOver = std::move(stored);
    } catch (const std::exception&) {
        // Out of memory building the text: the previous autosave stays.
    }
}

void Autosave::discard() {
    if (!m_file) {
        return;
    }
    m_file->remove();
    m_handedOver.reset();
}

bool Autosave::flush() {
    if (!m_file || m_file->flush()) {
        return true;
    }
    // The file does not hold what was handed over: the next save of the same game writes again.
    m_handedOver.reset();
    return false;
}
