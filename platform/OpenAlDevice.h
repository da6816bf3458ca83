// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default audio output through OpenAL (OpenAL Soft reaches PipeWire, PulseAudio or
// ALSA by itself).

#include <AL/alc.h>

#include <map>
#include <string>

#include "platform/AudioThread.h"

// Turns OpenAL Soft's log off unless ALSOFT_LOGLEVEL asks for it: a game with no sound device
// to open then prints nothing at its first sound (libasound's messages are silenced by
// OpenAlDevice::open itself). Standard error stays open for the program's own messages. Call
// once, before any other thread runs: it sets an environment variable.
void QuietAudioLibraries();

// One playing sound at a time, on one OpenAL source; each sound is uploaded once, the first time
// it plays, and kept until the device closes. Only the first open lets the audio libraries print
// on the standard error; later ones (a retry, a lost output) are silent.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice() = default;
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    // Opens the default output; libasound, when OpenAL Soft uses it, reports nothing on
    // standard error.
    bool open() override;
    bool play(const PcmSound& sound) override;
    void close() override;

private:
    // The buffer holding `sound`; 0 when it could not be made (it is not tried again).
    unsigned buffer(const PcmSound& sound);

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    unsigned m_source = 0;
    std::map<std::string, unsigned> m_buffers;
    bool m_openedBefore = false;
};
