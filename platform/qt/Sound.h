// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing the embedded sounds.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/AudioThread.h"

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the embedded sound `name` (looked up without regard to case) and returns at once;
    // a sound still playing is stopped first. An unknown name or a missing audio device plays
    // nothing and reports nothing.
    virtual void play(std::string_view name) = 0;
};

// Plays the embedded WAVE sounds on an audio device of its own thread (the device is opened
// with the first sound, not before). Each sound is read from the resources the first time it is
// asked for and kept; a name without a resource, or with one that is not playable PCM, stays
// silent.
class EmbeddedSoundPlayer final : public SoundPlayer {
public:
    explicit EmbeddedSoundPlayer(std::unique_ptr<AudioDevice> device);
    ~EmbeddedSoundPlayer() override;
    EmbeddedSoundPlayer(const EmbeddedSoundPlayer&) = delete;
    EmbeddedSoundPlayer& operator=(const EmbeddedSoundPlayer&) = delete;

    void play(std::string_view name) override;

private:
    std::shared_ptr<const PcmSound> sound(const std::string& lowerName);

    std::map<std::string, std::shared_ptr<const PcmSound>> m_sounds;
    AudioThread m_thread;
};
