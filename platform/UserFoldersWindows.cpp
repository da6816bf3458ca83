// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user folders on Windows: the roaming application data (%APPDATA%), the local one
// (%LOCALAPPDATA%) for the state, and the Documents folder of the user's profile (%USERPROFILE%),
// with '/' separators like every path of ours.
#include "platform/UserFolders.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/Files.h"
#include "platform/WideText.h"

namespace {

// "C:/..." or "C:\...", or a network path "//server/..." or "\\server\...".
bool IsAbsolute(std::string_view path) {
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    const bool drive = path.size() >= 3 &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                       path[1] == ':' && separator(path[2]);
    return drive || (path.size() >= 3 && separator(path[0]) && separator(path[1]));
}

// '\' becomes '/', and trailing separators go, except after a drive ("C:/").
std::string Normalised(const char* path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    while (result.size() > 1 && result.back() == '/' && !(result.size() == 3 && result[1] == ':')) {
        result.pop_back();
    }
    return result;
}

const char* AbsoluteVariable(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && IsAbsolute(value) ? value : nullptr;
}

std::string ProfileFolder(const Environment& environment) {
    if (const char* profile = AbsoluteVariable(environment, "USERPROFILE")) {
        return Normalised(profile);
    }
    const char* drive = environment("HOMEDRIVE");
    const char* path = environment("HOMEPATH");
    if (drive != nullptr && path != nullptr && IsAbsolute(std::string(drive) + path)) {
        return Normalised((std::string(drive) + path).c_str());
    }
    return "C:/";
}

}  // namespace

// Windows keeps the environment in UTF-16; the narrow getenv would give the values in the ANSI
// code page and lose letters outside it (a Polish user name on an English system).
const char* ProcessEnvironment(const char* name) {
    static std::mutex guard;
    static std::map<std::string, std::string> values;  // entries stay put: pointers stay valid
    const std::wstring wideName = WidePath(name);
    const wchar_t* value = wideName.empty() ? nullptr : _wgetenv(wideName.c_str());
    if (value == nullptr) {
        return nullptr;
    }
    const std::string utf8 = Utf8FromWide(value);
    const std::lock_guard lock(guard);
    std::string& kept = values[name];
    if (kept != utf8) {
        kept = utf8;
    }
    return kept.c_str();
}

std::string AppDataFolder(const Environment& environment) {
    if (const char* appData = AbsoluteVariable(environment, "APPDATA")) {
        return Normalised(appData);
    }
    return ProfileFolder(environment) + "/AppData/Roaming";
}

// What a program keeps about itself on this machine (not roaming with the user) lives in the
// local application data.
std::string StateFolder(const Environment& environment) {
    if (const char* local = AbsoluteVariable(environment, "LOCALAPPDATA")) {
        return Normalised(local);
    }
    return ProfileFolder(environment) + "/AppData/Local";
}

// The profile's Documents folder; a Documents folder moved elsewhere (a known-folder
// redirection) is not followed.
std::string DocumentsFolder(const Environment& environment) {
    const std::string profile = ProfileFolder(environment);
    const std::string documents = profile + (profile.back() == '/' ? "" : "/") + "Documents";
    return DirectoryExists(documents) ? documents : profile;
}

UserFolders FindUserFolders(const Environment& environment) {
    return {AppDataFolder(environment), DocumentsFolder(environment), StateFolder(environment)};
}
