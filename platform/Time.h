// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of day, in UTC for the random draws and local for the board file's "Last", and a
// counter for intervals.

#include <cstdint>
#include <string>

// UTC time of day in milliseconds: ((h * 60 + m) * 60 + s) * 1000 + ms.
std::uint32_t UtcMillisOfDay();
// The local time of day in the locale's long time format (e.g. "21:07:45"), Windows-1250 text.
std::string LocalTimeOfDayText();
// A millisecond counter for measuring intervals.
std::uint32_t MillisecondTimer();
