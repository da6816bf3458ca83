// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Wave.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint16_t FormatPcm = 1;

std::uint32_t le32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::uint16_t le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

std::optional<WaveFormat> readFormat(std::string_view chunk) {
    if (chunk.size() < 16 || le16(chunk, 0) != FormatPcm) {
        return std::nullopt;
    }
    const std::uint16_t channels = le16(chunk, 2);
    const std::uint32_t sampleRate = le32(chunk, 4);
    const std::uint16_t blockAlign = le16(chunk, 12);
    const std::uint16_t bits = le16(chunk, 14);
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || sampleRate == 0 ||
        sampleRate > 0x7FFFFFFF) {
        return std::nullopt;
    }
    WaveFormat format{channels, bits, static_cast<int>(sampleRate)};
    // A block size that disagrees with the channels and sample size means the file is not
    // what its header says; playing it would misread every frame.
    if (blockAlign != format.frameBytes()) {
        return std::nullopt;
    }
    return format;
}

}  // namespace

std::optional<WaveData> ReadWave(std::string_view file) {
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    const std::uint64_t riffEnd = std::uint64_t{8} + le32(file, 4);
    // The RIFF chunk holds at least its "WAVE" tag, and lies inside the bytes given.
    if (riffEnd < 12 || riffEnd > file.size()) {
        return std::nullopt;
    }
    const std::string_view riff = file.substr(0, static_cast<std::size_t>(riffEnd));

    std::optional<WaveFormat> format;
    std::optional<std::string_view> data;
    std::size_t at = 12;
    while (at + 8 <= riff.size() && !(format && data)) {
        const std::string_view id = riff.substr(at, 4);
        const std::uint32_t size = le32(riff, at + 4);
        at += 8;
        if (size > riff.size() - at) {
            return std::nullopt;
        }
        const std::string_view body = riff.substr(at, size);
        if (id == "fmt " && !format) {
            format = readFormat(body);
            if (!format) {
                return std::nullopt;
            }
        } else if (id == "data" && !data) {
            data = body;
        }
        // The pad byte of an odd-sized last chunk may be missing; nothing follows it anyway.
        at += size + (size & 1U);
        if (at > riff.size()) {
            at = riff.size();
        }
    }
    if (!format || !data) {
        return std::nullopt;
    }
    const auto frame = static_cast<std::size_t>(format->frameBytes());
    const std::size_t whole = data->size() - data->size() % frame;
    if (whole == 0) {
        return std::nullopt;
    }
    return WaveData{*format, data->substr(0, whole)};
}
