// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Wave.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Writes the low `bytes` bytes of `value`, least significant first, as RIFF stores its numbers.
// For example, `le(22050, 2)` gives 0x22 followed by 0x56.
std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

// The size field counts only the body, not the pad byte added after an odd-sized body. A 7-byte
// body therefore takes 4 + 4 + 7 + 1 = 16 bytes.
std::string chunk(const std::string& id, const std::string& body) {
    std::string out = id + le(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2 != 0) {
        out += '\0';
    }
    return out;
}

// The defaults describe plain 16-bit mono PCM at 22050 Hz, tag 1 being PCM.
struct Fmt {
    std::uint32_t tag = 1;
    std::uint32_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint32_t bits = 16;
    std::uint32_t align = 0;  // 0: channels * bits / 8
};

// The 16-byte body is tag, channels, rate, byte rate, block align and bits. With the defaults,
// align is 2 and the byte rate is 44100.
std::string fmt(const Fmt& f) {
    const std::uint32_t align = f.align != 0 ? f.align : f.channels * f.bits / 8;
    return chunk("fmt ", le(f.tag, 2) + le(f.channels, 2) + le(f.rate, 4) + le(f.rate * align, 4) +
                             le(align, 2) + le(f.bits, 2));
}

// The size counts the WAVE tag and the chunks but not the 8-byte RIFF header.
std::string riff(const std::string& chunks) {
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Eight bytes make four 16-bit mono frames or two 16-bit stereo frames.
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
    const std::string list = chunk("LIST", "INFOxyz");  // odd size: a pad byte follows
    // The longer fmt case reuses a built fmt chunk without its 8-byte header and appends a zero
    // `cbSize`, making an 18-byte body. The partial-frame case has 7 bytes at a 4-byte stereo
    // block, so one frame, "abcd", remains.
    const Case cases[] = {
        {"16-bit mono", riff(fmt({}) + chunk("data", samples)), 1, 16, 22050, samples},
        {"8-bit mono", riff(fmt({.bits = 8}) + chunk("data", "abc")), 1, 8, 22050, "abc"},
        {"16-bit stereo, 44.1 kHz",
         riff(fmt({.channels = 2, .rate = 44100}) + chunk("data", samples)), 2, 16, 44100, samples},
        {"8-bit stereo", riff(fmt({.channels = 2, .bits = 8}) + chunk("data", "abcd")), 2, 8, 22050,
         "abcd"},
        {"other chunks around, odd-sized with its pad byte",
         riff(list + fmt({}) + list + chunk("data", samples) + list), 1, 16, 22050, samples},
        {"data before fmt", riff(chunk("data", samples) + fmt({})), 1, 16, 22050, samples},
        {"a longer fmt chunk (with cbSize)",
         riff(chunk("fmt ", fmt({}).substr(8) + le(0, 2)) + chunk("data", samples)), 1, 16, 22050,
         samples},
        {"a partial last frame is left out", riff(fmt({.channels = 2}) + chunk("data", "abcdefg")),
         2, 16, 22050, "abcd"},
        {"bytes after the RIFF chunk", riff(fmt({}) + chunk("data", samples)) + "trailing", 1, 16,
         22050, samples},
    };
    for (const Case& c : cases) {
        // Every case must be accepted, keeping the format values and data given, with the samples
        // pointing inside `c.file`.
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
    // Most failing cases are this valid file with a single change.
    const std::string good = riff(fmt({}) + chunk("data", samples));
    std::string riffTooLong = good;
    // Raises the low byte of the RIFF size, so the header claims one byte more than the file
    // holds.
    riffTooLong[4] = static_cast<char>(riffTooLong[4] + 1);
    struct Case {
        const char* name;
        std::string file;
    };
    // In "data chunk beyond the RIFF chunk", `riff` wraps only fmt, so the data chunk lies outside
    // the declared size. "No channels" sets align 2 so the block-size check alone does not refuse
    // it. 0x80000000 is one past the largest 32-bit int, and `substr(8, 14)` drops the bits field.
    const Case cases[] = {
        {"empty", ""},
        {"only the RIFF header", good.substr(0, 12)},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"RIFF but not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"truncated inside the data", good.substr(0, good.size() - 1)},
        {"RIFF size beyond the end", riffTooLong},
        {"RIFF size smaller than its WAVE tag", "RIFF" + le(1, 4) + good.substr(8)},
        {"data chunk beyond the RIFF chunk", riff(fmt({})) + chunk("data", samples)},
        {"no fmt chunk", riff(chunk("data", samples))},
        {"no data chunk", riff(fmt({}))},
        {"zero-length data", riff(fmt({}) + chunk("data", ""))},
        {"less than one frame", riff(fmt({.channels = 2}) + chunk("data", "abc"))},
        {"ADPCM (compressed)",
         riff(fmt({.tag = 2, .bits = 4, .align = 256}) + chunk("data", samples))},
        {"IEEE float", riff(fmt({.tag = 3, .bits = 32}) + chunk("data", samples))},
        {"extensible header", riff(fmt({.tag = 0xFFFE}) + chunk("data", samples))},
        {"24-bit", riff(fmt({.bits = 24}) + chunk("data", samples))},
        {"three channels", riff(fmt({.channels = 3}) + chunk("data", samples))},
        {"no channels", riff(fmt({.channels = 0, .align = 2}) + chunk("data", samples))},
        {"sample rate 0", riff(fmt({.rate = 0}) + chunk("data", samples))},
        {"sample rate beyond int", riff(fmt({.rate = 0x80000000}) + chunk("data", samples))},
        {"block size disagrees", riff(fmt({.align = 4}) + chunk("data", samples))},
        {"short fmt chunk", riff(chunk("fmt ", fmt({}).substr(8, 14)) + chunk("data", samples))},
        {"chunk size near 4 GiB", riff(fmt({}) + "data" + le(0xFFFFFFFF, 4) + samples)},
    };
    // Every case is expected to come back empty.
    for (const Case& c : cases) {
        EXPECT_FALSE(ReadWave(c.file)) << c.name;
    }
}

}  // namespace
