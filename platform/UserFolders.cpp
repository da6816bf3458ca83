// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace {

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string HomeFolder(const Environment& environment) {
    const char* home = environment("HOME");
    if (home != nullptr && home[0] == '/') {
        return WithoutTrailingSeparators(home);
    }
    // HOME unset (a service start): the account's home from the password database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return WithoutTrailingSeparators(found->pw_dir);
    }
    return "/";
}

// The value of XDG_DOCUMENTS_DIR in user-dirs.dirs: a shell assignment of a double-quoted
// text that is either "$HOME/..." or an absolute path. Nothing when the line is missing or in
// another form (the same lines the xdg-user-dirs tools accept).
std::string DocumentsFromUserDirs(const std::string& configFolder, const std::string& home) {
    std::ifstream file(configFolder + "/user-dirs.dirs");
    constexpr std::string_view Key = "XDG_DOCUMENTS_DIR=\"";
    std::string line;
    std::string found;
    while (std::getline(file, line)) {
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, Key.size(), Key) != 0) {
            continue;
        }
        std::string value;
        bool closed = false;
        for (std::size_t i = start + Key.size(); i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        if (!closed) {
            continue;
        }
        constexpr std::string_view HomePrefix = "$HOME";
        if (value.compare(0, HomePrefix.size(), HomePrefix) == 0 &&
            (value.size() == HomePrefix.size() || value[HomePrefix.size()] == '/')) {
            found = home + value.substr(HomePrefix.size());
        } else if (!value.empty() && value[0] == '/') {
            found = value;
        }
        // The last assignment wins, as when the shell reads the file.
    }
    return found.empty() ? found : WithoutTrailingSeparators(found);
}

}  // namespace

const char* ProcessEnvironment(const char* name) {
    return std::getenv(name);
}

std::string AppDataFolder(const Environment& environment) {
    // A relative XDG_CONFIG_HOME is invalid and ignored, like an unset one.
    const char* config = environment("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return WithoutTrailingSeparators(config);
    }
    return HomeFolder(environment) + "/.config";
}

std::string StateFolder(const Environment& environment) {
    const char* state = environment("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return WithoutTrailingSeparators(state);
    }
    return HomeFolder(environment) + "/.local/state";
}

std::string DocumentsFolder(const Environment& environment) {
    const std::string home = HomeFolder(environment);
    std::string documents = DocumentsFromUserDirs(AppDataFolder(environment), home);
    if (documents.empty()) {
        documents = home + "/Documents";
    }
    return DirectoryExists(documents) ? documents : home;
}

UserFolders FindUserFolders(const Environment& environment) {
    return {AppDataFolder(environment), DocumentsFolder(environment), StateFolder(environment)};
}
