// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#include <string_view>

namespace {

// The connection when the server answers, kept open; nullptr when it does not.
xcb_connection_t* ConnectToXServer(const std::string& display) {
    // xcb_connect always returns a connection object; a failure shows only through
    // xcb_connection_has_error.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);  // also frees a connection that failed
        return nullptr;
    }
    return connection;
}

bool WaylandAnswers(const Environment& environment) {
    const char* name = environment("WAYLAND_DISPLAY");
    // Without WAYLAND_DISPLAY the default socket name is used; a relative name is joined to
    // XDG_RUNTIME_DIR, e.g. "/tmp/r" gives "/tmp/r/wayland-0".
    std::string path = name != nullptr && *name != '\0' ? name : "wayland-0";
    if (path.front() != '/') {
        const char* runtime = environment("XDG_RUNTIME_DIR");
        if (runtime == nullptr || *runtime == '\0') {
            return false;
        }
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    // The path and its terminating null must fit in sun_path; the memcpy below copies both.
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // A successful connect on the socket means a compositor is listening; the socket is closed
    // straight away either way.
    const bool answered =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return answered;
}

// What one entry of Qt's platform list ("xcb", "wayland:option", ...) needs, by name.
enum class Needs { XServer, Wayland, Nothing };
Needs NeedsOf(std::string_view entry) {
    // Options after the colon do not matter: "wayland:option" is judged as "wayland", and
    // "wayland-egl" also counts as Wayland.
    entry = entry.substr(0, entry.find(':'));
    if (entry.empty() || entry == "xcb") {
        return Needs::XServer;  // Qt's default on this system
    }
    if (entry.starts_with("wayland")) {
        return Needs::Wayland;
    }
    return Needs::Nothing;
}

}  // namespace

DisplayCheck::DisplayCheck(const std::string& platform, const std::string& display,
                           const Environment& environment) {
    std::string platforms = platform;
    // An explicit -platform wins over QT_QPA_PLATFORM; with neither, the single empty entry below
    // means xcb.
    if (platforms.empty()) {
        const char* fromEnvironment = environment("QT_QPA_PLATFORM");
        platforms = fromEnvironment != nullptr ? fromEnvironment : "";
    }
    // Qt tries the entries of a list in turn: one that can be reached is enough. The variable
    // named is the first entry's.
    std::string_view rest = platforms;
    // A do-while, so an empty list is still checked once, as xcb.
    do {
        const std::size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        switch (NeedsOf(entry)) {
            case Needs::Nothing:
                // A platform that needs no display server cannot fail here.
                m_problem.reset();
                return;
            case Needs::XServer: {
                const char* variable = environment("DISPLAY");
                const std::string name =
                    !display.empty() ? display : (variable != nullptr ? variable : "");
                if (!name.empty()) {
                    // No name means no connection attempt; the failure then reports DISPLAY.
                    m_connection = ConnectToXServer(name);
                }
                if (m_connection != nullptr) {
                    m_problem.reset();
                    return;
                }
                // value_or keeps the variable of the first entry that failed: for "wayland;xcb"
                // with neither reachable, the problem stays WAYLAND_DISPLAY.
                m_problem = m_problem.value_or("DISPLAY");
                break;
            }
            case Needs::Wayland:
                if (WaylandAnswers(environment)) {
                    m_problem.reset();
                    return;
                }
                m_problem = m_problem.value_or("WAYLAND_DISPLAY");
                break;
        }
    } while (!rest.empty());
}

DisplayCheck::~DisplayCheck() {
    release();
}

void DisplayCheck::release() {
    // Nulling the pointer makes a second release, including the destructor's, do nothing.
    if (m_connection != nullptr) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }
}
