// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/StatisticsFile.h"

#include <cstdio>
#include <filesystem>
#include <numeric>
#include <system_error>
#include <vector>

#include "persistence/PlayFolder.h"
#include "platform/Files.h"

namespace {

// The first field of each record line: a per-setting record, or the single line of the game still
// running.
constexpr std::string_view SettingKeyword = "ustawienie";
constexpr std::string_view RunningKeyword = "gra";
// Fifteen digits keep every sum of a line (twelve histogram bars, three outcomes) inside 64 bits.
constexpr std::size_t MaxDigits = 15;

// Splits at every single space without merging runs, so "a  b" gives "a", "", "b"; even an empty
// line yields one field, so fields[0] is always readable.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t space = line.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// Accepts only 1 to MaxDigits plain decimal digits, with no sign or spaces; leading zeros are fine
// ("007" is 7), and the digit limit keeps value below 10^15, so the loop cannot overflow.
std::optional<std::int64_t> Count(std::string_view text) {
    if (text.empty() || text.size() > MaxDigits) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The three setting fields at `fields[at]`; nothing unless they form a setting the game plays.
std::optional<GameSettings> Setting(const std::vector<std::string_view>& fields, std::size_t at) {
    const auto fieldCount = Count(fields[at]);
    const auto colourCount = Count(fields[at + 1]);
    // Only lowercase "tak" (repeats allowed) or "nie" is accepted, the same words AppendSetting
    // writes.
    const std::string_view repeats = fields[at + 2];
    // Both counts are checked against their maxima while still 64-bit, so an oversized number is
    // refused instead of wrapping in the int32_t casts below.
    if (!fieldCount || !colourCount || *fieldCount > MaxFieldCount ||
        *colourCount > MaxColourCount || (repeats != "tak" && repeats != "nie")) {
        return std::nullopt;
    }
    GameSettings settings{static_cast<std::int32_t>(*fieldCount),
                          static_cast<std::int32_t>(*colourCount), repeats == "tak"};
    // Counts within range can still form a setting the game does not play; IsValidSettings decides
    // that.
    if (!IsValidSettings(settings)) {
        return std::nullopt;
    }
    return settings;
}

// Every field from at to the end must be a count; the caller's size check gives n exactly 6 +
// MaxAttemptRows entries: six counters, then the rows-to-win bars.
std::optional<SettingStatistics> Record(const std::vector<std::string_view>& fields,
                                        std::size_t at) {
    std::vector<std::int64_t> n;
    for (std::size_t i = at; i < fields.size(); ++i) {
        const auto value = Count(fields[i]);
        if (!value) {
            return std::nullopt;
        }
        n.push_back(*value);
    }
    SettingStatistics record;
    record.won = n[0];
    record.lost = n[1];
    record.abandoned = n[2];
    record.hinted = n[3];
    record.streak = n[4];
    record.bestStreak = n[5];
    for (std::size_t r = 0; r < record.rowsToWin.size(); ++r) {
        record.rowsToWin[r] = n[6 + r];
    }
    // For example, won 5 needs bars summing to 5, and a streak of 3 needs a best streak between 3
    // and 5.
    const std::int64_t wins =
        std::accumulate(record.rowsToWin.begin(), record.rowsToWin.end(), std::int64_t{0});
    // Counts that cannot come from play mean the file was changed by something else.
    if (record.played() == 0 || wins != record.won || record.hinted > record.played() ||
        record.streak > record.bestStreak || record.bestStreak > record.won) {
        return std::nullopt;
    }
    return record;
}

void AppendSetting(std::string& text, const GameSettings& settings) {
    text += std::to_string(settings.fieldCount);
    text += ' ';
    text += std::to_string(settings.colourCount);
    text += settings.repeatsAllowed ? " tak" : " nie";
}

// Renames the file to the same path plus DamagedSuffix, replacing any earlier damaged copy; true
// when the rename succeeded.
bool SetAside(const std::string& path) {
    const std::string aside = path + std::string(DamagedSuffix);
    // A folder left at the old name would refuse the rename; the damaged copy is expendable.
    std::error_code ignored;
    std::filesystem::remove_all(aside, ignored);
    return std::rename(path.c_str(), aside.c_str()) == 0;
}

// Everything before the last slash, so "a/b/c.txt" gives "a/b"; a bare name gives the current
// folder ".".
std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Missing only when nothing exists at the path itself; a link to nothing, or a path that cannot be
// inspected, counts as Other.
enum class Presence { Missing, Regular, Other };
Presence Look(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return Presence::Missing;
    }
    // A link is followed to what it names, as a save would.
    const auto target = std::filesystem::status(path, error);
    return target.type() == std::filesystem::file_type::regular ? Presence::Regular
                                                                : Presence::Other;
}

}  // namespace

std::string StatisticsFilePath(const UserFolders& folders) {
    return PlayFilePath(folders, std::string(StatisticsFileName));
}

// A header line, then one setting line per table entry in the table's order, then at most one
// running-game line, each ending in a bare LF.
std::string StatisticsToText(const PlayStatistics& statistics) {
    std::string text(StatisticsHeader);
    text += '\n';
    for (const auto& [settings, record] : statistics.table()) {
        text += SettingKeyword;
        text += ' ';
        AppendSetting(text, settings);
        for (const std::int64_t n : {record.won, record.lost, record.abandoned, record.hinted,
                                     record.streak, record.bestStreak}) {
            text += ' ';
            text += std::to_string(n);
        }
        for (const std::int64_t n : record.rowsToWin) {
            text += ' ';
            text += std::to_string(n);
        }
        text += '\n';
    }
    if (const auto& running = statistics.running()) {
        text += RunningKeyword;
        text += ' ';
        AppendSetting(text, running->settings);
        text += running->hinted ? " 1\n" : " 0\n";
    }
    return text;
}

// The first line must equal StatisticsHeader exactly and blank lines are skipped; any other
// unknown, malformed or repeated line rejects the whole text rather than keeping part of it.
std::optional<PlayStatistics> StatisticsFromText(std::string_view bytes) {
    StatisticsTable table;
    std::optional<RunningGame> running;
    bool first = true;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // Without a further LF the rest is the last line, so the final line need not end in one.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (first) {
            if (line != StatisticsHeader) {
                return std::nullopt;  // another file, or another version of this one
            }
            first = false;
            continue;
        }
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = Fields(line);
        // One keyword, three setting fields, six counters and one bar per attempt row; any other
        // count falls to the rejecting branch.
        if (fields[0] == SettingKeyword && fields.size() == 1 + 3 + 6 + MaxAttemptRows) {
            const auto settings = Setting(fields, 1);
            const auto record = Record(fields, 4);
            // A false second from emplace means the same setting appeared on an earlier line.
            if (!settings || !record || !table.emplace(*settings, *record).second) {
                return std::nullopt;
            }
        } else if (fields[0] == RunningKeyword && fields.size() == 5 && !running) {
            const auto settings = Setting(fields, 1);
            if (!settings || (fields[4] != "0" && fields[4] != "1")) {
                return std::nullopt;
            }
            running = RunningGame{*settings, fields[4] == "1"};
        } else {
            return std::nullopt;
        }
    }
    if (first) {
        return std::nullopt;  // empty
    }
    PlayStatistics statistics;
    statistics.restore(std::move(table), running);
    return statistics;
}

// A missing file gives empty statistics; one that exists but ReadStatistics rejects is renamed
// aside and also gives empty statistics; outcome may be null.
PlayStatistics LoadStatistics(const std::string& path, StatisticsLoad* outcome) {
    StatisticsLoad result = StatisticsLoad::Loaded;
    PlayStatistics statistics;
    if (Look(path) == Presence::Missing) {
        result = StatisticsLoad::Missing;
    } else if (auto read = ReadStatistics(path)) {
        statistics = std::move(*read);
    } else {
        // Counting starts afresh; the old file stays for whoever wants to look at it.
        SetAside(path);
        result = StatisticsLoad::SetAside;
    }
    if (outcome != nullptr) {
        *outcome = result;
    }
    return statistics;
}

// Anything other than a regular file, or a link to one, is refused before reading, so a folder at
// the path is never opened.
std::optional<PlayStatistics> ReadStatistics(const std::string& path) {
    if (Look(path) != Presence::Regular) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = ReadWholeFile(path, MaxStatisticsFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return StatisticsFromText(*bytes);
}

bool StoreStatistics(const std::string& path, const PlayStatistics& statistics) {
    // Its result is ignored; the atomic write alone decides the return value.
    CreateDirectoryPath(ParentFolder(path));
    return WriteFileAtomically(path, StatisticsToText(statistics));
}

// A tab-separated table: a header row, then one row per setting with games played, adding a played
// column the file does not store and writing repeats as yes or no.
std::string StatisticsListing(const PlayStatistics& statistics) {
    std::string text =
        "fields\tcolours\trepeats\tplayed\twon\tlost\tabandoned\thinted\tstreak\tbest_streak";
    for (int r = 1; r <= MaxAttemptRows; ++r) {
        text += "\tr" + std::to_string(r);
    }
    text += '\n';
    for (const auto& [settings, record] : statistics.table()) {
        if (record.played() == 0) {
            continue;
        }
        text += std::to_string(settings.fieldCount) + '\t' + std::to_string(settings.colourCount) +
                '\t' + (settings.repeatsAllowed ? "yes" : "no");
        for (const std::int64_t n : {record.played(), record.won, record.lost, record.abandoned,
                                     record.hinted, record.streak, record.bestStreak}) {
            text += '\t' + std::to_string(n);
        }
        for (const std::int64_t n : record.rowsToWin) {
            text += '\t' + std::to_string(n);
        }
        text += '\n';
    }
    return text;
}
