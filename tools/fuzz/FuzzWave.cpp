// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a WAVE sound from any bytes: either nothing, or a PCM format the audio output takes
// and whole frames that lie inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto wave = ReadWave(file);
    if (!wave) {
        return 0;
    }
    const WaveFormat& format = wave->format;
    const bool shapeOk = (format.channels == 1 || format.channels == 2) &&
                         (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                         format.sampleRate > 0;
    const std::string_view samples = wave->samples;
    const bool inside = samples.data() >= file.data() &&
                        samples.data() + samples.size() <= file.data() + file.size();
    if (!shapeOk || !inside || samples.empty() ||
        samples.size() % static_cast<std::size_t>(format.frameBytes()) != 0) {
        std::abort();
    }
    // Touch every sample byte, so a view past the input is caught by the sanitizer.
    unsigned sum = 0;
    for (const char c : samples) {
        sum += static_cast<unsigned char>(c);
    }
    return sum == 0xFFFFFFFFU ? 1 : 0;
}
