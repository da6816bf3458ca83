// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Time.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/CodePage.h"

namespace {

constexpr std::uint32_t MillisPerDay = 24u * 60u * 60u * 1000u;

// The locale the environment names for time formats: LC_ALL, then LC_TIME, then LANG.
const char* TimeLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return "C";
}

// Text in the locale's character set to UTF-8; bytes iconv cannot convert become '?'.
std::string ToUtf8(std::string_view text, const char* charset) {
    if (std::strcmp(charset, "UTF-8") == 0 || std::strcmp(charset, "ANSI_X3.4-1968") == 0) {
        return std::string(text);
    }
    iconv_t cd = iconv_open("UTF-8", charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::string(text);
    }
    std::string input(text);
    std::string out;
    char buffer[256];
    char* in = input.data();
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, sizeof buffer - outLeft);
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += '?';
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::uint32_t UtcMillisOfDay() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto seconds = static_cast<std::uint64_t>(now.tv_sec) % (MillisPerDay / 1000u);
    const auto millis = static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(seconds * 1000u + millis);
}

std::string LocalTimeOfDayText() {
    // A locale object of its own: the process-wide locale (kept as "C" so numbers are written
    // alike everywhere) is neither read nor changed.
    locale_t locale =
        newlocale(LC_TIME_MASK | LC_CTYPE_MASK, TimeLocaleName(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    }
    if (locale == static_cast<locale_t>(nullptr)) {
        return {};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[128];
    const char* format = nl_langinfo_l(T_FMT, locale);
    if (format == nullptr || format[0] == '\0') {
        format = "%H:%M:%S";
    }
    const std::size_t length = strftime_l(buffer, sizeof buffer, format, &local, locale);
    const std::string utf8 =
        ToUtf8(std::string_view(buffer, length), nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return Utf8ToAnsi(utf8);
}

std::uint32_t MillisecondTimer() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Wraps after 49.7 days like the counter it replaces; callers take differences.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
