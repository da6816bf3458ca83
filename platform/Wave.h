// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a RIFF/WAVE sound held in memory. Only uncompressed PCM is taken: 8-bit (unsigned) or
// 16-bit (signed, little-endian) samples, one or two channels, which is what an audio output
// plays as it is.

#include <optional>
#include <string_view>

struct WaveFormat {
    int channels = 0;       // 1 or 2
    int bitsPerSample = 0;  // 8 or 16
    int sampleRate = 0;     // frames per second, > 0
    int frameBytes() const { return channels * bitsPerSample / 8; }
};

struct WaveData {
    WaveFormat format;
    // The sample bytes inside the bytes given to ReadWave (not copied): whole frames only,
    // never empty.
    std::string_view samples;
};

// The format and samples of a WAVE file; nothing when the bytes are not a RIFF "WAVE" file, a
// chunk runs past the end (a truncated file), the "fmt " or "data" chunk is missing, the data
// are not PCM as above (compressed, other sample sizes or channel counts, inconsistent frame
// size, no sample rate), or the data chunk holds no whole frame. Bytes after the RIFF chunk are
// ignored; an odd-sized chunk is followed by one pad byte, as RIFF requires.
std::optional<WaveData> ReadWave(std::string_view file);
