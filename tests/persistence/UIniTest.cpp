#include "persistence/UIni.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <optional>
#include <string>
#include <vector>

#include "persistence/UKodowanie.h"
#include "platform/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

namespace {

constexpr GameSettings Defaults{6, 6, false};

std::string encryptedLines(const std::vector<std::string>& plain, std::string_view end = "\r\n") {
    std::string text;
    for (const std::string& line : plain) {
        text += EncryptString(line);
        text += end;
    }
    return text;
}

// The lines of a file, each decrypted; CR LF line ends required.
std::vector<std::string> decryptedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back("<no CR LF>");
            break;
        }
        lines.push_back(DecryptString(text.substr(start, end - start)));
        start = end + 2;
    }
    return lines;
}

// A home and a config folder of its own for each test.
class SettingsFileTest : public ::testing::Test {
protected:
    TempFolder m_root;
    std::string m_home = m_root / "home";
    std::string m_config = m_root / "config";
    std::string m_file = m_config + "/Tervik/Zgadulator/Zgadulator.ini";
    ScopedEnv m_homeEnv{"HOME", m_home};
    ScopedEnv m_configEnv{"XDG_CONFIG_HOME", m_config};

    void SetUp() override {
        ASSERT_EQ(mkdir(m_home.c_str(), 0700), 0);
        ASSERT_EQ(mkdir(m_config.c_str(), 0700), 0);
    }
    void writeSettingsFile(std::string_view bytes) {
        mkdir((m_config + "/Tervik").c_str(), 0700);
        mkdir((m_config + "/Tervik/Zgadulator").c_str(), 0700);
        writeTestFile(m_file, bytes);
    }
    std::string defaultFile() const { return encryptedLines({"Zgadulator", "6", "6", "False"}); }
};

TEST_F(SettingsFileTest, FirstStartCreatesBothFoldersAndWritesTheDefaults) {
    GameSettings settings{8, 8, true};
    const std::string documents = InitSettings(settings);

    EXPECT_EQ(settings, Defaults);
    EXPECT_EQ(SettingsFilePath(), m_file);
    EXPECT_TRUE(DirectoryExists(m_config + "/Tervik"));
    EXPECT_TRUE(DirectoryExists(m_config + "/Tervik/Zgadulator"));
    const std::optional<std::string> text = readTestFile(m_file);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, defaultFile());
    EXPECT_EQ(decryptedLines(*text), (std::vector<std::string>{"Zgadulator", "6", "6", "False"}));
    EXPECT_EQ(text->size(), 24u + 12 + 12 + 12 + 4 * 2);
    EXPECT_EQ(documents, m_home) << "no documents folder: the home folder";
}

TEST_F(SettingsFileTest, MissingConfigFolderIsCreatedToo) {
    ScopedEnv config("XDG_CONFIG_HOME", m_root / "fresh/.config");
    GameSettings settings;
    InitSettings(settings);
    EXPECT_EQ(readTestFile(m_root / "fresh/.config/Tervik/Zgadulator/Zgadulator.ini"),
              defaultFile());
    struct stat info {};
    ASSERT_EQ(stat((m_root / "fresh/.config").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(SettingsFileTest, DocumentsFolderIsReturned) {
    ASSERT_EQ(mkdir((m_home + "/Documents").c_str(), 0700), 0);
    GameSettings settings;
    EXPECT_EQ(InitSettings(settings), m_home + "/Documents");
    EXPECT_EQ(StoreSettings(settings), m_home + "/Documents");
}

TEST_F(SettingsFileTest, ReadingFileContents) {
    const std::string good = encryptedLines({"Zgadulator", "8", "5", "True"});
    struct Case {
        const char* name;
        std::string file;
        GameSettings expected;
        bool rewritten;  // replaced by the defaults
    };
    const Case cases[] = {
        {"valid file", good, {5, 8, true}, false},
        {"four by four", encryptedLines({"Zgadulator", "4", "4", "False"}), {4, 4, false}, false},
        {"LF line ends",
         encryptedLines({"Zgadulator", "8", "5", "True"}, "\n"),
         {5, 8, true},
         false},
        {"lone CR line ends",
         encryptedLines({"Zgadulator", "8", "5", "True"}, "\r"),
         {5, 8, true},
         false},
        {"no line end after the last line", good.substr(0, good.size() - 2), {5, 8, true}, false},
        {"five lines: the first four count",
         encryptedLines({"Zgadulator", "8", "5", "True", "extra"}),
         {5, 8, true},
         false},
        {"NUL after the fourth line", good + std::string(1, '\0') + "junk", {5, 8, true}, false},
        {"fourth line not exactly True",
         encryptedLines({"Zgadulator", "8", "5", "true"}),
         {5, 8, false},
         false},
        {"empty file", "", Defaults, true},
        {"only line breaks", "\r\n\r\n\r\n\r\n", Defaults, true},
        {"another marker", encryptedLines({"Glowolamacz", "8", "5", "True"}), Defaults, true},
        {"marker in lower case", encryptedLines({"zgadulator", "8", "5", "True"}), Defaults, true},
        {"marker in upper case", encryptedLines({"ZGADULATOR", "8", "5", "True"}), Defaults, true},
        {"plain text lines", "Zgadulator\r\n8\r\n5\r\nTrue\r\n", Defaults, true},
        {"only the marker line", encryptedLines({"Zgadulator"}), Defaults, true},
        {"no fourth line", encryptedLines({"Zgadulator", "8", "5"}), Defaults, true},
        {"NUL ends the text before the fourth line",
         encryptedLines({"Zgadulator", "8", "5"}) + std::string(1, '\0') + encryptedLines({"True"}),
         Defaults, true},
        {"NUL at the start of the third line",
         good.substr(0, 40) + std::string(1, '\0') + good.substr(41), Defaults, true},
        {"colours not a number: 0, which is invalid",
         encryptedLines({"Zgadulator", "abc", "5", "True"}), Defaults, true},
        {"fields with a space", encryptedLines({"Zgadulator", "8", " 5", "True"}), Defaults, true},
        {"colours out of range", encryptedLines({"Zgadulator", "9", "5", "True"}), Defaults, true},
        {"negative fields", encryptedLines({"Zgadulator", "8", "-5", "True"}), Defaults, true},
        {"too few colours without repeats", encryptedLines({"Zgadulator", "5", "8", "False"}),
         Defaults, true},
        {"integer overflow", encryptedLines({"Zgadulator", "4294967302", "5", "True"}), Defaults,
         true},
        {"binary junk", std::string("\x89PNG\r\n\x1A\n\0\0", 10), Defaults, true},
    };
    for (const Case& c : cases) {
        writeSettingsFile(c.file);
        GameSettings settings{7, 7, true};
        InitSettings(settings);
        EXPECT_EQ(settings, c.expected) << c.name;
        EXPECT_EQ(readTestFile(m_file), c.rewritten ? defaultFile() : c.file) << c.name;
    }
}

TEST_F(SettingsFileTest, StoredSettingsDecryptToTheFourValues) {
    GameSettings settings;
    InitSettings(settings);
    settings = {5, 8, true};  // 5 fields, 8 colours, repeats
    StoreSettings(settings);
    const std::optional<std::string> text = readTestFile(m_file);
    ASSERT_TRUE(text);
    EXPECT_EQ(decryptedLines(*text), (std::vector<std::string>{"Zgadulator", "8", "5", "True"}));

    GameSettings reread{4, 4, false};
    InitSettings(reread);
    EXPECT_EQ(reread, settings);
}

TEST_F(SettingsFileTest, ExtraLinesAreLostAtTheNextWrite) {
    writeSettingsFile(encryptedLines({"Zgadulator", "8", "5", "True", "extra", "more"}));
    GameSettings settings;
    InitSettings(settings);
    StoreSettings(settings);
    EXPECT_EQ(readTestFile(m_file), encryptedLines({"Zgadulator", "8", "5", "True"}));
}

TEST_F(SettingsFileTest, TervikBeingAFileMakesEveryWriteFailQuietly) {
    writeTestFile(m_config + "/Tervik", "someone else's file");
    GameSettings settings{8, 8, true};
    InitSettings(settings);
    EXPECT_EQ(settings, Defaults) << "no settings file: the defaults, even when unwritable";

    settings = {5, 8, true};
    StoreSettings(settings);
    EXPECT_FALSE(SaveSettings(settings));
    EXPECT_EQ(settings, (GameSettings{5, 8, true}));
    EXPECT_EQ(readTestFile(m_config + "/Tervik"), "someone else's file");
}

TEST_F(SettingsFileTest, UnreadableFileKeepsTheSettingsInForceAndIsLeftAlone) {
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"over the size limit", std::string(MaxSettingsFileBytes + 1, 'A')},
        {"a valid file padded over the limit", encryptedLines({"Zgadulator", "4", "4", "False"}) +
                                                   std::string(MaxSettingsFileBytes, '\n')},
    };
    for (const Case& c : cases) {
        writeSettingsFile(c.file);
        GameSettings settings{5, 8, true};
        InitSettings(settings);
        EXPECT_EQ(settings, (GameSettings{5, 8, true})) << c.name;
        EXPECT_EQ(readTestFile(m_file), c.file) << c.name;
    }

    std::remove(m_file.c_str());
    ASSERT_EQ(mkfifo(m_file.c_str(), 0600), 0);
    GameSettings settings{5, 8, true};
    InitSettings(settings);  // must not block on the pipe
    EXPECT_EQ(settings, (GameSettings{5, 8, true}));
}

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileIsNotReplaced) {
    ASSERT_TRUE(CreateDirectoryPath(m_file));
    writeTestFile(m_file + "/inside", "kept");
    GameSettings settings{5, 8, true};
    InitSettings(settings);
    EXPECT_EQ(settings, Defaults);
    EXPECT_EQ(readTestFile(m_file + "/inside"), "kept");
}

TEST_F(SettingsFileTest, ExistingTervikFolderIsLeftAlone) {
    ASSERT_EQ(mkdir((m_config + "/Tervik").c_str(), 0750), 0);
    writeTestFile(m_config + "/Tervik/Other.ini", "other program");
    GameSettings settings;
    InitSettings(settings);
    EXPECT_EQ(readTestFile(m_config + "/Tervik/Other.ini"), "other program");
    struct stat info {};
    ASSERT_EQ(stat((m_config + "/Tervik").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);
}

// Settings kept in another folder behind a link (as managed dotfiles are) stay there, private.
TEST_F(SettingsFileTest, ALinkedPrivateFileIsWrittenInPlaceAndStaysPrivate) {
    const std::string elsewhere = m_root / "dotfiles";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    writeSettingsFile("");
    std::remove(m_file.c_str());
    writeTestFile(elsewhere + "/Zgadulator.ini", encryptedLines({"Zgadulator", "8", "5", "True"}));
    ASSERT_EQ(chmod((elsewhere + "/Zgadulator.ini").c_str(), 0600), 0);
    ASSERT_EQ(symlink((elsewhere + "/Zgadulator.ini").c_str(), m_file.c_str()), 0);

    GameSettings settings;
    InitSettings(settings);
    EXPECT_EQ(settings, (GameSettings{5, 8, true})) << "read through the link";
    settings = {4, 7, false};
    EXPECT_TRUE(SaveSettings(settings));

    struct stat info {};
    ASSERT_EQ(lstat(m_file.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
    EXPECT_EQ(readTestFile(elsewhere + "/Zgadulator.ini"),
              encryptedLines({"Zgadulator", "7", "4", "False"}));
    ASSERT_EQ(stat(m_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A settings file made read-only is not replaced behind the user's back (root excepted, so the
// check runs as an unprivileged user).
TEST_F(SettingsFileTest, AReadOnlyFileIsLeftAlone) {
    const std::string original = encryptedLines({"Zgadulator", "8", "5", "True"});
    writeSettingsFile(original);
    ASSERT_EQ(chmod(m_file.c_str(), 0444), 0);
    for (const std::string& folder : {m_root.path(), m_config, m_config + "/Tervik"}) {
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    }
    const std::string folder = m_config + "/Tervik/Zgadulator";
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);  // the folder would let the file be renamed over

    ScopedUnprivilegedUser user;
    if (!user.active()) {
        GTEST_SKIP() << "needs a user without root's override: " << user.reason();
    }
    if (!WriteFileAtomically(folder + "/control", "written")) {
        GTEST_SKIP() << "the temporary folder " << m_root.path()
                     << " cannot be written by an unprivileged user";
    }
    GameSettings settings;
    InitSettings(settings);
    EXPECT_EQ(settings, (GameSettings{5, 8, true}));
    EXPECT_FALSE(SaveSettings({4, 4, false}));
    EXPECT_EQ(readTestFile(m_file), original);
}

TEST(SettingsText, FailureChangesNothing) {
    const std::string texts[] = {
        "",
        encryptedLines({"Other", "4", "4", "True"}),
        encryptedLines({"Zgadulator", "4", "4"}),
        encryptedLines({"Zgadulator", "x", "4", "True"}),
    };
    for (const std::string& text : texts) {
        GameSettings settings{5, 8, true};
        EXPECT_FALSE(LoadSettingsFromText(text, settings));
        EXPECT_EQ(settings, (GameSettings{5, 8, true}));
    }
    GameSettings settings;
    EXPECT_TRUE(LoadSettingsFromText(encryptedLines({"Zgadulator", "7", "4", "False"}), settings));
    EXPECT_EQ(settings, (GameSettings{4, 7, false}));
}

}  // namespace
