// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clocks on Windows: the system time, the user's time format and the tick counter.
#include "platform/Time.h"

#include <windows.h>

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

std::uint32_t MillisecondTimer() {
    return GetTickCount();
}
