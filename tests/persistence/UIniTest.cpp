// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/UIni.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>

#include <optional>
#include <string>
#include <vector>

#include "persistence/UKodowanie.h"
#include "platform/Files.h"
#include "tests/support/TempFolder.h"
#ifndef _WIN32
#include "tests/support/Unprivileged.h"
#endif

namespace {

// The values InitSettings falls back to, in GameSettings order of fields, colours and repeats;
// defaultFile below holds the same values in file order, colours before fields, so both read 6 6
// here.
constexpr GameSettings Defaults{6, 6, false};

// Encrypts each line on its own and ends it with `end`. The CR LF default matches the bytes the
// program writes, so whole files can be compared for equality, and other ends build the variants a
// reader must accept.
std::string EncryptedLines(const std::vector<std::string>& plain, std::string_view end = "\r\n") {
    std::string text;
    for (const std::string& line : plain) {
        text += EncryptString(line);
        text += end;
    }
    return text;
}

// The lines of a file, each decrypted; CR LF line ends required.
std::vector<std::string> DecryptedLines(const std::string& text) {
    // Each CR LF ends one line. A tail without CR LF becomes the marker line "<no CR LF>", so a
    // missing last line end fails the comparison instead of vanishing.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back("<no CR LF>");
            break;
        }
        lines.push_back(DecryptString(text.substr(start, end - start)));
        // Skips the two bytes of the CR LF.
        start = end + 2;
    }
    return lines;
}

// A home and a config folder of its own for each test.
class UIni : public ::testing::Test {
protected:
    // Declared first because the members below are built from it in declaration order; moving it
    // lower would build their paths from a folder not yet made.
    TempFolder root;
    std::string home = root / "home";
    std::string config = root / "config";
    std::string file = config + "/Tervik/Zgadulator/Zgadulator.ini";
    // The three folders InitSettings is given; as `file` shows, the settings file is expected
    // under the first one.
    UserFolders folders{config, home + "/Documents", home + "/.local/state"};

    // Creates only home and config, so every test starts without the Tervik and Zgadulator folders
    // unless it makes them itself.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::create_directory(home));
        ASSERT_TRUE(std::filesystem::create_directory(config));
    }
    // Creates the nested folders that SetUp leaves out, then writes the bytes unchanged, so a test
    // can plant a damaged or odd file.
    void writeSettingsFile(std::string_view bytes) {
        std::filesystem::create_directories(config + "/Tervik/Zgadulator");
        WriteTestFile(file, bytes);
    }
    // The exact bytes of a file rewritten with the defaults: marker, colours 6, fields 6, and
    // False for repeats.
    std::string defaultFile() const { return EncryptedLines({"Zgadulator", "6", "6", "False"}); }
};

TEST_F(UIni, FirstStartCreatesBothFoldersAndWritesTheDefaults) {
    // Starts away from the defaults so the test shows InitSettings replaced the values.
    GameSettings settings{8, 8, true};
    InitSettings(settings, folders);

    EXPECT_EQ(settings, Defaults);
    EXPECT_EQ(SettingsFilePath(), file);
    EXPECT_TRUE(DirectoryExists(config + "/Tervik"));
    EXPECT_TRUE(DirectoryExists(config + "/Tervik/Zgadulator"));
    const std::optional<std::string> text = ReadTestFile(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, defaultFile());
    EXPECT_EQ(DecryptedLines(*text), (std::vector<std::string>{"Zgadulator", "6", "6", "False"}));
    // The size is the sum of the encrypted lines: 24 characters for the ten-byte marker, 12 each
    // for "6", "6" and "False", and 2 per CR LF, 68 in all; these lengths match the EncryptString
    // length table.
    EXPECT_EQ(text->size(), 24u + 12 + 12 + 12 + 4 * 2);
}

TEST_F(UIni, MissingConfigFolderIsCreatedToo) {
    GameSettings settings;
    // The config folder itself does not exist yet, so InitSettings has to create it and both
    // folders below it.
    InitSettings(settings, {root / "fresh/.config", home, root / "fresh/.local/state"});
    EXPECT_EQ(ReadTestFile(root / "fresh/.config/Tervik/Zgadulator/Zgadulator.ini"), defaultFile());
#ifndef _WIN32  // Windows folders take the access rights of their parent
    struct stat info = {};
    ASSERT_EQ(stat((root / "fresh/.config").c_str(), &info), 0);
    // The config folder made here is private to its owner.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif
}

TEST_F(UIni, ReadingFileContents) {
    const std::string good = EncryptedLines({"Zgadulator", "8", "5", "True"});
    struct Case {
        const char* name;
        std::string file;
        GameSettings expected;
        bool rewritten;  // replaced by the defaults
    };
    // Rewritten cases must end up with the defaults and defaultFile; the others keep their bytes.
    // In "NUL at the start of the third line", offset 40 is 24 marker characters plus CR LF and 12
    // for "8" plus CR LF, so the NUL replaces the third line's first character. "integer overflow"
    // is 2^32 + 6, which a 32-bit wrap would turn into a valid 6; the case expects the defaults
    // instead.
    const Case cases[] = {
        {"valid file", good, {5, 8, true}, false},
        {"four by four", EncryptedLines({"Zgadulator", "4", "4", "False"}), {4, 4, false}, false},
        {"LF line ends",
         EncryptedLines({"Zgadulator", "8", "5", "True"}, "\n"),
         {5, 8, true},
         false},
        {"lone CR line ends",
         EncryptedLines({"Zgadulator", "8", "5", "True"}, "\r"),
         {5, 8, true},
         false},
        {"no line end after the last line", good.substr(0, good.size() - 2), {5, 8, true}, false},
        {"five lines: the first four count",
         EncryptedLines({"Zgadulator", "8", "5", "True", "extra"}),
         {5, 8, true},
         false},
        {"NUL after the fourth line", good + std::string(1, '\0') + "junk", {5, 8, true}, false},
        {"fourth line not exactly True",
         EncryptedLines({"Zgadulator", "8", "5", "true"}),
         {5, 8, false},
         false},
        {"empty file", "", Defaults, true},
        {"only line breaks", "\r\n\r\n\r\n\r\n", Defaults, true},
        {"another marker", EncryptedLines({"Glowolamacz", "8", "5", "True"}), Defaults, true},
        {"marker in lower case", EncryptedLines({"zgadulator", "8", "5", "True"}), Defaults, true},
        {"marker in upper case", EncryptedLines({"ZGADULATOR", "8", "5", "True"}), Defaults, true},
        {"plain text lines", "Zgadulator\r\n8\r\n5\r\nTrue\r\n", Defaults, true},
        {"only the marker line", EncryptedLines({"Zgadulator"}), Defaults, true},
        {"no fourth line", EncryptedLines({"Zgadulator", "8", "5"}), Defaults, true},
        {"NUL ends the text before the fourth line",
         EncryptedLines({"Zgadulator", "8", "5"}) + std::string(1, '\0') + EncryptedLines({"True"}),
         Defaults, true},
        {"NUL at the start of the third line",
         good.substr(0, 40) + std::string(1, '\0') + good.substr(41), Defaults, true},
        {"colours not a number: 0, which is invalid",
         EncryptedLines({"Zgadulator", "abc", "5", "True"}), Defaults, true},
        {"fields with a space", EncryptedLines({"Zgadulator", "8", " 5", "True"}), Defaults, true},
        {"colours out of range", EncryptedLines({"Zgadulator", "9", "5", "True"}), Defaults, true},
        {"negative fields", EncryptedLines({"Zgadulator", "8", "-5", "True"}), Defaults, true},
        {"too few colours without repeats", EncryptedLines({"Zgadulator", "5", "8", "False"}),
         Defaults, true},
        {"integer overflow", EncryptedLines({"Zgadulator", "4294967302", "5", "True"}), Defaults,
         true},
        {"binary junk", std::string("\x89PNG\r\n\x1A\n\0\0", 10), Defaults, true},
    };
    for (const Case& c : cases) {
        writeSettingsFile(c.file);
        // The start values {7, 7, true} match no expected result, so a case that left them
        // untouched would fail.
        GameSettings settings{7, 7, true};
        InitSettings(settings, folders);
        EXPECT_EQ(settings, c.expected) << c.name;
        // A file that was read is left byte for byte, even with LF ends, extra lines or trailing
        // junk; only rejected files are rewritten.
        EXPECT_EQ(ReadTestFile(file), c.rewritten ? defaultFile() : c.file) << c.name;
    }
}

TEST_F(UIni, StoredSettingsDecryptToTheFourValues) {
    GameSettings settings;
    InitSettings(settings, folders);
    settings = {5, 8, true};  // 5 fields, 8 colours, repeats
    StoreSettings(settings, folders);
    const std::optional<std::string> text = ReadTestFile(file);
    ASSERT_TRUE(text);
    // The file order is marker, colours, fields, repeats, so {5, 8, true} is stored as 8 and then
    // 5.
    EXPECT_EQ(DecryptedLines(*text), (std::vector<std::string>{"Zgadulator", "8", "5", "True"}));

    // Reading back into different values shows that InitSettings takes them from the stored file.
    GameSettings reread{4, 4, false};
    InitSettings(reread, folders);
    EXPECT_EQ(reread, settings);
}

// Only the first four lines are read and only four are written back, so the fifth and sixth are
// dropped.
TEST_F(UIni, ExtraLinesAreLostAtTheNextWrite) {
    writeSettingsFile(EncryptedLines({"Zgadulator", "8", "5", "True", "extra", "more"}));
    GameSettings settings;
    InitSettings(settings, folders);
    StoreSettings(settings, folders);
    EXPECT_EQ(ReadTestFile(file), EncryptedLines({"Zgadulator", "8", "5", "True"}));
}

TEST_F(UIni, TervikBeingAFileMakesEveryWriteFailQuietly) {
    // A plain file named Tervik stands where the folder must go, so neither the folder nor the
    // settings file can be created.
    WriteTestFile(config + "/Tervik", "someone else's file");
    GameSettings settings{8, 8, true};
    InitSettings(settings, folders);
    EXPECT_EQ(settings, Defaults) << "no settings file: the defaults, even when unwritable";

    settings = {5, 8, true};
    StoreSettings(settings, folders);
    // SaveSettings reports the failure, while StoreSettings returns nothing checked here; neither
    // changes the values in memory or the blocking file.
    EXPECT_FALSE(SaveSettings(settings));
    EXPECT_EQ(settings, (GameSettings{5, 8, true}));
    EXPECT_EQ(ReadTestFile(config + "/Tervik"), "someone else's file");
}

TEST_F(UIni, UnreadableFileKeepsTheSettingsInForceAndIsLeftAlone) {
    struct Case {
        const char* name;
        std::string file;
    };
    // Both files are larger than MaxSettingsFileBytes. The second is a valid file plus padding, so
    // the limit is judged on size before content, and an oversized file neither changes the values
    // nor is rewritten.
    const Case cases[] = {
        {"over the size limit", std::string(MaxSettingsFileBytes + 1, 'A')},
        {"a valid file padded over the limit", EncryptedLines({"Zgadulator", "4", "4", "False"}) +
                                                   std::string(MaxSettingsFileBytes, '\n')},
    };
    for (const Case& c : cases) {
        writeSettingsFile(c.file);
        GameSettings settings{5, 8, true};
        InitSettings(settings, folders);
        EXPECT_EQ(settings, (GameSettings{5, 8, true})) << c.name;
        EXPECT_EQ(ReadTestFile(file), c.file) << c.name;
    }

#ifndef _WIN32  // no named pipes in the file system on Windows
    // The FIFO needs a free path, so the regular file is removed first; reading a pipe that has no
    // writer must not hang InitSettings.
    std::remove(file.c_str());
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    GameSettings settings{5, 8, true};
    InitSettings(settings, folders);  // must not block on the pipe
    EXPECT_EQ(settings, (GameSettings{5, 8, true}));
#endif
}

// What InitSettings decides on: values taken, a file to replace, or a file to leave alone.
TEST_F(UIni, LoadSettingsTellsUnreadableFromUnusable) {
    GameSettings settings;
    InitSettings(settings, folders);  // builds the path
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nothing: no file
        SettingsLoad expected;
        GameSettings after;
    };
    // LoadSettings changes the values only on SettingsLoaded; a missing, unusable or unreadable
    // file leaves {6, 7, false}. A missing file counts as unusable, which matches InitSettings
    // writing the defaults for it.
    const Case cases[] = {
        {"read", EncryptedLines({"Zgadulator", "8", "5", "True"}), SettingsLoaded, {5, 8, true}},
        {"no file", std::nullopt, SettingsUnusable, {6, 7, false}},
        {"another marker",
         EncryptedLines({"Other", "8", "5", "True"}),
         SettingsUnusable,
         {6, 7, false}},
        {"no fourth line",
         EncryptedLines({"Zgadulator", "8", "5"}),
         SettingsUnusable,
         {6, 7, false}},
        {"over the size limit",
         std::string(MaxSettingsFileBytes + 1, 'A'),
         SettingsUnreadable,
         {6, 7, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing first gives "no file" an empty path and keeps one case's file from reaching the
        // next.
        std::remove(file.c_str());
        if (c.file) {
            writeSettingsFile(*c.file);
        }
        GameSettings loaded{6, 7, false};
        EXPECT_EQ(LoadSettings(loaded), c.expected);
        EXPECT_EQ(loaded, c.after);
    }
}

TEST_F(UIni, AFolderInPlaceOfTheFileIsNotReplaced) {
    // A folder stands at the settings path, with a file inside it.
    ASSERT_TRUE(CreateDirectoryPath(file));
    WriteTestFile(file + "/inside", "kept");
    GameSettings settings{5, 8, true};
    InitSettings(settings, folders);
    // The defaults are used, and the folder and its contents stay where they are.
    EXPECT_EQ(settings, Defaults);
    EXPECT_EQ(ReadTestFile(file + "/inside"), "kept");
}

TEST_F(UIni, ExistingTervikFolderIsLeftAlone) {
#ifdef _WIN32
    ASSERT_TRUE(std::filesystem::create_directory(config + "/Tervik"));
#else
    // Mode 0750 is given here so the check below can show the existing folder's mode was kept.
    ASSERT_EQ(mkdir((config + "/Tervik").c_str(), 0750), 0);
#endif
    WriteTestFile(config + "/Tervik/Other.ini", "other program");
    GameSettings settings;
    InitSettings(settings, folders);
    EXPECT_EQ(ReadTestFile(config + "/Tervik/Other.ini"), "other program");
    EXPECT_EQ(ReadTestFile(file), defaultFile());
#ifndef _WIN32
    struct stat info = {};
    ASSERT_EQ(stat((config + "/Tervik").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);
#endif
}

#ifndef _WIN32  // POSIX permissions and symbolic links (Files has the Windows read-only case)

// Settings kept in another folder behind a link (as managed dotfiles are) stay there, private.
TEST_F(UIni, ALinkedPrivateFileIsWrittenInPlaceAndStaysPrivate) {
    const std::string elsewhere = root / "dotfiles";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    // Creates the folders; the empty file is removed at once because symlink fails on a path that
    // already exists.
    writeSettingsFile("");
    std::remove(file.c_str());
    WriteTestFile(elsewhere + "/Zgadulator.ini", EncryptedLines({"Zgadulator", "8", "5", "True"}));
    ASSERT_EQ(chmod((elsewhere + "/Zgadulator.ini").c_str(), 0600), 0);
    ASSERT_EQ(symlink((elsewhere + "/Zgadulator.ini").c_str(), file.c_str()), 0);

    GameSettings settings;
    InitSettings(settings, folders);
    EXPECT_EQ(settings, (GameSettings{5, 8, true})) << "read through the link";
    // Stored as 7 then 4, since the file puts colours before fields.
    settings = {4, 7, false};
    EXPECT_TRUE(SaveSettings(settings));

    struct stat info = {};
    // lstat looks at the link itself, while stat below follows it to the target's mode.
    ASSERT_EQ(lstat(file.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
    EXPECT_EQ(ReadTestFile(elsewhere + "/Zgadulator.ini"),
              EncryptedLines({"Zgadulator", "7", "4", "False"}));
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The target keeps mode 0600 after the write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A settings file made read-only is not replaced behind the user's back (root excepted, so the
// check runs as an unprivileged user).
TEST_F(UIni, AReadOnlyFileIsLeftAlone) {
    const std::string original = EncryptedLines({"Zgadulator", "8", "5", "True"});
    writeSettingsFile(original);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    // Lets the unprivileged user reach the settings folder through its parents.
    for (const std::string& folder : {root.path(), config, config + "/Tervik"}) {
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    }
    const std::string folder = config + "/Tervik/Zgadulator";
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);  // the folder would let the file be renamed over

    // Drops root's override of file modes for this scope; the test is skipped where that cannot be
    // done.
    ScopedUnprivilegedUser user;
    if (!user.active()) {
        GTEST_SKIP() << "needs a user without root's override: " << user.reason();
    }
    // Confirms the unprivileged user can write into the folder, so a refused save below comes from
    // the file's 0444 mode and not from the folder.
    if (!WriteFileAtomically(folder + "/control", "written")) {
        GTEST_SKIP() << "the temporary folder " << root.path()
                     << " cannot be written by an unprivileged user";
    }
    GameSettings settings;
    InitSettings(settings, folders);
    EXPECT_EQ(settings, (GameSettings{5, 8, true}));
    // The save fails although the folder would allow a rename over the file, and the file's bytes
    // stay as they were.
    EXPECT_FALSE(SaveSettings({4, 4, false}));
    EXPECT_EQ(ReadTestFile(file), original);
}
#endif

TEST(UIniText, FailureChangesNothing) {
    // Each text fails at a different step: empty, wrong marker, missing fourth line, and colours
    // that are not a number.
    const std::string texts[] = {
        "",
        EncryptedLines({"Other", "4", "4", "True"}),
        EncryptedLines({"Zgadulator", "4", "4"}),
        EncryptedLines({"Zgadulator", "x", "4", "True"}),
    };
    for (const std::string& text : texts) {
        GameSettings settings{5, 8, true};
        EXPECT_FALSE(LoadSettingsFromText(text, settings));
        // A failure leaves all three values as they were, even when the marker and some lines were
        // already accepted.
        EXPECT_EQ(settings, (GameSettings{5, 8, true}));
    }
    GameSettings settings;
    // "7" and "4" land as 4 fields and 7 colours.
    EXPECT_TRUE(LoadSettingsFromText(EncryptedLines({"Zgadulator", "7", "4", "False"}), settings));
    EXPECT_EQ(settings, (GameSettings{4, 7, false}));
}

}  // namespace
