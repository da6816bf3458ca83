// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The OpenAL output itself. CTest runs each case in its own process with OpenAL set up for it
// (OpenAL reads its configuration once per process): "WithoutAnyOutput" where no sound server
// and no sound card can be reached, "IntoAFile" with OpenAL's file writer as the output.
#include "platform/OpenAlDevice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/AudioThread.h"

namespace {

// A sound holding one constant 16-bit level, easy to find again in what the output wrote.
std::shared_ptr<const PcmSound> Level(const std::string& name, std::int16_t value, int ms) {
    const int frames = 22050 * ms / 1000;
    std::string samples;
    for (int i = 0; i < frames; ++i) {
        samples += static_cast<char>(static_cast<std::uint16_t>(value) & 0xFF);
        samples += static_cast<char>(static_cast<std::uint16_t>(value) >> 8);
    }
    return std::make_shared<const PcmSound>(PcmSound{name, {1, 16, 22050}, samples});
}

TEST(OpenAlDeviceWithoutAnyOutput, OpensNothingAndPlaysSilently) {
    OpenAlDevice device;
    EXPECT_FALSE(device.open());
    EXPECT_FALSE(device.play(*Level("a", 8000, 50)));
    device.close();

    // The way the game uses it: every sound is dropped, and ending does not wait.
    AudioThread thread(std::make_unique<OpenAlDevice>());
    thread.play(Level("a", 8000, 50));
    thread.play(Level("b", -8000, 50));
}

// Everything written to the standard error while it lives, read back with `text()`.
class CapturedStandardError {
public:
    CapturedStandardError() {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = dup(STDERR_FILENO);
        dup2(fileno(m_file), STDERR_FILENO);
    }
    ~CapturedStandardError() {
        restore();
        std::fclose(m_file);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    std::string text() const {
        std::fflush(stderr);
        std::string all;
        char chunk[4096];
        for (off_t at = 0;;) {
            const ssize_t got = pread(fileno(m_file), chunk, sizeof chunk, at);
            if (got <= 0) {
                return all;
            }
            all.append(chunk, static_cast<std::size_t>(got));
            at += got;
        }
    }
    void restore() {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
        }
    }

private:
    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

// Run with OpenAL's log at its most talkative, so every open prints; the game tries a missing
// output again now and then, and those tries must not repeat the lines of the first.
TEST(OpenAlDeviceWithoutAnyOutput, OnlyTheFirstOpenPrintsOnStandardError) {
    CapturedStandardError captured;
    OpenAlDevice device;
    EXPECT_FALSE(device.open());
    const std::string first = captured.text();
    EXPECT_FALSE(device.open());
    EXPECT_FALSE(device.open());
    const std::string later = captured.text().substr(first.size());
    std::fputs("still heard\n", stderr);
    const std::string after = captured.text().substr(first.size());
    captured.restore();
    ASSERT_NE(first, "") << "OpenAL printed nothing at the first open: run through CTest, "
                            "which sets ALSOFT_LOGLEVEL";
    EXPECT_EQ(later, "") << "a later open repeated the libraries' lines";
    EXPECT_EQ(after, "still heard\n") << "the standard error is back after the open";
}

struct Written {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// The left channel of OpenAL's file writer's 16-bit stereo output.
Written ReadOutput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(file[at]) |
                                     (static_cast<unsigned char>(file[at + 1]) << 8));
    };
    Written out;
    const std::size_t fmt = file.find("fmt ");
    const std::size_t data = file.find("data");
    if (fmt == std::string::npos || data == std::string::npos || u16(fmt + 10) != 2 ||
        u16(fmt + 22) != 16) {
        ADD_FAILURE() << "not 16-bit stereo: " << path;
        return out;
    }
    out.rate = static_cast<int>(u16(fmt + 12) | (u16(fmt + 14) << 16));
    for (std::size_t at = data + 8; at + 3 < file.size(); at += 4) {
        out.samples.push_back(static_cast<std::int16_t>(u16(at)));
    }
    return out;
}

TEST(OpenAlDeviceIntoAFile, ANewSoundStopsThePlayingOneAndEachPlaysAtItsLevel) {
    const char* path = std::getenv("GLOW_OPENAL_OUTPUT");
    ASSERT_NE(path, nullptr) << "run through CTest, which sets OpenAL up for this case";
    std::remove(path);
    {
        OpenAlDevice device;
        ASSERT_TRUE(device.open());
        ASSERT_TRUE(device.play(*Level("long", 8000, 3000)));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_TRUE(device.play(*Level("short", -8000, 200)));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    const Written out = ReadOutput(path);
    ASSERT_GT(out.rate, 0);
    // Each sound at its own level (8000), as the speakers of a desktop play a mono sound.
    std::size_t atLevel = 0;
    std::size_t high = 0;
    std::size_t low = 0;
    std::size_t highAfterLow = 0;
    for (const std::int16_t s : out.samples) {
        if (s > 2000) {
            ++high;
            atLevel += s > 7600 && s < 8400 ? 1 : 0;
            highAfterLow += low > 0 ? 1 : 0;
        } else if (s < -2000) {
            ++low;
        }
    }
    const auto ms = [&](std::size_t n) { return static_cast<double>(n) * 1000.0 / out.rate; };
    EXPECT_GT(ms(high), 50.0) << "the first sound did not start";
    EXPECT_GT(atLevel, high * 9 / 10) << "the first sound is not at its own level";
    EXPECT_LT(ms(high), 2500.0) << "the first sound was not stopped by the second";
    EXPECT_EQ(highAfterLow, 0u) << "the first sound went on after the second started";
    EXPECT_NEAR(ms(low), 200.0, 40.0) << "the second sound was not played whole";
}

}  // namespace
