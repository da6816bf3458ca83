// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <thread>

#include "tests/support/TempFolder.h"

namespace {

std::int64_t MillisOfDayNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 86400000;
}

// Difference of two times of day, across midnight if need be.
std::int64_t CircularDistance(std::int64_t a, std::int64_t b) {
    const std::int64_t d = (a - b + 86400000) % 86400000;
    return std::min(d, 86400000 - d);
}

TEST(Time, UtcMillisOfDayIsTodaysUtcTime) {
    const std::int64_t before = MillisOfDayNow();
    const std::uint32_t value = UtcMillisOfDay();
    EXPECT_LT(value, 86400000u);
    EXPECT_LE(CircularDistance(value, before), 50);
}

#ifdef _WIN32
// Windows formats the time as the user chose (24 or 12 hours, the separator); the digits are
// the local time the C library also works out.
TEST(Time, LocalTimeIsTheLocalTimeOfDay) {
    const std::regex clock("[^0-9]*([0-9]{1,2})[^0-9]+([0-9]{2})[^0-9]+([0-9]{2}).*");
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    const std::string text = LocalTimeOfDayText();
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(text, parts, clock)) << text;
    const int seconds =
        (std::stoi(parts[1]) % 12 * 60 + std::stoi(parts[2])) * 60 + std::stoi(parts[3]);
    const int expected = (local.tm_hour % 12 * 60 + local.tm_min) * 60 + local.tm_sec;
    const int distance = (seconds - expected + 43200) % 43200;
    EXPECT_LE(std::min(distance, 43200 - distance), 2) << text;
}
#else
TEST(Time, LocalTimeFollowsTheTimeZoneAndLocale) {
    {
        ScopedEnv tz("TZ", std::string("UTC"));
        tzset();
        const std::regex clock("([0-9]{2}):([0-9]{2}):([0-9]{2})");
        for (const char* locale : {"C", "C.UTF-8", "xx_XX.nonexistent"}) {
            ScopedEnv all("LC_ALL", std::string(locale));
            const std::int64_t expected = MillisOfDayNow() / 1000;
            const std::string text = LocalTimeOfDayText();
            std::smatch parts;
            ASSERT_TRUE(std::regex_match(text, parts, clock)) << locale << ": " << text;
            const std::int64_t seconds =
                (std::stoi(parts[1]) * 60 + std::stoi(parts[2])) * 60 + std::stoi(parts[3]);
            EXPECT_LE(CircularDistance(seconds * 1000, expected * 1000), 2000) << text;
        }
        {
            ScopedEnv offset("TZ", std::string("XYZ-3"));  // three hours east of UTC
            tzset();
            ScopedEnv all("LC_ALL", std::string("C"));
            const std::string text = LocalTimeOfDayText();
            const std::int64_t hour = std::stoi(text.substr(0, 2));
            const std::int64_t utcHour = MillisOfDayNow() / 3600000;
            EXPECT_TRUE(hour == (utcHour + 3) % 24 || hour == (utcHour + 4) % 24) << text;
        }
    }
    tzset();  // back to the time zone the test started with
}
#endif

// The timer agrees with the clock around it, however long the sleep really took on a busy
// machine: at least the time slept, at most the time that passed outside it.
TEST(Time, MillisecondTimerMeasuresIntervals) {
    const auto outerStart = std::chrono::steady_clock::now();
    const std::uint32_t start = MillisecondTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::uint32_t elapsed = MillisecondTimer() - start;
    const auto outer =
        std::chrono::ceil<std::chrono::milliseconds>(std::chrono::steady_clock::now() - outerStart);
    EXPECT_GE(elapsed, 30u);
    EXPECT_LE(elapsed, static_cast<std::uint64_t>(outer.count()) + 1);
}

}  // namespace
