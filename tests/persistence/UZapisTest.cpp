// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/UZapis.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "persistence/PKXML.h"
#include "persistence/UKodowanie.h"
#include "tests/support/IoCounter.h"
#include "tests/support/Rows.h"
#include "tests/support/TempFolder.h"
#ifndef _WIN32
#include "tests/support/Unprivileged.h"
#endif

// Readable failure messages: rows as their file text.
void PrintTo(const PegRow& row, std::ostream* out) {
    *out << RowToText(row);
}
void PrintTo(const GameSettings& s, std::ostream* out) {
    *out << s.fieldCount << " fields, " << s.colourCount << " colours, "
         << (s.repeatsAllowed ? "repeats" : "no repeats");
}

namespace {

// Fields 4, colours 6, repeats; hidden 3 1 6 2; rows 1 2 3 4 and 5 6 (the one being filled).
GameState FourFieldGame() {
    GameState state;
    // The file's Pz, IlK and Pow values (4, 6, 1) come from these settings.
    state.settings = {4, 6, true};
    state.hiddenRow = MakeRow({3, 1, 6, 2});
    // Rows hold up to eight slots. The second row has only two filled, so it is written as Pr1
    // 56000000, with the empty slots as 0.
    state.plansza = {MakeRow({1, 2, 3, 4}), MakeRow({5, 6})};
    // Set only so AsLoaded can show that a load moves the cursor to field 1 of the last row.
    state.currentRow = 2;
    state.currentField = 3;
    state.inProgress = true;
    return state;
}

// The exact bytes a plain save of FourFieldGame produces: CRLF line ends, one tab of indent, and
// every row padded to eight digits. Il is 2 because there are two rows, and Code is NoCode because
// the values are not encrypted.
const char FourFieldGameFile[] =
    "<Plansza>\r\n"
    "\t<Pz>4</Pz>\r\n"
    "\t<IlK>6</IlK>\r\n"
    "\t<Pow>1</Pow>\r\n"
    "\t<Il>2</Il>\r\n"
    "\t<Wz>31620000</Wz>\r\n"
    "\t<Pr0>12340000</Pr0>\r\n"
    "\t<Pr1>56000000</Pr1>\r\n"
    "\t<Last>21:07:45</Last>\r\n"
    "\t<Code>NoCode</Code>\r\n"
    "</Plansza>\r\n";

// A game unlike any file in these tests, marks set, to see that a failed load changes nothing.
GameState Untouched() {
    GameState state;
    state.settings = {8, 8, true};
    state.hiddenRow = MakeRow({8, 7, 6, 5, 4, 3, 2, 1});
    state.hiddenRow[1].matched = 1;
    // Three rows, marks set in the hidden row and a board row, and settings unlike every test
    // file. Any field that a refused load overwrote would show up in ExpectSameGame.
    state.plansza = {MakeRow({1, 1, 1, 1, 1, 1, 1, 1}), MakeRow({2, 2, 2, 2, 2, 2, 2, 2}),
                     MakeRow({3})};
    state.plansza[0][2].matched = 1;
    state.currentRow = 3;
    state.currentField = 2;
    state.inProgress = true;
    return state;
}

// Compares field by field rather than the whole struct, so a failure names the member that
// differs, tagged with the case name.
void ExpectSameGame(const GameState& actual, const GameState& expected, const std::string& what) {
    EXPECT_EQ(actual.settings, expected.settings) << what;
    EXPECT_EQ(actual.hiddenRow, expected.hiddenRow) << what;
    EXPECT_EQ(actual.plansza, expected.plansza) << what;
    EXPECT_EQ(actual.currentRow, expected.currentRow) << what;
    EXPECT_EQ(actual.currentField, expected.currentField) << what;
    EXPECT_EQ(actual.inProgress, expected.inProgress) << what;
}

// The game as a load restores it: cursor at field 1 of the last row, no marks.
GameState AsLoaded(GameState state) {
    // For FourFieldGame, two rows and cursor 2/3 become row 2, field 1. inProgress is not touched.
    state.currentRow = state.rowCount();
    state.currentField = 1;
    // Slots are numbered from 1 to SlotsPerRow. The clearing covers every slot, not only the first
    // fieldCount, because a load is expected to clear all marks.
    for (int slot = 1; slot <= SlotsPerRow; ++slot) {
        state.hiddenRow[slot].matched = 0;
        for (PegRow& row : state.plansza) {
            row[slot].matched = 0;
        }
    }
    return state;
}

using Elements = std::vector<std::pair<std::string, std::string>>;

Elements FourFieldGameElements() {
    // The same elements, in the same order, as FourFieldGameFile. Tests edit this list through
    // Changed and turn it back into text with BoardFile.
    return {{"Pz", "4"},         {"IlK", "6"},         {"Pow", "1"},
            {"Il", "2"},         {"Wz", "31620000"},   {"Pr0", "12340000"},
            {"Pr1", "56000000"}, {"Last", "21:07:45"}, {"Code", "NoCode"}};
}

// A board file laid out as the writer lays it out, values encrypted when asked.
std::string BoardFile(const Elements& elements, bool encrypted) {
    std::string text = "<Plansza>\r\n";
    for (const auto& [name, value] : elements) {
        // Encrypted values replace the text between the tags, so tag names and layout stay
        // identical for both kinds of file.
        text +=
            "\t<" + name + ">" + (encrypted ? EncryptString(value) : value) + "</" + name + ">\r\n";
    }
    return text + "</Plansza>\r\n";
}

// Changes to the four-field game: a value replaces the element's (or is added); nothing removes it.
using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Elements keep their order. A replaced value stays in place and a new name goes at the end, so
// {"Il","12"} edits in place while {"Extra","1"} is appended.
Elements Changed(Elements elements, const Changes& changes) {
    for (const auto& [name, value] : changes) {
        const auto it = std::find_if(elements.begin(), elements.end(),
                                     [&](const auto& element) { return element.first == name; });
        // std::nullopt erases the element, which is how the "missing" cases are built.
        if (!value) {
            if (it != elements.end()) {
                elements.erase(it);
            }
        } else if (it != elements.end()) {
            it->second = *value;
        } else {
            elements.emplace_back(name, *value);
        }
    }
    return elements;
}

class UZapis : public ::testing::Test {
protected:
    // The encryption flag lives outside the fixture. Setting it in both SetUp and TearDown keeps
    // one test's flag from leaking into the next.
    void SetUp() override { SetEncryptValues(true); }
    void TearDown() override { SetEncryptValues(true); }

    TempFolder dir;
};

TEST_F(UZapis, WritesTheFourFieldGameByteForByte) {
    SetEncryptValues(false);
    // TempFolder's operator/ yields a path string inside the temporary folder, which is removed
    // with the fixture.
    const std::string path = dir / "game.txv";
    ASSERT_TRUE(SaveGame(path, FourFieldGame(), "21:07:45"));
    const std::optional<std::string> written = ReadTestFile(path);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, FourFieldGameFile);
    EXPECT_EQ(written->size(), 189u);
    // The in-memory writer must match the file writer byte for byte.
    EXPECT_EQ(SaveGameToBytes(FourFieldGame(), "21:07:45"), FourFieldGameFile);
    EXPECT_FALSE(GetEncryptValues()) << "saving only reads the flag";
}

TEST_F(UZapis, ReadsTheFourFieldGame) {
    const std::string path = dir / "game.txv";
    WriteTestFile(path, FourFieldGameFile);
    GameState state = Untouched();
    ASSERT_TRUE(LoadGame(path, state));
    EXPECT_FALSE(GetEncryptValues());
    GameState expected = AsLoaded(FourFieldGame());
    expected.inProgress = true;  // left as it was: resuming is the caller's work
    ExpectSameGame(state, expected, "four fields, two rows");
    EXPECT_EQ(state.currentRow, 2);
    EXPECT_EQ(state.currentField, 1);
}

TEST_F(UZapis, EncryptedFileHoldsEveryValueEncrypted) {
    const std::string path = dir / "game.txv";
    ASSERT_TRUE(SaveGame(path, FourFieldGame(), "21:07:45"));
    // With the flag on (from SetUp), the writer marks the file with Code True. Every other value
    // matches the plain file, only encrypted.
    const Elements encrypted = Changed(FourFieldGameElements(), {{"Code", "True"}});
    EXPECT_EQ(ReadTestFile(path), BoardFile(encrypted, true));

    TpkXML document;
    ASSERT_TRUE(document.LoadFromFile(path));
    const TpkXMLNode* board = document.FindNode(u"Plansza", false);
    ASSERT_NE(board, nullptr);
    // Nine children, in the order of FourFieldGameElements, so index i of encrypted names the i-th
    // element.
    ASSERT_EQ(board->ChildCount(), 9);
    for (int i = 0; i < board->ChildCount(); ++i) {
        const std::string text =
            GetBoardValue(document, encrypted[static_cast<std::size_t>(i)].first);
        // Short values like "4" or "True" encrypt to 12 characters, and eight-character rows like
        // "31620000" encrypt to 24.
        EXPECT_EQ(text.size(),
                  encrypted[static_cast<std::size_t>(i)].second.size() < 8 ? 12u : 24u);
        EXPECT_EQ(DecryptString(text), encrypted[static_cast<std::size_t>(i)].second);
    }

    GameState state = Untouched();
    // Cleared first so the following check proves the load itself switched the flag on from the
    // file's Code.
    SetEncryptValues(false);
    ASSERT_TRUE(LoadGame(path, state));
    EXPECT_TRUE(GetEncryptValues());
    EXPECT_EQ(state.settings, FourFieldGame().settings);
    EXPECT_EQ(state.plansza, FourFieldGame().plansza);
}

// The autosave's bytes: encrypted whatever the player's saves are, and the flag left alone.
TEST_F(UZapis, EncryptedGameBytesIgnoreAndKeepTheFlag) {
    // The same bytes an encrypted SaveGame writes, whatever the flag is set to.
    const std::string encrypted =
        BoardFile(Changed(FourFieldGameElements(), {{"Code", "True"}}), true);
    for (const bool flag : {false, true}) {
        SetEncryptValues(flag);
        EXPECT_EQ(EncryptedGameBytes(FourFieldGame(), "21:07:45"), encrypted) << flag;
        EXPECT_EQ(GetEncryptValues(), flag);
    }
    GameState broken = FourFieldGame();
    broken.plansza[0][1].colour = 0;  // a checked row with an empty field
    // Row 1 is an earlier, checked row, so an empty slot there makes the game unsaveable. The
    // autosave then yields an empty string instead of a file.
    EXPECT_EQ(EncryptedGameBytes(broken, "21:07:45"), "") << "a game no one could continue";
}

TEST_F(UZapis, TheFlagFollowsTheLastFileContinued) {
    const std::string plain = dir / "plain.txv";
    const std::string encrypted = dir / "encrypted.txv";
    const std::string out = dir / "out.txv";
    WriteTestFile(plain, FourFieldGameFile);
    WriteTestFile(encrypted, BoardFile(Changed(FourFieldGameElements(), {{"Code", "True"}}), true));
    GameState state;

    // Loading the plain file turns the flag off, so the next save is plain and equal to the
    // original file.
    ASSERT_TRUE(LoadGame(plain, state));
    ASSERT_TRUE(SaveGame(out, state, "21:07:45"));
    EXPECT_EQ(ReadTestFile(out), FourFieldGameFile);

    ASSERT_TRUE(LoadGame(encrypted, state));
    ASSERT_TRUE(SaveGame(out, state, "21:07:45"));
    // After the encrypted file, the save is encrypted again and reproduces that file exactly,
    // since the encryption is deterministic.
    EXPECT_EQ(ReadTestFile(out), ReadTestFile(encrypted));

    EXPECT_FALSE(LoadGame(dir / "missing.txv", state));
    EXPECT_FALSE(GetEncryptValues()) << "a missing file has no \"Code\": plain";
}

TEST_F(UZapis, AcceptsLooserFormsOfTheFile) {
    struct Case {
        const char* name;
        std::string file;
        GameState expected;
    };
    // Pow values 0 and 2 both load as no repeats, so presumably only 1 means repeats.
    GameState noRepeats = FourFieldGame();
    noRepeats.settings.repeatsAllowed = false;
    // Characters past the eighth are ignored, so "316200009" loads as the same hidden row.
    GameState longRows = FourFieldGame();
    GameState fiveFields = FourFieldGame();
    // Five fields with only four colours is accepted because repeats are allowed. The matching
    // refused case turns Pow to 0.
    fiveFields.settings = {5, 4, true};
    fiveFields.hiddenRow = MakeRow({3, 1, 4, 2, 2});
    fiveFields.plansza = {MakeRow({1, 2, 3, 4, 1}), MakeRow({4, 1})};
    GameState twelveRows = FourFieldGame();
    twelveRows.plansza = {MakeRow({1, 2, 3, 4})};
    // Il 12 needs Pr0 to Pr11. Pr0 keeps 12340000, Pr1 to Pr10 become 56120000, and the last row
    // Pr11 is all zeros, an empty row being filled.
    Elements twelve = Changed(FourFieldGameElements(), {{"Il", "12"}, {"Pr1", "56120000"}});
    for (int i = 1; i < 12; ++i) {
        twelveRows.plansza.push_back(i < 11 ? MakeRow({5, 6, 1, 2}) : MakeRow({}));
        if (i > 1) {
            twelve.emplace_back("Pr" + std::to_string(i), i < 11 ? "56120000" : "00000000");
        }
    }
    GameState lastRowComplete = FourFieldGame();
    lastRowComplete.plansza[1] = MakeRow({5, 6, 5, 6});

    const auto plain = [](const Changes& changes) {
        return BoardFile(Changed(FourFieldGameElements(), changes), false);
    };
    Elements shuffled = FourFieldGameElements();
    std::reverse(shuffled.begin(), shuffled.end());
    std::string otherCase = FourFieldGameFile;
    // Every occurrence is replaced, including inside end tags, so both <Plansza> and </Plansza>
    // change case together.
    for (const auto& [from, to] : {std::pair{"Plansza", "pLANSZA"},
                                   {"Pz", "PZ"},
                                   {"IlK", "ilk"},
                                   {"Wz", "wZ"},
                                   {"Pr1", "pR1"}}) {
        // Searching again from at + 1 finds the next occurrence. Each replacement has the same
        // length as its source, so positions stay valid.
        for (std::size_t at = otherCase.find(from); at != std::string::npos;
             at = otherCase.find(from, at + 1)) {
            otherCase.replace(at, std::string_view(from).size(), to);
        }
    }

    // Each case loads into Untouched with the flag on. It must succeed, match the expected game as
    // a load restores it, and leave the flag off, because none of these files carries an encrypted
    // True Code.
    const Case cases[] = {
        {"four fields, two rows", FourFieldGameFile, FourFieldGame()},
        {"Pow 0", plain({{"Pow", "0"}}), noRepeats},
        {"Pow 2", plain({{"Pow", "2"}}), noRepeats},
        {"numbers in every form",
         plain({{"Pz", "  +4"}, {"IlK", "$6"}, {"Pow", "0x1"}, {"Il", "x2"}}), FourFieldGame()},
        {"rows longer than eight characters", plain({{"Wz", "316200009"}, {"Pr0", "12340000abc"}}),
         longRows},
        {"without Code", plain({{"Code", std::nullopt}}), FourFieldGame()},
        {"empty Code", plain({{"Code", ""}}), FourFieldGame()},
        {"without Last", plain({{"Last", std::nullopt}}), FourFieldGame()},
        {"extra elements", plain({{"Extra", "1"}, {"Pr2", "11110000"}}), FourFieldGame()},
        {"elements in another order", BoardFile(shuffled, false), FourFieldGame()},
        {"names in another case", otherCase, FourFieldGame()},
        {"declaration, comment and no end tags",
         "<?xml version=\"1.0\"?>\r\n<!-- saved -->\r\n" +
             std::string(FourFieldGameFile)
                 .substr(0, std::string(FourFieldGameFile).find("\t<Last>")),
         FourFieldGame()},
        {"five fields of four colours with repeats",
         plain({{"Pz", "5"},
                {"IlK", "4"},
                {"Wz", "31422000"},
                {"Pr0", "12341000"},
                {"Pr1", "41000000"}}),
         fiveFields},
        {"twelve rows", BoardFile(twelve, false), twelveRows},
        {"last row complete", plain({{"Pr1", "56560000"}}), lastRowComplete},
        {"UTF-16LE after the byte-order mark",
         [] {
             TpkXML document;
             // Re-saving the parsed plain file with Unicode set gives UTF-16LE text preceded by
             // its byte-order mark.
             document.LoadFromBuffer(FourFieldGameFile);
             document.Unicode = true;
             return document.AsBytes();
         }(),
         FourFieldGame()},
    };
    for (const Case& c : cases) {
        GameState state = Untouched();
        // Reset for each case, because a successful plain load switches the flag off.
        SetEncryptValues(true);
        EXPECT_TRUE(LoadGameFromBytes(c.file, state)) << c.name;
        GameState expected = AsLoaded(c.expected);
        expected.inProgress = true;
        ExpectSameGame(state, expected, c.name);
        EXPECT_FALSE(GetEncryptValues()) << c.name;
    }
}

TEST_F(UZapis, RefusesBadPlainFilesAndKeepsTheGame) {
    struct Case {
        const char* name;
        Changes changes;
    };
    // Each case edits one or more values of the plain four-field file; every one must be refused.
    // For example, Il 3 needs Pr2, Wz 31621000 fills a fifth slot while Pz is 4, and Pr0 12300000
    // leaves a row before the last one incomplete.
    const Case cases[] = {
        {"Pz 3", {{"Pz", "3"}}},
        {"Pz 9", {{"Pz", "9"}}},
        {"IlK 3", {{"IlK", "3"}}},
        {"IlK 9", {{"IlK", "9"}}},
        {"fewer colours than fields without repeats",
         {{"Pz", "5"},
          {"IlK", "4"},
          {"Pow", "0"},
          {"Wz", "31422000"},
          {"Pr0", "12341000"},
          {"Pr1", "41000000"}}},
        {"Pz not a number", {{"Pz", "four"}}},
        {"Pz with a space inside", {{"Pz", "4 4"}}},
        {"Pz with a trailing letter", {{"Pz", "4x"}}},
        {"Pz empty", {{"Pz", ""}}},
        {"Pz missing", {{"Pz", std::nullopt}}},
        {"IlK missing", {{"IlK", std::nullopt}}},
        {"Pz beyond 32 bits", {{"Pz", "4294967300"}}},
        {"Pow not a number", {{"Pow", "yes"}}},
        {"Pow missing", {{"Pow", std::nullopt}}},
        {"Il 0", {{"Il", "0"}}},
        {"Il 13", {{"Il", "13"}}},
        {"Il -1", {{"Il", "-1"}}},
        {"Il huge", {{"Il", "2147483647"}}},
        {"Il not a number", {{"Il", "2a"}}},
        {"Il missing", {{"Il", std::nullopt}}},
        {"Il 3 without Pr2", {{"Il", "3"}}},
        {"Pr1 missing", {{"Pr1", std::nullopt}}},
        {"Wz missing", {{"Wz", std::nullopt}}},
        {"Wz of 7 characters", {{"Wz", "3162000"}}},
        {"Wz with a letter", {{"Wz", "3162a000"}}},
        {"Wz with a sign", {{"Wz", "-3162000"}}},
        {"hidden colour above IlK", {{"Wz", "31670000"}}},
        {"hidden field empty", {{"Wz", "31600000"}}},
        {"hidden slot above Pz filled", {{"Wz", "31621000"}}},
        {"attempt colour above IlK", {{"Pr1", "57000000"}}},
        {"attempt slot above Pz filled", {{"Pr1", "56001000"}}},
        {"earlier row incomplete", {{"Pr0", "12300000"}}},
        {"row of 7 characters", {{"Pr1", "5600000"}}},
        {"row with a space", {{"Pr0", "1234 000"}}},
    };
    for (const Case& c : cases) {
        GameState state = Untouched();
        EXPECT_FALSE(
            LoadGameFromBytes(BoardFile(Changed(FourFieldGameElements(), c.changes), false), state))
            << c.name;
        // A refused load must leave every member as it was, including the marks that a successful
        // load would clear.
        ExpectSameGame(state, Untouched(), c.name);
        // No Code or NoCode means plain. The flag is already off after a refused plain file, even
        // though SetUp turned it on.
        EXPECT_FALSE(GetEncryptValues()) << c.name;
    }
}

TEST_F(UZapis, EncryptedFilesNeedTheirCode) {
    struct Case {
        const char* name;
        std::string file;
        bool loads;
        bool encryptedAfterwards;
    };
    // Every value encrypted, including a Code of True. Only that exact encrypted word counts, as
    // the cases below show.
    const Elements values = Changed(FourFieldGameElements(), {{"Code", "True"}});
    const std::string good = BoardFile(values, true);
    const auto withCode = [&](const std::optional<std::string>& code) {
        // The Code element is dropped and, when asked, re-inserted just before the closing tag,
        // with the given raw text rather than an encrypted one.
        std::string file = BoardFile(Changed(values, {{"Code", std::nullopt}}), true);
        if (code) {
            file.insert(file.find("</Plansza>"), "\t<Code>" + *code + "</Code>\r\n");
        }
        return file;
    };
    std::string onePlainValue = good;
    // Pz is written first, so the first encrypted "4" is Pz's 12-character value. It is swapped
    // for the plain digit.
    onePlainValue.replace(onePlainValue.find(EncryptString("4")), 12, "4");
    std::string badRow = BoardFile(Changed(values, {{"Pr1", "57000000"}}), true);

    // The flag is set to the opposite of the expected result before each load, so the check proves
    // the load chose it. The last two cases show that the flag is taken from a valid Code even
    // when a value then fails.
    const Case cases[] = {
        {"encrypted True", good, true, true},
        {"Code missing", withCode(std::nullopt), false, false},
        {"Code empty", withCode(""), false, false},
        {"Code NoCode", withCode("NoCode"), false, false},
        {"Code the plain word True", withCode("True"), false, false},
        {"Code encrypted true in lower case", withCode(EncryptString("true")), false, false},
        {"Code encrypted True with a space", withCode(EncryptString("True ")), false, false},
        {"Code not Base64", withCode("####"), false, false},
        {"one value not encrypted", onePlainValue, false, true},
        {"an encrypted value out of range", badRow, false, true},
    };
    for (const Case& c : cases) {
        GameState state = Untouched();
        SetEncryptValues(!c.encryptedAfterwards);
        EXPECT_EQ(LoadGameFromBytes(c.file, state), c.loads) << c.name;
        EXPECT_EQ(GetEncryptValues(), c.encryptedAfterwards) << c.name;
        if (!c.loads) {
            ExpectSameGame(state, Untouched(), c.name);
        }
    }
}

TEST_F(UZapis, RefusesDamagedFilesAndKeepsTheGame) {
    // Every cut before the end of the last value a game needs is refused: it loses a value or
    // breaks a tag. (A cut just after that value only loses end tags, which the reader allows.)
    const std::string plain = FourFieldGameFile;
    // Last and Code are optional for plain files, so the closing tag of Pr1, the last required
    // value, marks the shortest acceptable prefix.
    const std::size_t plainNeeded = plain.find("</Pr1>");
    SetEncryptValues(true);
    const std::string encrypted = SaveGameToBytes(FourFieldGame(), "21:07:45");
    // An encrypted file needs its Code, which is written last, so its end tag is the cut point
    // here.
    const std::size_t encryptedNeeded = encrypted.find("</Code>");
    struct Cut {
        const std::string* file;
        std::size_t needed;
    };
    for (const Cut& cut : {Cut{&plain, plainNeeded}, Cut{&encrypted, encryptedNeeded}}) {
        // Each prefix shorter than the needed length is tried. Length 0 covers the empty file.
        for (std::size_t length = 0; length < cut.needed; ++length) {
            GameState state = Untouched();
            EXPECT_FALSE(LoadGameFromBytes(cut.file->substr(0, length), state)) << length;
            ExpectSameGame(state, Untouched(), "cut at " + std::to_string(length));
        }
        GameState state;
        // Cutting exactly at the end tag still loads, because the reader accepts missing end tags.
        EXPECT_TRUE(LoadGameFromBytes(cut.file->substr(0, cut.needed), state));
    }

    // All values are present, followed by a million unclosed nested elements. The load must return
    // false without touching the game.
    std::string deep = plain.substr(0, plain.find("</Plansza>"));
    for (int i = 0; i < 1'000'000; ++i) {
        deep += "<a>";
    }
    // Each byte is widened to two by a zero byte placed after it (little-endian) or before it
    // (big-endian), behind an optional byte-order mark.
    const auto utf16 = [](std::string_view text, std::string mark, bool bigEndian) {
        for (const char c : text) {
            mark += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        }
        return mark;
    };
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"a million levels deep", deep},
        {"UTF-16LE without the byte-order mark", utf16(plain, "", false)},
        {"UTF-16BE", utf16(plain, "\xFE\xFF", true)},
        {"text before the element", "x" + plain},
        // All values present, the markup broken after them.
        {"text after an end tag", plain.substr(0, plainNeeded) + "</Pr1>x"},
        {"end tag of another name", plain.substr(0, plain.find("</Plansza>")) + "</Board>"},
        {"empty", ""},
        {"binary", std::string("\0\x01\x02\xFF\xFE", 5)},
    };
    for (const Case& c : cases) {
        GameState state = Untouched();
        EXPECT_FALSE(LoadGameFromBytes(c.file, state)) << c.name;
        ExpectSameGame(state, Untouched(), c.name);
    }
}

TEST_F(UZapis, RefusesHugeAndMissingFilesWithoutReadingThem) {
    const std::string huge = dir / "huge.txv";
    WriteTestFile(huge, FourFieldGameFile);
    // Both oversized files keep valid game text at the front, so a refusal can only come from
    // their size.
    std::filesystem::resize_file(huge, 100'000'000);  // sparse: the test stays fast
    const std::string justTooBig = dir / "big.txv";
    WriteTestFile(justTooBig, FourFieldGameFile);
    std::filesystem::resize_file(justTooBig, MaxBoardFileBytes + 1);
    const std::string largest = dir / "largest.txv";
    // sizeof counts the literal's terminating null. Adding 1 back makes text plus padding exactly
    // MaxBoardFileBytes, the largest size that must still load.
    WriteTestFile(largest, std::string(FourFieldGameFile) +
                               std::string(MaxBoardFileBytes - sizeof FourFieldGameFile + 1, ' '));
    ASSERT_EQ(std::filesystem::file_size(largest), MaxBoardFileBytes);

    // Missing files (and folders) read as empty documents without "Code": later saves are
    // plain. A file that is there but refused is never looked at: the flag stays.
    std::vector<std::pair<std::string, bool>> cases = {
        {huge, true}, {justTooBig, true}, {dir / "missing.txv", false}, {dir.path(), false}};
#ifndef _WIN32  // no named pipes in the file system on Windows
    // A named pipe exists in the folder but is not a regular file. A load must refuse it without
    // blocking on a read.
    const std::string unreadable = dir / "pipe.txv";  // there, but no file to read (even as root)
    ASSERT_EQ(mkfifo(unreadable.c_str(), 0600), 0);
    cases.push_back({unreadable, true});
#endif
    for (const auto& [path, encryptedAfterwards] : cases) {
        GameState state = Untouched();
        SetEncryptValues(true);
        // The counter may be unavailable on some platforms. The read check runs only when both
        // readings exist.
        const std::optional<std::uint64_t> before = BytesReadSoFar();
        EXPECT_FALSE(LoadGame(path, state)) << path;
        const std::optional<std::uint64_t> after = BytesReadSoFar();
        if (before && after) {
            // Less than MaxBoardFileBytes read means a refused large file was not read in full.
            EXPECT_LT(*after - *before, MaxBoardFileBytes) << path << " was read";
        }
        ExpectSameGame(state, Untouched(), path);
        EXPECT_EQ(GetEncryptValues(), encryptedAfterwards) << path;
    }
    GameState state = Untouched();
    EXPECT_TRUE(LoadGame(largest, state));
}

TEST_F(UZapis, RandomGamesSurviveBothKindsOfFile) {
    // A fixed seed makes all 400 rounds the same on every run, so a failing round number can be
    // replayed.
    std::mt19937 random(2024);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const std::string path = dir / "random.txv";
    for (int round = 0; round < 400; ++round) {
        GameState game;
        game.settings.fieldCount = pick(4, 8);
        game.settings.repeatsAllowed = pick(0, 1) == 1;
        // Without repeats, there must be at least as many colours as fields, as the refused "fewer
        // colours" case requires.
        game.settings.colourCount =
            pick(game.settings.repeatsAllowed ? 4 : game.settings.fieldCount, 8);
        const int rows = pick(1, MaxAttemptRows);
        for (int field = 1; field <= game.settings.fieldCount; ++field) {
            game.hiddenRow[field].colour = pick(1, game.settings.colourCount);
        }
        game.plansza.resize(static_cast<std::size_t>(rows));
        for (int r = 1; r <= rows; ++r) {
            for (int field = 1; field <= game.settings.fieldCount; ++field) {
                // Earlier rows get colours from 1 up, and only the last row may hold empty slots
                // (0). Marks are random so the load can be seen to clear them.
                game.row(r)[field].colour = pick(r < rows ? 1 : 0, game.settings.colourCount);
                game.row(r)[field].matched = static_cast<std::uint8_t>(pick(0, 1));
            }
        }
        // Even rounds save encrypted and odd rounds plain. The load starts with the opposite flag
        // to show the file sets it.
        const bool encrypted = round % 2 == 0;
        SetEncryptValues(encrypted);
        ASSERT_TRUE(SaveGame(path, game)) << round;
        GameState loaded = Untouched();
        SetEncryptValues(!encrypted);
        ASSERT_TRUE(LoadGame(path, loaded)) << round;
        EXPECT_EQ(GetEncryptValues(), encrypted);
        GameState expected = AsLoaded(game);
        expected.inProgress = true;
        ExpectSameGame(loaded, expected, "round " + std::to_string(round));
    }
}

TEST_F(UZapis, FailedSaveLeavesTheOldFile) {
    const std::string path = dir / "game.txv";
    WriteTestFile(path, "old game");
    WriteTestFile(dir / "plain-file", "x");

    // A game that could not be continued from the file is not written.
    GameState noRows = FourFieldGame();
    noRows.plansza.clear();
    GameState thirteenRows = FourFieldGame();
    thirteenRows.plansza.resize(13, MakeRow({1, 2, 3, 4}));
    GameState badColour = FourFieldGame();
    badColour.hiddenRow[2].colour = 12;
    GameState badSettings = FourFieldGame();
    badSettings.settings.fieldCount = 9;
    for (const GameState* game : {&noRows, &thirteenRows, &badColour, &badSettings}) {
        EXPECT_FALSE(SaveGame(path, *game, "21:07:45"));
    }
    // A regular file used as a folder in the path makes the file impossible to create.
    EXPECT_FALSE(SaveGame(dir / "plain-file/game.txv", FourFieldGame(), "21:07:45"));
    EXPECT_FALSE(SaveGame(dir.path(), FourFieldGame(), "21:07:45")) << "a folder";

#ifndef _WIN32
    // A write cut short by the file-size limit (works as root too; POSIX only).
    bool written = true;
    {
        // The four-field file is 189 bytes, so a 100-byte limit stops the write part way. The
        // scope restores the limit before the checks.
        ScopedFileSizeLimit limit(100);
        written = SaveGame(path, FourFieldGame(), "21:07:45");
    }
    EXPECT_FALSE(written);
#endif

    EXPECT_EQ(ReadTestFile(path), "old game");
    // Only game.txv and plain-file remain, so every failed save removed whatever it created.
    EXPECT_EQ(EntriesIn(dir.path()), 2u) << "no temporary file is left behind";
}

#ifndef _WIN32  // POSIX permissions and symbolic links (Files has the Windows read-only case)
// A board file reached through a link, made private, or read-only: saving treats it as an
// editor treats a document.
TEST_F(UZapis, SavingThroughALinkKeepsTheLinkAndThePrivateMode) {
    // The private folder and the 0600 mode on the real file let the test check that the mode
    // survives the save.
    ASSERT_EQ(mkdir((dir / "archive").c_str(), 0700), 0);
    const std::string real = dir / "archive/game.txv";
    WriteTestFile(real, "old game");
    ASSERT_EQ(chmod(real.c_str(), 0600), 0);
    // A relative link target, resolved from the link's own folder.
    ASSERT_EQ(symlink("archive/game.txv", (dir / "latest.txv").c_str()), 0);

    SetEncryptValues(false);
    ASSERT_TRUE(SaveGame(dir / "latest.txv", FourFieldGame(), "21:07:45"));
    struct stat info = {};
    ASSERT_EQ(lstat((dir / "latest.txv").c_str(), &info), 0);
    // lstat does not follow the link, so this shows the save wrote through the link instead of
    // replacing it with a regular file.
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // With the flag off, a direct save gives the bytes that the linked file should now hold.
    ASSERT_TRUE(SaveGame(dir / "direct.txv", FourFieldGame(), "21:07:45"));
    EXPECT_EQ(ReadTestFile(real), ReadTestFile(dir / "direct.txv"));
}

TEST_F(UZapis, AReadOnlyFileIsNotReplaced) {
    // The unprivileged user must be able to create files in the folder, so only the read-only file
    // itself blocks the save.
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    const std::string path = dir / "game.txv";
    WriteTestFile(path, "old game");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);

    ScopedUnprivilegedUser user;
    if (!user.active()) {
        GTEST_SKIP() << "needs a user without root's override: " << user.reason();
    }
    // If even a new file cannot be written, a failure below would prove nothing about the
    // read-only file.
    if (!SaveGame(dir / "control.txv", FourFieldGame(), "21:07:45")) {
        GTEST_SKIP() << "the temporary folder " << dir.path()
                     << " cannot be written by an unprivileged user";
    }
    EXPECT_FALSE(SaveGame(path, FourFieldGame(), "21:07:45"));
    EXPECT_EQ(ReadTestFile(path), "old game");
}
#endif

// Accepted forms: leading spaces, one sign, decimal, or hex after $, x, X, 0x or 0X. The result
// must fit 32 bits, so $80000000 is refused. Tabs, trailing text and a sign after $ fail.
TEST(UZapisValues, IntegerConversion) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"6", 6},
        {"   12", 12},
        {"+5", 5},
        {"-7", -7},
        {"007", 7},
        {"$1F", 31},
        {"x10", 16},
        {"X1f", 31},
        {"0x10", 16},
        {"0XfF", 255},
        {"-$10", -16},
        {" -0x8", -8},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12 ", std::nullopt},
        {"1a", std::nullopt},
        {"\t1", std::nullopt},
        {"++1", std::nullopt},
        {"- 1", std::nullopt},
        {"$-1", std::nullopt},
        {"1.0", std::nullopt},
        {"$g", std::nullopt},
    };
    for (const Case& c : cases) {
        // The 1234 sentinel shows that a failed conversion leaves the target unchanged.
        std::int32_t value = 1234;
        EXPECT_EQ(TextToInt(c.text, value), c.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value.value_or(1234)) << '"' << c.text << '"';
    }
}

TEST(UZapisValues, RowTexts) {
    PegRow row = MakeRow({3, 1, 4, 5, 2});
    // Digits fill slot by slot, and unused slots read as 0, so five colours give 31452000 and an
    // empty row gives 00000000.
    EXPECT_EQ(RowToText(row), "31452000");
    EXPECT_EQ(RowToText(PegRow{}), "00000000");

    // Each text is read into the row 8 7 6 5 4 3 2 1 with every mark set.
    struct Case {
        const char* text;
        bool ok;
        const char* after;
    };
    // A failed read keeps what it already wrote. "1234567" sets seven slots and leaves the eighth
    // at 1, and "12a45678" stops after two slots, giving 12654321. Extra characters after eight
    // are ignored.
    const Case cases[] = {
        {"12345678", true, "12345678"}, {"987654321xyz", true, "98765432"},
        {"1234567", false, "12345671"}, {"12a45678", false, "12654321"},
        {"", false, "87654321"},
    };
    for (const Case& c : cases) {
        PegRow target = MakeRow({8, 7, 6, 5, 4, 3, 2, 1});
        for (int slot = 1; slot <= SlotsPerRow; ++slot) {
            target[slot].matched = 1;
        }
        EXPECT_EQ(TextToRow(c.text, target), c.ok) << c.text;
        EXPECT_EQ(RowToText(target), c.after) << c.text;
        // Marks are checked only after a successful read, because a failed one may stop before
        // reaching them.
        if (c.ok) {
            for (int slot = 1; slot <= SlotsPerRow; ++slot) {
                EXPECT_EQ(target[slot].matched, 0) << c.text;
            }
        }
    }
}

TEST(UZapisValues, ElementsAreFoundOrMadeBelowPlansza) {
    TpkXML document;
    // Looking up a missing value creates both Plansza and the element, so the board has one child
    // afterwards.
    EXPECT_EQ(GetBoardValue(document, "Pz"), "") << "missing: empty, and created";
    ASSERT_NE(document.FindNode(u"Plansza", false), nullptr);
    EXPECT_EQ(document.FindNode(u"Plansza", false)->ChildCount(), 1);
    // Names match without regard to case. Writing "PZ" updates the existing Pz element, and the
    // bytes below keep the original spelling.
    PutBoardValue(document, "PZ", "4");
    PutBoardValue(document, "Last", "\xBF");  // ż in the ANSI code page
    EXPECT_EQ(GetBoardValue(document, "pz"), "4");
    EXPECT_EQ(GetBoardValue(document, "LAST"), "\xBF");
    EXPECT_EQ(document.AsBytes(),
              "<Plansza>\r\n\t<Pz>4</Pz>\r\n\t<Last>\xBF</Last>\r\n</Plansza>\r\n");

    SetEncryptValues(false);
    EXPECT_EQ(EncodeValue("True"), "True");
    EXPECT_EQ(DecodeValue("x"), "x");
    SetEncryptValues(true);
    EXPECT_EQ(EncodeValue("True"), EncryptString("True"));
    EXPECT_EQ(DecodeValue(EncryptString("31620000")), "31620000");
    // With the flag on, text that does not decode, such as NoCode, yields an empty string.
    EXPECT_EQ(DecodeValue("NoCode"), "");
}

}  // namespace
