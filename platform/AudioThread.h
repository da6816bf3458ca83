// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sounds played off the caller's thread: opening an audio output can wait on a sound server
// (or never return when one hangs), so the caller only hands the sound over and goes on.

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/Wave.h"

// A decoded sound, ready for an audio output.
struct PcmSound {
    std::string name;  // names the sound for the output's cache; one name, one content
    WaveFormat format;
    std::string samples;  // whole frames, as in the WAVE file (little-endian)
};

// An audio output; used by one AudioThread, only ever on that thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Opens the output; false when there is none (no sound server, no sound card).
    virtual bool open() = 0;
    // Stops whatever this output plays and starts `sound`, without waiting for it to end. False
    // when the output has gone away since it was opened; true otherwise, even when this one
    // sound could not be played.
    virtual bool play(const PcmSound& sound) = 0;
    // Stops and releases the output (only called after open() succeeded).
    virtual void close() = 0;
};

// Plays sounds on a thread of its own, started with the first sound, which is also when the
// device is first opened: nothing of the audio system is touched before a sound is asked for.
// The newest sound wins: a sound handed over while the thread is still busy (opening the device,
// say) replaces one not yet started, and the device stops a playing sound for a new one. When
// the device cannot be opened sounds are silently dropped, and the first sound asked for once
// `retryAfter` has passed tries to open it again (a sound server may have come back); when it
// goes away it is opened again for the next sound.
class AudioThread {
public:
    static constexpr std::chrono::milliseconds DefaultRetryAfter = std::chrono::seconds(30);

    explicit AudioThread(std::unique_ptr<AudioDevice> device,
                         std::chrono::milliseconds retryAfter = DefaultRetryAfter);
    // Stops the sound and closes the device. Waits at most about a second for the thread: one
    // stuck in a hung sound server is left behind (it ends on its own when the server answers)
    // rather than keeping the program from ending.
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    // Hands the sound to the thread and returns at once. Never fails visibly.
    void play(std::shared_ptr<const PcmSound> sound);

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared, std::chrono::milliseconds retryAfter);

    std::shared_ptr<Shared> m_shared;
    std::chrono::milliseconds m_retryAfter;
    std::thread m_thread;
};
