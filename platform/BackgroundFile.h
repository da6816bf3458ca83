// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One file kept up to date off the caller's thread: an atomic write with fsync takes
// milliseconds to tens of milliseconds on a real disk, too long for a click.

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

// Writes (WriteFileAtomically) and removes one file on a thread of its own, started with the
// first request. Only the newest request matters: one handed over while the thread is busy
// replaces any request not yet started, so the file always ends as the newest request says and
// is never left half written. When no thread can be had, requests are carried out at once on
// the caller's thread.
class BackgroundFile {
public:
    explicit BackgroundFile(std::string path);
    // Carries out the newest request, then ends the thread.
    ~BackgroundFile();
    BackgroundFile(const BackgroundFile&) = delete;
    BackgroundFile& operator=(const BackgroundFile&) = delete;

    const std::string& path() const { return m_path; }

    // The file is to hold `bytes`. Returns at once.
    void write(std::string bytes);
    // The file is to be gone. Returns at once.
    void remove();
    // Waits until the newest request has been carried out; true when it succeeded (a file to
    // remove that was not there counts as removed). True when nothing was ever requested.
    bool flush();

private:
    struct Shared;
    struct Request;
    void request(bool remove, std::string bytes);
    static bool carryOut(const std::string& path, const Request& request);
    static void run(std::shared_ptr<Shared> shared);

    std::string m_path;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};
