// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Sound.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/Wave.h"
#include "platform/qt/Resources.h"

EmbeddedSoundPlayer::EmbeddedSoundPlayer(std::unique_ptr<AudioDevice> device)
    : m_thread(std::move(device)) {}

EmbeddedSoundPlayer::~EmbeddedSoundPlayer() = default;

// Cached by the lower-cased name. A name with no playable sound is cached as a null pointer, so
// its resource is read and parsed only once.
std::shared_ptr<const PcmSound> EmbeddedSoundPlayer::sound(const std::string& lowerName) {
    const auto found = m_sounds.find(lowerName);
    if (found != m_sounds.end()) {
        return found->second;
    }
    std::shared_ptr<const PcmSound> decoded;
    if (const auto bytes = ResourceBytes(lowerName)) {
        if (const auto wave = ReadWave(
                std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())))) {
            // A copy: a compressed resource is unpacked into bytes that live only as long as
            // `bytes`.
            decoded = std::make_shared<const PcmSound>(
                PcmSound{lowerName, wave->format, std::string(wave->samples)});
        }
    }
    // Stores the null result as well. Because of this, a missing or unreadable sound is not looked
    // up again on later calls.
    m_sounds.emplace(lowerName, decoded);
    return decoded;
}

void EmbeddedSoundPlayer::play(std::string_view name) {
    // Each byte is lower-cased separately with std::tolower, so the cache key is the same for
    // "Losowanie" and "losowanie".
    std::string lowerName(name);
    std::transform(lowerName.begin(), lowerName.end(), lowerName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Receives a null pointer when the name has no playable sound.
    m_thread.play(sound(lowerName));
}
