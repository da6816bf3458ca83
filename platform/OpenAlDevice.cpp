// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <bit>
#include <climits>
#include <string>
#include <utility>

namespace {

ALenum alFormat(const WaveFormat& format) {
    if (format.bitsPerSample == 8) {
        return format.channels == 2 ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
    }
    return format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

}  // namespace

OpenAlDevice::~OpenAlDevice() {
    close();
}

bool OpenAlDevice::open() {
    if (m_device) {
        return true;
    }
    m_device = alcOpenDevice(nullptr);
    if (!m_device) {
        return false;
    }
    m_context = alcCreateContext(m_device, nullptr);
    if (!m_context || !alcMakeContextCurrent(m_context)) {
        close();
        return false;
    }
    alGetError();
    alGenSources(1, &m_source);
    if (alGetError() != AL_NO_ERROR) {
        m_source = 0;
        close();
        return false;
    }
    // Played at the listener, as a plain (not positioned) sound: full volume, centred.
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(m_source, AL_POSITION, 0.0F, 0.0F, 0.0F);
    return true;
}

unsigned OpenAlDevice::buffer(const PcmSound& sound) {
    const auto found = m_buffers.find(sound.name);
    if (found != m_buffers.end()) {
        return found->second;
    }
    ALuint id = 0;
    const std::size_t bytes = sound.samples.size();
    if (bytes > 0 && bytes <= INT_MAX && sound.format.frameBytes() > 0) {
        std::string samples = sound.samples;
        if constexpr (std::endian::native == std::endian::big) {
            // WAVE samples are little-endian; OpenAL wants them in the machine's order.
            if (sound.format.bitsPerSample == 16) {
                for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
                    std::swap(samples[i], samples[i + 1]);
                }
            }
        }
        alGetError();
        alGenBuffers(1, &id);
        if (alGetError() == AL_NO_ERROR) {
            alBufferData(id, alFormat(sound.format), samples.data(), static_cast<ALsizei>(bytes),
                         sound.format.sampleRate);
            if (alGetError() != AL_NO_ERROR) {
                alDeleteBuffers(1, &id);
                id = 0;
            }
        } else {
            id = 0;
        }
    }
    m_buffers.emplace(sound.name, id);
    return id;
}

bool OpenAlDevice::play(const PcmSound& sound) {
    if (!m_device) {
        return false;
    }
    if (alcIsExtensionPresent(m_device, "ALC_EXT_disconnect")) {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(m_device, ALC_CONNECTED, 1, &connected);
        if (!connected) {
            return false;
        }
    }
    const ALuint id = buffer(sound);
    // A buffer can only be swapped on a stopped source; stopping also ends the sound that a new
    // one replaces.
    alSourceStop(m_source);
    if (id == 0) {
        return true;
    }
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(id));
    alSourcePlay(m_source);
    return true;
}

void OpenAlDevice::close() {
    if (m_context) {
        if (m_source != 0) {
            alSourceStop(m_source);
            alSourcei(m_source, AL_BUFFER, 0);
            alDeleteSources(1, &m_source);
            m_source = 0;
        }
        for (auto& [name, id] : m_buffers) {
            if (id != 0) {
                alDeleteBuffers(1, &id);
            }
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
        m_context = nullptr;
    }
    m_buffers.clear();
    if (m_device) {
        alcCloseDevice(m_device);
        m_device = nullptr;
    }
}
