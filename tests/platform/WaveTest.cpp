// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Wave.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string Le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

std::string Chunk(const std::string& id, const std::string& body) {
    std::string out = id + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2 != 0) {
        out += '\0';
    }
    return out;
}

struct Format {
    std::uint32_t tag = 1;
    std::uint32_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint32_t bits = 16;
    std::uint32_t align = 0;  // 0: channels * bits / 8
};

std::string FmtChunk(const Format& f) {
    const std::uint32_t align = f.align != 0 ? f.align : f.channels * f.bits / 8;
    return Chunk("fmt ", Le(f.tag, 2) + Le(f.channels, 2) + Le(f.rate, 4) + Le(f.rate * align, 4) +
                             Le(align, 2) + Le(f.bits, 2));
}

std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

const std::string samples = "\x01\x02\x03\x04\x05\x06\x07\x08";

TEST(Wave, ReadsPcmOfEveryAcceptedShape) {
    struct Case {
        const char* name;
        std::string file;
        int channels;
        int bits;
        int rate;
        std::string data;
    };
    const std::string list = Chunk("LIST", "INFOxyz");  // odd size: a pad byte follows
    const Case cases[] = {
        {"16-bit mono", Riff(FmtChunk({}) + Chunk("data", samples)), 1, 16, 22050, samples},
        {"8-bit mono", Riff(FmtChunk({.bits = 8}) + Chunk("data", "abc")), 1, 8, 22050, "abc"},
        {"16-bit stereo, 44.1 kHz",
         Riff(FmtChunk({.channels = 2, .rate = 44100}) + Chunk("data", samples)), 2, 16, 44100,
         samples},
        {"8-bit stereo", Riff(FmtChunk({.channels = 2, .bits = 8}) + Chunk("data", "abcd")), 2, 8,
         22050, "abcd"},
        {"other chunks around, odd-sized with its pad byte",
         Riff(list + FmtChunk({}) + list + Chunk("data", samples) + list), 1, 16, 22050, samples},
        {"data before fmt", Riff(Chunk("data", samples) + FmtChunk({})), 1, 16, 22050, samples},
        {"a longer fmt chunk (with cbSize)",
         Riff(Chunk("fmt ", FmtChunk({}).substr(8) + Le(0, 2)) + Chunk("data", samples)), 1, 16,
         22050, samples},
        {"a partial last frame is left out",
         Riff(FmtChunk({.channels = 2}) + Chunk("data", "abcdefg")), 2, 16, 22050, "abcd"},
        {"bytes after the RIFF chunk", Riff(FmtChunk({}) + Chunk("data", samples)) + "trailing", 1,
         16, 22050, samples},
    };
    for (const Case& c : cases) {
        const auto wave = ReadWave(c.file);
        ASSERT_TRUE(wave) << c.name;
        EXPECT_EQ(wave->format.channels, c.channels) << c.name;
        EXPECT_EQ(wave->format.bitsPerSample, c.bits) << c.name;
        EXPECT_EQ(wave->format.sampleRate, c.rate) << c.name;
        EXPECT_EQ(wave->samples, c.data) << c.name;
        // The samples are a view into the file, not a copy.
        EXPECT_GE(wave->samples.data(), c.file.data()) << c.name;
        EXPECT_LE(wave->samples.data() + wave->samples.size(), c.file.data() + c.file.size())
            << c.name;
    }
}

TEST(Wave, RefusesWhatIsNotPlayablePcm) {
    const std::string good = Riff(FmtChunk({}) + Chunk("data", samples));
    std::string riffTooLong = good;
    riffTooLong[4] = static_cast<char>(riffTooLong[4] + 1);
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"empty", ""},
        {"only the RIFF header", good.substr(0, 12)},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"RIFF but not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"truncated inside the data", good.substr(0, good.size() - 1)},
        {"RIFF size beyond the end", riffTooLong},
        {"RIFF size smaller than its WAVE tag", "RIFF" + Le(1, 4) + good.substr(8)},
        {"data chunk beyond the RIFF chunk", Riff(FmtChunk({})) + Chunk("data", samples)},
        {"no fmt chunk", Riff(Chunk("data", samples))},
        {"no data chunk", Riff(FmtChunk({}))},
        {"zero-length data", Riff(FmtChunk({}) + Chunk("data", ""))},
        {"less than one frame", Riff(FmtChunk({.channels = 2}) + Chunk("data", "abc"))},
        {"ADPCM (compressed)",
         Riff(FmtChunk({.tag = 2, .bits = 4, .align = 256}) + Chunk("data", samples))},
        {"IEEE float", Riff(FmtChunk({.tag = 3, .bits = 32}) + Chunk("data", samples))},
        {"extensible header", Riff(FmtChunk({.tag = 0xFFFE}) + Chunk("data", samples))},
        {"24-bit", Riff(FmtChunk({.bits = 24}) + Chunk("data", samples))},
        {"three channels", Riff(FmtChunk({.channels = 3}) + Chunk("data", samples))},
        {"no channels", Riff(FmtChunk({.channels = 0, .align = 2}) + Chunk("data", samples))},
        {"sample rate 0", Riff(FmtChunk({.rate = 0}) + Chunk("data", samples))},
        {"sample rate beyond int", Riff(FmtChunk({.rate = 0x80000000}) + Chunk("data", samples))},
        {"block size disagrees", Riff(FmtChunk({.align = 4}) + Chunk("data", samples))},
        {"short fmt chunk",
         Riff(Chunk("fmt ", FmtChunk({}).substr(8, 14)) + Chunk("data", samples))},
        {"chunk size near 4 GiB", Riff(FmtChunk({}) + "data" + Le(0xFFFFFFFF, 4) + samples)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ReadWave(c.file)) << c.name;
    }
}

}  // namespace
