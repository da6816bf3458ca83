#include "platform/UserFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// HOME and XDG_CONFIG_HOME inside a temporary folder for one test.
class UserFolders : public ::testing::Test {
protected:
    TempFolder m_root;
    std::string m_home = m_root / "home";
    ScopedEnv m_homeEnv{"HOME", m_home};
    ScopedEnv m_configEnv{"XDG_CONFIG_HOME", std::nullopt};

    void SetUp() override { ASSERT_EQ(mkdir(m_home.c_str(), 0700), 0); }
    void makeFolder(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }
};

TEST_F(UserFolders, AppDataFollowsXdgConfigHome) {
    struct Case {
        const char* name;
        std::optional<std::string> config;
        std::string expected;
    };
    const Case cases[] = {
        {"unset", std::nullopt, m_home + "/.config"},
        {"empty", "", m_home + "/.config"},
        {"relative is ignored", "conf", m_home + "/.config"},
        {"absolute", "/srv/conf", "/srv/conf"},
        {"trailing separators dropped", "/srv/conf//", "/srv/conf"},
    };
    for (const Case& c : cases) {
        ScopedEnv config("XDG_CONFIG_HOME", c.config);
        EXPECT_EQ(AppDataFolder(), c.expected) << c.name;
    }
}

TEST_F(UserFolders, DocumentsFromUserDirsOrDefault) {
    const std::string config = m_root / "config";
    makeFolder(config);
    makeFolder(m_home + "/Dokumenty");
    makeFolder(m_home + "/Moje \"pliki\"");
    makeFolder(m_root / "elsewhere");
    ScopedEnv configEnv("XDG_CONFIG_HOME", config);

    struct Case {
        const char* name;
        std::optional<std::string> userDirs;  // nothing: no user-dirs.dirs at all
        std::string expected;
    };
    const Case cases[] = {
        {"home-relative entry", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
         m_home + "/Dokumenty"},
        {"absolute entry", "XDG_DOCUMENTS_DIR=\"" + (m_root / "elsewhere") + "/\"\n",
         m_root / "elsewhere"},
        {"escaped quotes", "XDG_DOCUMENTS_DIR=\"$HOME/Moje \\\"pliki\\\"\"\n",
         m_home + "/Moje \"pliki\""},
        {"last assignment wins",
         "XDG_DOCUMENTS_DIR=\"$HOME/Nowhere\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
         m_home + "/Dokumenty"},
        {"folder missing: home", "XDG_DOCUMENTS_DIR=\"$HOME/Nowhere\"\n", m_home},
        {"commented out: default missing, home", "#XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
         m_home},
        {"relative path refused", "XDG_DOCUMENTS_DIR=\"Dokumenty\"\n", m_home},
        {"documents disabled ($HOME)", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", m_home},
        {"no file, no ~/Documents", std::nullopt, m_home},
    };
    for (const Case& c : cases) {
        std::remove((config + "/user-dirs.dirs").c_str());
        if (c.userDirs) {
            WriteTestFile(config + "/user-dirs.dirs", *c.userDirs);
        }
        EXPECT_EQ(DocumentsFolder(), c.expected) << c.name;
    }

    std::remove((config + "/user-dirs.dirs").c_str());
    makeFolder(m_home + "/Documents");
    EXPECT_EQ(DocumentsFolder(), m_home + "/Documents");
}

TEST_F(UserFolders, UserDirsAreReadFromTheDefaultConfigFolder) {
    makeFolder(m_home + "/.config");
    makeFolder(m_home + "/Dokumenty");
    WriteTestFile(m_home + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    EXPECT_EQ(DocumentsFolder(), m_home + "/Dokumenty");
}

}  // namespace
