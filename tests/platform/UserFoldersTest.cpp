// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

#ifdef _WIN32
// The variable each lookup takes the home folder from. The fixture seeds it with the temporary
// home, so the expected paths below are all built from `home`.
constexpr const char* HomeVariable = "USERPROFILE";
#else
constexpr const char* HomeVariable = "HOME";
#endif

// An environment of its own for each test (HOME inside a temporary folder, XDG_CONFIG_HOME
// unset; on Windows USERPROFILE there, APPDATA unset); the process environment is never touched.
class UserFoldersLookup : public ::testing::Test {
protected:
    // Declared before `home` because members are initialised in declaration order and `home` is
    // derived from `root`. If this line moved below it, `home` would be built from a folder not
    // yet constructed.
    TempFolder root;
    // Only a path at this point. `SetUp` creates the folder, because the documents lookup depends
    // on which folders exist on disk.
    std::string home = root / "home";
    // The whole environment the functions under test see. It holds only the home variable until a
    // test calls `set`.
    std::map<std::string, std::string> variables{{HomeVariable, home}};

    // The lambda captures `this`, so each lookup reads `variables` as it is at that moment rather
    // than a snapshot. The returned pointer points into the map's string and is valid only until
    // that entry is changed or erased.
    Environment environment() const {
        return [this](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found != variables.end() ? found->second.c_str() : nullptr;
        };
    }
    // `nullopt` erases the entry, which the lookup then sees as `nullptr` (unset). An empty string
    // stays in the map, so it is a different case from unset.
    void set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            variables[name] = *value;
        } else {
            variables.erase(name);
        }
    }

    // A folder read from its own variable, with its fallback when the variable is of no use.
    struct Folder {
        const char* variable;
        // Any of the folder functions that take an `Environment`, such as `AppDataFolder` or
        // `StateFolder`.
        std::string (*lookup)(const Environment&);
        // The result expected whenever a case gives no expected value of its own.
        std::string fallback;
    };
    // `name` labels the failure message, and `value` is what the variable is set to, where
    // `nullopt` unsets it.
    struct VariableCase {
        const char* name;
        std::optional<std::string> value;
        std::optional<std::string> expected;  // nothing: the folder's fallback
    };
    // Every case for every folder, each variable unset again afterwards.
    template <std::size_t F, std::size_t C>
    void expectFolders(const Folder (&folders)[F], const VariableCase (&cases)[C]) {
        // Cases run in order on the same fixture, each one overwriting the previous value. The
        // variable is unset after the last case so it cannot leak into the next folder's cases;
        // for example, `XDG_CONFIG_HOME=/srv/conf//` must not still be set during the
        // `StateFolder` checks.
        for (const Folder& folder : folders) {
            for (const VariableCase& c : cases) {
                set(folder.variable, c.value);
                // `value_or` substitutes each folder's own fallback, which lets one case table
                // serve both folders. For example, the "empty" case expects home + "/.config" for
                // the first folder and home + "/.local/state" for the second.
                EXPECT_EQ(folder.lookup(environment()), c.expected.value_or(folder.fallback))
                    << folder.variable << ": " << c.name;
            }
            set(folder.variable, std::nullopt);
        }
    }

    // Runs before each test, so every test starts with an existing, empty home folder.
    void SetUp() override { makeFolder(home); }
    // `create_directory` returns false when the folder already exists, so each path can be made
    // only once per test. Its parent must already exist. A failed `ASSERT` here ends only this
    // helper, not the calling test.
    void makeFolder(const std::string& path) {
        ASSERT_TRUE(std::filesystem::create_directory(path)) << path;
    }
};

#ifdef _WIN32
// Both folders fall back to the `AppData` subfolders of the profile.
TEST_F(UserFoldersLookup, AppDataAndStateAreTheRoamingAndLocalFoldersOfTheProfile) {
    const Folder folders[] = {
        {"APPDATA", AppDataFolder, home + "/AppData/Roaming"},
        {"LOCALAPPDATA", StateFolder, home + "/AppData/Local"},
    };
    const VariableCase cases[] = {
        {"unset", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt},
        {"relative is ignored", "Roaming", std::nullopt},
        {"backslashes become slashes", "D:\\Dane\\Roaming\\", "D:/Dane/Roaming"},
        {"network folder", "\\\\serwer\\profile", "//serwer/profile"},
        {"a drive's root keeps its slash", "E:\\", "E:/"},
    };
    expectFolders(folders, cases);

    // The profile is given here the way the system writes it, with backslashes and a trailing one.
    // `AppDataFolder` must still produce the slash-form path under home.
    std::string backslashed = home;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    set("USERPROFILE", backslashed + "\\");
    EXPECT_EQ(AppDataFolder(environment()), home + "/AppData/Roaming")
        << "profile as Windows writes it";
    set("USERPROFILE", std::nullopt);
    set("HOMEDRIVE", "F:");
    set("HOMEPATH", "\\Users\\Ola");
    // With `USERPROFILE` erased, the drive and path variables are joined: F: followed by the
    // backslashed path gives F:/…/AppData/Local.
    EXPECT_EQ(StateFolder(environment()), "F:/Users/Ola/AppData/Local") << "no USERPROFILE";
}

TEST_F(UserFoldersLookup, DocumentsOfTheProfileOrTheProfile) {
    // Checked before `Documents` exists, so the profile folder itself is expected.
    EXPECT_EQ(DocumentsFolder(environment()), home) << "no Documents folder";
    makeFolder(home + "/Documents");
    EXPECT_EQ(DocumentsFolder(environment()), home + "/Documents");
    // One call gathers all three folders from the same environment.
    const UserFolders all = FindUserFolders(environment());
    EXPECT_EQ(all.appData, home + "/AppData/Roaming");
    EXPECT_EQ(all.documents, home + "/Documents");
    EXPECT_EQ(all.state, home + "/AppData/Local");
}

// The real environment comes through in UTF-8, also beyond the ANSI code page.
TEST(UserFoldersProcessEnvironment, ValuesAreUtf8) {
    const std::string value = "C:/Users/\xC5\x81ucja \xD0\x96";  // Łucja Ж
    // Clears the variable for this test, so the first read shows that an absent variable comes
    // back as `nullptr`.
    ScopedEnv variable("GLOW_TEST_FOLDER", std::nullopt);
    EXPECT_EQ(ProcessEnvironment("GLOW_TEST_FOLDER"), nullptr);
    // Set through the wide-character call, so the value is stored as UTF-16. The read below must
    // return it as the UTF-8 bytes of `value`.
    ASSERT_EQ(_wputenv_s(L"GLOW_TEST_FOLDER", L"C:/Users/\u0141ucja \u0416"), 0);
    const char* read = ProcessEnvironment("GLOW_TEST_FOLDER");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read), value);
}
#else

TEST_F(UserFoldersLookup, AppDataAndStateFollowTheirXdgVariables) {
    const Folder folders[] = {
        {"XDG_CONFIG_HOME", AppDataFolder, home + "/.config"},
        {"XDG_STATE_HOME", StateFolder, home + "/.local/state"},
    };
    // Empty and relative values are treated like unset ones. Trailing separators are stripped, so
    // /srv/conf// becomes /srv/conf.
    const VariableCase cases[] = {
        {"unset", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt},
        {"relative is ignored", "conf", std::nullopt},
        {"absolute", "/srv/conf", "/srv/conf"},
        {"trailing separators dropped", "/srv/conf//", "/srv/conf"},
    };
    expectFolders(folders, cases);
    // Each folder follows its own variable only.
    set("XDG_STATE_HOME", "/srv/state");
    // Only `XDG_STATE_HOME` is set. `appData` must therefore stay at its fallback, showing that
    // neither folder reads the other's variable.
    const UserFolders found = FindUserFolders(environment());
    EXPECT_EQ(found.appData, home + "/.config");
    EXPECT_EQ(found.state, "/srv/state");
}

TEST_F(UserFoldersLookup, DocumentsFromUserDirsOrDefault) {
    // Because `XDG_CONFIG_HOME` points here, `user-dirs.dirs` is read from this folder rather than
    // from home/.config.
    const std::string config = root / "config";
    makeFolder(config);
    // An entry counts only if its folder exists, so the targets are made first. Nowhere is never
    // created.
    makeFolder(home + "/Dokumenty");
    makeFolder(home + "/Moje \"pliki\"");
    makeFolder(root / "elsewhere");
    set("XDG_CONFIG_HOME", config);

    struct Case {
        const char* name;
        std::optional<std::string> userDirs;  // nothing: no user-dirs.dirs at all
        std::string expected;
    };
    // $HOME expands to the home variable, a trailing slash is dropped and backslash-escaped quotes
    // are unescaped. An entry that is relative, missing on disk or only $HOME/ falls back to home,
    // because home has no `Documents` folder yet.
    const Case cases[] = {
        {"home-relative entry", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
         home + "/Dokumenty"},
        {"absolute entry", "XDG_DOCUMENTS_DIR=\"" + (root / "elsewhere") + "/\"\n",
         root / "elsewhere"},
        {"escaped quotes", "XDG_DOCUMENTS_DIR=\"$HOME/Moje \\\"pliki\\\"\"\n",
         home + "/Moje \"pliki\""},
        {"last assignment wins",
         "XDG_DOCUMENTS_DIR=\"$HOME/Nowhere\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n",
         home + "/Dokumenty"},
        {"folder missing: home", "XDG_DOCUMENTS_DIR=\"$HOME/Nowhere\"\n", home},
        {"commented out: default missing, home", "#XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n", home},
        {"relative path refused", "XDG_DOCUMENTS_DIR=\"Dokumenty\"\n", home},
        {"documents disabled ($HOME)", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home},
        {"no file, no ~/Documents", std::nullopt, home},
    };
    for (const Case& c : cases) {
        // Removed before every case so the previous case's file cannot be read again. Removing a
        // file that does not exist has no effect here.
        std::remove((config + "/user-dirs.dirs").c_str());
        if (c.userDirs) {
            WriteTestFile(config + "/user-dirs.dirs", *c.userDirs);
        }
        EXPECT_EQ(DocumentsFolder(environment()), c.expected) << c.name;
    }

    std::remove((config + "/user-dirs.dirs").c_str());
    // With no `user-dirs.dirs` present, ~/Documents is chosen only once it exists.
    makeFolder(home + "/Documents");
    EXPECT_EQ(DocumentsFolder(environment()), home + "/Documents");
}

TEST_F(UserFoldersLookup, UserDirsAreReadFromTheDefaultConfigFolder) {
    makeFolder(home + "/.config");
    makeFolder(home + "/Dokumenty");
    // No `XDG_CONFIG_HOME` is set here, so the file has to be found under home/.config.
    WriteTestFile(home + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    EXPECT_EQ(DocumentsFolder(environment()), home + "/Dokumenty");
}

#endif

}  // namespace
