// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a stretch of a test as a user without root's override of file permissions, so that a
// file the user may not write is really refused. Run as root, the effective user and group
// become "nobody" (65534) until the scope ends; run as anyone else, nothing changes, as that
// user has no override anyway.

#include <grp.h>
#include <unistd.h>

#include <string>

class ScopedUnprivilegedUser {
public:
    static constexpr uid_t Nobody = 65534;

    ScopedUnprivilegedUser() {
        if (geteuid() != 0) {
            m_active = true;
            return;
        }
        // The group first: once the user is dropped it may no longer be changed.
        if (setegid(Nobody) != 0) {
            m_reason = "cannot switch the effective group to nobody";
            return;
        }
        if (seteuid(Nobody) != 0) {
            m_reason = "cannot switch the effective user to nobody";
            (void)!setegid(0);
            return;
        }
        m_dropped = true;
        m_active = true;
    }
    ~ScopedUnprivilegedUser() {
        if (m_dropped) {
            (void)!seteuid(0);
            (void)!setegid(0);
        }
    }
    ScopedUnprivilegedUser(const ScopedUnprivilegedUser&) = delete;
    ScopedUnprivilegedUser& operator=(const ScopedUnprivilegedUser&) = delete;

    // False when root's privileges could not be given up; then `reason` says why.
    bool active() const { return m_active; }
    const std::string& reason() const { return m_reason; }

private:
    bool m_active = false;
    bool m_dropped = false;
    std::string m_reason;
};
