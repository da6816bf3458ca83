// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file: its exact text, the round trip, what counts as damaged, and setting a
// damaged file aside; the --statistics listing of a fixture.
#include "persistence/StatisticsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// Two settings and a running game with the hint used: 6 6 without repeats won in rows 4 and 6,
// lost once, abandoned once; 4 8 with repeats won once in row 2 with the hint.
PlayStatistics Fixture() {
    PlayStatistics stats;
    const GameSettings six{6, 6, false};
    const GameSettings four{4, 8, true};
    stats.GameStarted(six);
    stats.GameWon(4);
    stats.GameStarted(six);
    stats.GameLost();
    stats.GameStarted(six);
    stats.GameWon(6);
    stats.GameStarted(six);
    stats.GameStarted(four);
    stats.HintUsed();
    stats.GameWon(2);
    stats.GameStarted(six);
    stats.HintUsed();
    return stats;
}

const std::string FixtureText =
    "Glowolamacz statystyka 1\n"
    "ustawienie 4 8 tak 1 0 0 1 1 1 0 1 0 0 0 0 0 0 0 0 0 0\n"
    "ustawienie 6 6 nie 2 1 1 0 0 1 0 0 0 1 0 1 0 0 0 0 0 0\n"
    "gra 6 6 nie 1\n";

// A well-formed setting line to break one field at a time.
std::string Line(const std::string& fields) {
    return std::string(StatisticsHeader) + "\n" + fields + "\n";
}

}  // namespace

TEST(StatisticsFile, TextAndRoundTrip) {
    const PlayStatistics stats = Fixture();
    EXPECT_EQ(StatisticsToText(stats), FixtureText);
    const auto back = StatisticsFromText(FixtureText);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->table(), stats.table());
    EXPECT_EQ(back->running(), stats.running());
    // CR LF line ends, blank lines and a missing last line end read the same.
    std::string crlf =
        "Glowolamacz statystyka 1\r\n\r\n"
        "ustawienie 6 6 nie 2 1 1 0 0 1 0 0 0 1 0 1 0 0 0 0 0 0";
    const auto fromCrlf = StatisticsFromText(crlf);
    ASSERT_TRUE(fromCrlf.has_value());
    EXPECT_EQ(fromCrlf->of({6, 6, false}), stats.of({6, 6, false}));
    EXPECT_FALSE(fromCrlf->running().has_value());
    // Nothing played: the header alone.
    EXPECT_EQ(StatisticsToText(PlayStatistics{}), "Glowolamacz statystyka 1\n");
}

TEST(StatisticsFile, DamagedText) {
    const std::string good = "ustawienie 6 6 nie 2 1 1 0 0 1 0 0 0 1 0 1 0 0 0 0 0 0";
    ASSERT_TRUE(StatisticsFromText(Line(good)).has_value());
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another version", "Glowolamacz statystyka 2\n" + good + "\n"},
        {"no header", good + "\n"},
        {"unknown line", Line("wynik 6 6 nie")},
        {"a field short", Line("ustawienie 6 6 nie 2 1 1 0 0 1 0 0 0 1 0 1 0 0 0 0 0")},
        {"a field more", Line(good + " 0")},
        {"two spaces", Line("ustawienie 6 6 nie 2 1 1 0 0 1 0 0 0 1 0 1 0 0 0 0 0  0")},
        {"negative", Line("ustawienie 6 6 nie 2 1 -1 0 0 1 0 0 0 1 0 1 0 0 0 0 0 0")},
        {"sixteen digits",
         Line("ustawienie 6 6 nie 1000000000000000 0 0 0 0 1 1000000000000000 0 0 0 0 0 0 0 0 0 "
              "0 0")},
        {"repeats as yes", Line("ustawienie 6 6 yes 2 1 1 0 0 1 0 0 0 1 0 1 0 0 0 0 0 0")},
        {"no such setting", Line("ustawienie 8 6 nie 2 1 1 0 0 1 0 0 0 1 0 1 0 0 0 0 0 0")},
        {"bars do not add up to the wins",
         Line("ustawienie 6 6 nie 3 1 1 0 0 1 0 0 0 1 0 1 0 0 0 0 0 0")},
        {"streak above the best", Line("ustawienie 6 6 nie 2 1 1 0 2 1 0 0 0 1 0 1 0 0 0 0 0 0")},
        {"best above the wins", Line("ustawienie 6 6 nie 2 1 1 0 0 3 0 0 0 1 0 1 0 0 0 0 0 0")},
        {"more hinted than played", Line("ustawienie 6 6 nie 2 1 1 5 0 1 0 0 0 1 0 1 0 0 0 0 0 0")},
        {"a line without games", Line("ustawienie 6 6 nie 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0")},
        {"a setting twice", Line(good + "\n" + good)},
        {"two running games", Line("gra 6 6 nie 0\ngra 6 6 nie 0")},
        {"running mark not 0 or 1", Line("gra 6 6 nie 2")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(StatisticsFromText(c.text).has_value()) << c.name;
    }
}

TEST(StatisticsFile, UnusableFilesAreSetAside) {
    TempFolder root;
    const std::string path = root / "Tervik/Zgadulator/Statystyka.txt";
    const std::string aside = path + ".uszkodzony";

    StatisticsLoad outcome = StatisticsLoad::Loaded;
    EXPECT_TRUE(LoadStatistics(path, &outcome).table().empty());
    EXPECT_EQ(outcome, StatisticsLoad::Missing);
    EXPECT_FALSE(std::filesystem::exists(path)) << "reading writes nothing";

    ASSERT_TRUE(StoreStatistics(path, Fixture()));
    EXPECT_EQ(ReadTestFile(path), FixtureText);
    EXPECT_EQ(LoadStatistics(path, &outcome).table(), Fixture().table());
    EXPECT_EQ(outcome, StatisticsLoad::Loaded);

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"damaged", "Glowolamacz statystyka 1\nustawienie 6\n"},
        {"another version", "Glowolamacz statystyka 9\n"},
        {"too large", FixtureText + std::string(MaxStatisticsFileBytes, '\n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTestFile(path, c.bytes);
        EXPECT_FALSE(ReadStatistics(path).has_value());
        EXPECT_EQ(ReadTestFile(path), c.bytes) << "--statistics leaves the file alone";
        const PlayStatistics fresh = LoadStatistics(path, &outcome);
        EXPECT_EQ(outcome, StatisticsLoad::SetAside);
        EXPECT_TRUE(fresh.table().empty());
        EXPECT_FALSE(fresh.running().has_value());
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(ReadTestFile(aside), c.bytes) << "the newest damaged file replaces an older one";
    }

    // Not a regular file: a folder in its place goes aside too, and counting goes on.
    ASSERT_TRUE(std::filesystem::create_directory(path));
    LoadStatistics(path, &outcome);
    EXPECT_EQ(outcome, StatisticsLoad::SetAside);
    EXPECT_TRUE(std::filesystem::is_directory(aside));
    EXPECT_TRUE(StoreStatistics(path, Fixture()));
    EXPECT_EQ(ReadTestFile(path), FixtureText);
}

TEST(StatisticsFile, Listing) {
    PlayStatistics stats = Fixture();
    const std::string header =
        "fields\tcolours\trepeats\tplayed\twon\tlost\tabandoned\thinted\tstreak\tbest_streak\t"
        "r1\tr2\tr3\tr4\tr5\tr6\tr7\tr8\tr9\tr10\tr11\tr12\n";
    EXPECT_EQ(StatisticsListing(PlayStatistics{}), header);
    // Sorted by fields, colours, repeats; the running game is not listed. The hinted running
    // game of 6 6 without repeats is abandoned by the next game, and one more after the reset.
    stats.Reset({6, 6, false});
    stats.GameStarted({6, 6, true});
    stats.GameWon(12);
    stats.GameStarted({6, 6, false});
    stats.GameAbandoned();
    EXPECT_EQ(StatisticsListing(stats), header +
                                            "4\t8\tyes\t1\t1\t0\t0\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0"
                                            "\t0\t0\t0\t0\t0\n"
                                            "6\t6\tno\t2\t0\t0\t2\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0"
                                            "\t0\t0\t0\t0\t0\n"
                                            "6\t6\tyes\t1\t1\t0\t0\t0\t1\t1\t0\t0\t0\t0\t0\t0\t0"
                                            "\t0\t0\t0\t0\t1\n");
}
