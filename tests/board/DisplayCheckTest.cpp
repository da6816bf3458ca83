// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The look for a display before Qt starts: which platform needs what, and what is named when it
// cannot be reached. A reachable X server is the real-window tests' business.
#include "board/DisplayCheck.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// A Wayland compositor's socket, listening, that nobody serves.
class ListeningSocket {
public:
    // Makes a Unix stream socket, binds it at `path` and listens with a backlog of 1, but never
    // accepts, so the path exists as a listening socket with nobody serving it. strncpy copies at
    // most sizeof(sun_path) - 1 bytes into the zeroed address, so the path stays terminated, and a
    // longer path would be cut short.
    explicit ListeningSocket(const std::string& path) {
        m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        // Failures are reported with EXPECT rather than ASSERT because a constructor cannot return
        // early. A bind failure would surface later as the answering cases failing.
        EXPECT_EQ(bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(listen(m_fd, 1), 0);
    }
    ~ListeningSocket() { close(m_fd); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

private:
    // -1 until the constructor stores the descriptor that socket() returns.
    int m_fd = -1;
};

TEST(DisplayCheck, NamesTheVariableOfADisplayThatCannotBeReached) {
    TempFolder runtime;
    // The socket is named "wayland-5" in the runtime folder. The answering cases point at it,
    // either through XDG_RUNTIME_DIR or by its full path.
    ListeningSocket compositor(runtime / "wayland-5");
    // No X server listens on this number, on this machine or any test machine.
    const std::string noServer = ":65123";
    struct Case {
        const char* name;
        std::string platform;  // -platform
        std::string display;   // -display
        std::map<std::string, std::string> environment;
        const char* expected;  // nullptr: usable
    };
    // What the rows fix. An unset, empty or unanswering DISPLAY names DISPLAY, and -display
    // overrides the variable. -platform overrides QT_QPA_PLATFORM, and anything after a colon in
    // it is ignored. offscreen, minimal and vnc need nothing. Wayland is found from
    // XDG_RUNTIME_DIR plus WAYLAND_DISPLAY, or from a full path in WAYLAND_DISPLAY. A ';' list is
    // tried in order, and when none of its entries works the first one is named.
    const Case cases[] = {
        {"no DISPLAY", "", "", {}, "DISPLAY"},
        {"an empty DISPLAY", "", "", {{"DISPLAY", ""}}, "DISPLAY"},
        {"an X server that does not answer", "", "", {{"DISPLAY", noServer}}, "DISPLAY"},
        {"xcb asked for", "", "", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", noServer}}, "DISPLAY"},
        {"-display wins over DISPLAY", "", noServer, {{"DISPLAY", ":0"}}, "DISPLAY"},
        {"offscreen needs nothing", "", "", {{"QT_QPA_PLATFORM", "offscreen"}}, nullptr},
        {"-platform wins over the variable", "minimal", "", {{"QT_QPA_PLATFORM", "xcb"}}, nullptr},
        {"vnc with options", "vnc:size=800x600", "", {}, nullptr},
        {"a compositor that answers",
         "wayland",
         "",
         {{"XDG_RUNTIME_DIR", runtime.path()}, {"WAYLAND_DISPLAY", "wayland-5"}},
         nullptr},
        {"a compositor by its full path",
         "wayland-egl",
         "",
         {{"WAYLAND_DISPLAY", runtime / "wayland-5"}},
         nullptr},
        {"no compositor",
         "wayland",
         "",
         {{"XDG_RUNTIME_DIR", runtime.path()}, {"WAYLAND_DISPLAY", "wayland-9"}},
         "WAYLAND_DISPLAY"},
        {"no runtime folder", "wayland", "", {{"WAYLAND_DISPLAY", "wayland-5"}}, "WAYLAND_DISPLAY"},
        {"a list: the first entry that works",
         "",
         "",
         {{"QT_QPA_PLATFORM", "wayland;offscreen"}, {"XDG_RUNTIME_DIR", runtime.path()}},
         nullptr},
        {"a list where none works names the first",
         "",
         "",
         {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"XDG_RUNTIME_DIR", runtime.path()}},
         "WAYLAND_DISPLAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Looks each name up in the row's map. The returned pointer points into that map, which
        // lives as long as the check.
        const DisplayCheck check(c.platform, c.display, [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found != c.environment.end() ? found->second.c_str() : nullptr;
        });
        const std::optional<std::string>& result = check.problem();
        if (c.expected == nullptr) {
            // The streamed message is evaluated only when the expectation fails, that is when a
            // value exists, so *result is never read from an empty optional.
            EXPECT_FALSE(result.has_value()) << *result;
        } else {
            // value_or("usable") turns "no problem" into readable text, so a failure shows
            // "usable" instead of an empty optional.
            EXPECT_EQ(result.value_or("usable"), c.expected);
        }
    }
}

}  // namespace
