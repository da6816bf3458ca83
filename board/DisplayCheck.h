// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the window system Qt is about to use can be reached. Without one, Qt prints its plugin
// text and aborts with a core dump; asked first, the program can say so in one line and end.
// Plain C++ (and libxcb): it runs before any Qt object exists.

#include <optional>
#include <string>

#include "platform/UserFolders.h"

struct xcb_connection_t;

class DisplayCheck {
public:
    // `platform` is the command line's -platform value (empty when not given), `display` its
    // -display value. The X server is reached with its authorisation; a Wayland compositor's
    // socket is connected to.
    DisplayCheck(const std::string& platform, const std::string& display,
                 const Environment& environment);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The environment variable the player has to set right ("DISPLAY", "WAYLAND_DISPLAY") when
    // the window system cannot be reached; nothing when it can, or when Qt is asked for a
    // platform that needs no display server (offscreen, minimal, vnc, ...).
    const std::optional<std::string>& problem() const { return m_problem; }

    // Lets go of the X server. Until then the check's connection stays open: an X server whose
    // last client leaves starts over (Xvfb does), and refuses a client that connects meanwhile,
    // which would be Qt's. Call once Qt has connected; the destructor does it otherwise.
    void release();

private:
    std::optional<std::string> m_problem;
    xcb_connection_t* m_connection = nullptr;
};
