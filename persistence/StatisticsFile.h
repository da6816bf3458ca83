// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics across runs, in Statystyka.txt beside the autosave. Plain text, lines ended by
// LF (CR LF is read too), numbers in decimal, fields separated by one space:
//
//   Glowolamacz statystyka 1
//   ustawienie <fields> <colours> <tak|nie> <won> <lost> <abandoned> <hinted> <streak>
//              <best streak> <r1> ... <r12>                     (one line, wrapped here)
//   gra <fields> <colours> <tak|nie> <hinted 0|1>
//
// The first line names the format and its version. One "ustawienie" line per setting with at
// least one game, in SettingsOrder; "gra", at most once, is the running game (so a game killed
// and restored keeps its hint mark). A file that breaks any of this, or whose counts do not add
// up (the rows-to-win must sum to the wins, a streak cannot exceed the best one or the wins),
// is damaged as a whole.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Statistics.h"
#include "platform/UserFolders.h"

inline constexpr std::string_view StatisticsFileName = "Statystyka.txt";
inline constexpr std::string_view StatisticsHeader = "Glowolamacz statystyka 1";
// Where a damaged file is set aside: its name with this added (an older one is replaced).
inline constexpr std::string_view DamagedSuffix = ".uszkodzony";
// A larger file is damaged and not read (every setting in use takes about 4 KiB).
inline constexpr std::size_t MaxStatisticsFileBytes = 64 * 1024;

// <play folder>/Statystyka.txt; empty when nothing of the kind is kept (no state folder).
std::string StatisticsFilePath(const UserFolders& folders);

std::string StatisticsToText(const PlayStatistics& statistics);
// The statistics a file's bytes hold; nothing when they are damaged.
std::optional<PlayStatistics> StatisticsFromText(std::string_view bytes);

enum class StatisticsLoad { Loaded, Missing, SetAside };
// Reads the file at `path`. Missing (nothing at path): empty statistics. Present but not a
// regular file, unreadable, too large or damaged: renamed to path + DamagedSuffix and empty
// statistics. Never fails.
PlayStatistics LoadStatistics(const std::string& path, StatisticsLoad* outcome = nullptr);
// The file's statistics without touching the file: nothing when it is missing or unusable.
std::optional<PlayStatistics> ReadStatistics(const std::string& path);
// Creates the folder where missing and writes the file atomically (an older file stays whole
// on failure). False when it could not be written.
bool StoreStatistics(const std::string& path, const PlayStatistics& statistics);

// The --statistics listing: a header line, then one tab-separated line per setting with any
// game in SettingsOrder, repeats written "yes" or "no", each line ended by LF.
std::string StatisticsListing(const PlayStatistics& statistics);
