// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include <bit>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// libasound's error handler type (alsa/error.h), declared here: the game does not link
// libasound, OpenAL Soft loads it when it looks for an ALSA output.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

// Loads libasound now and never unloads it, so the library OpenAL Soft loads is this one, with a
// handler in place that says nothing. Without libasound there is nothing to silence.
void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto* set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&SayNothing);
    }
}

// The samples as two channels (a mono sound on both sides, as the speakers of a desktop play
// it), 16-bit ones in the machine's byte order as OpenAL wants them (WAVE's are little-endian).
std::string StereoSamples(const PcmSound& sound) {
    const auto sampleBytes = static_cast<std::size_t>(sound.format.bitsPerSample / 8);
    std::string out;
    if (sound.format.channels == 2) {
        out = sound.samples;
    } else {
        out.reserve(sound.samples.size() * 2);
        for (std::size_t at = 0; at + sampleBytes <= sound.samples.size(); at += sampleBytes) {
            const std::string_view sample(sound.samples.data() + at, sampleBytes);
            out += sample;
            out += sample;
        }
    }
    if constexpr (std::endian::native == std::endian::big) {
        if (sampleBytes == 2) {
            for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
                std::swap(out[i], out[i + 1]);
            }
        }
    }
    return out;
}

// While it lives, what the process writes to its standard error goes nowhere. The audio
// libraries write there directly, with no way to quiet them once they are loaded.
class SilencedStandardError {
public:
    SilencedStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        m_saved = nowhere >= 0 ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
        if (m_saved >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
            ::close(m_saved);
            m_saved = -1;
        }
        if (nowhere >= 0) {
            ::close(nowhere);
        }
    }
    ~SilencedStandardError() {
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    SilencedStandardError(const SilencedStandardError&) = delete;
    SilencedStandardError& operator=(const SilencedStandardError&) = delete;

private:
    int m_saved = -1;
};

}  // namespace

void QuietAudioLibraries() {
    // Overwrite 0: a log asked for by the user (or a test) still prints.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

OpenAlDevice::~OpenAlDevice() {
    close();
}

bool OpenAlDevice::open() {
    if (m_device) {
        return true;
    }
    // A failed open makes the libraries print the same lines each time (libasound about ten):
    // they are shown for the first open only, so trying again later repeats nothing. The rest
    // of the program's messages are set aside for the moment the open takes.
    std::optional<SilencedStandardError> quiet;
    if (m_openedBefore) {
        quiet.emplace();
    }
    m_openedBefore = true;
    // Only when a sound is first played: a game that plays none never loads libasound.
    static std::once_flag alsaSilenced;
    std::call_once(alsaSilenced, SilenceAlsa);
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
    // Played at the listener, as a plain (not positioned) sound.
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(m_source, AL_POSITION, 0.0F, 0.0F, 0.0F);
    // Left and right straight to the left and right speakers at full level: panned as a sound
    // source, even a centred one comes out about 4.5 dB quieter on each side.
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) {
        alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    return true;
}

unsigned OpenAlDevice::buffer(const PcmSound& sound) {
    const auto found = m_buffers.find(sound.name);
    if (found != m_buffers.end()) {
        return found->second;
    }
    ALuint id = 0;
    const std::string samples =
        sound.format.frameBytes() > 0 ? StereoSamples(sound) : std::string();
    if (!samples.empty() && samples.size() <= INT_MAX) {
        alGetError();
        alGenBuffers(1, &id);
        if (alGetError() == AL_NO_ERROR) {
            alBufferData(
                id, sound.format.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16,
                samples.data(), static_cast<ALsizei>(samples.size()), sound.format.sampleRate);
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
