// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clocks on Windows: the system time, the user's time format and the performance counter.
#include "platform/Time.h"

#include <windows.h>

#include <chrono>

#include "platform/CodePage.h"
#include "platform/WideText.h"

std::uint32_t UtcMillisOfDay() {
    SYSTEMTIME now{};
    GetSystemTime(&now);
    return ((static_cast<std::uint32_t>(now.wHour) * 60u + now.wMinute) * 60u + now.wSecond) *
               1000u +
           now.wMilliseconds;
}

std::string LocalTimeOfDayText() {
    wchar_t buffer[128];
    const int length = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, buffer, 128);
    if (length <= 1) {
        return {};
    }
    return Utf8ToAnsi(
        Utf8FromWide(std::wstring_view(buffer, static_cast<std::size_t>(length - 1))));
}

// Not GetTickCount: it moves in steps of 10 to 16 ms. The performance counter behind
// steady_clock is exact to the millisecond; the value wraps after 49.7 days all the same.
std::uint32_t MillisecondTimer() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
