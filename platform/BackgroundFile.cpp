// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundFile.h"

#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/Files.h"

struct BackgroundFile::Request {
    bool remove = false;
    std::string bytes;
};

struct BackgroundFile::Shared {
    explicit Shared(std::string p) : path(std::move(p)) {}

    const std::string path;
    std::mutex mutex;
    std::condition_variable wake;  // a request or the stop request arrived
    std::condition_variable idle;  // a request was carried out
    std::optional<Request> next;
    std::uint64_t requested = 0;  // requests handed over so far
    std::uint64_t finished = 0;   // the newest request carried out (older ones were dropped)
    bool lastResult = true;
    bool stopping = false;
};

BackgroundFile::BackgroundFile(std::string path)
    : m_path(std::move(path)), m_shared(std::make_shared<Shared>(m_path)) {}

BackgroundFile::~BackgroundFile() {
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    m_shared->wake.notify_one();
    if (m_thread.joinable()) {
        // The thread finishes a pending request before it ends: the file must not be left as
        // an older request said.
        m_thread.join();
    }
}

void BackgroundFile::write(std::string bytes) {
    request(false, std::move(bytes));
}

void BackgroundFile::remove() {
    request(true, {});
}

void BackgroundFile::request(bool remove, std::string bytes) {
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread(run, m_shared);
        } catch (const std::system_error&) {
            // No thread to be had: the caller waits for the disk instead.
            const bool ok = carryOut(m_path, Request{remove, std::move(bytes)});
            std::lock_guard lock(m_shared->mutex);
            m_shared->finished = ++m_shared->requested;
            m_shared->lastResult = ok;
            return;
        }
    }
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->next = Request{remove, std::move(bytes)};
        ++m_shared->requested;
    }
    m_shared->wake.notify_one();
}

bool BackgroundFile::flush() {
    std::unique_lock lock(m_shared->mutex);
    m_shared->idle.wait(lock, [this] { return m_shared->finished == m_shared->requested; });
    return m_shared->lastResult;
}

bool BackgroundFile::carryOut(const std::string& path, const Request& request) {
    if (request.remove) {
        return unlink(path.c_str()) == 0 || errno == ENOENT;
    }
    return WriteFileAtomically(path, request.bytes);
}

void BackgroundFile::run(std::shared_ptr<Shared> shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->stopping || shared->next; });
        if (!shared->next) {
            break;  // stopping with nothing left to do
        }
        const Request request = std::move(*shared->next);
        shared->next.reset();
        const std::uint64_t number = shared->requested;
        lock.unlock();
        const bool ok = carryOut(shared->path, request);
        lock.lock();
        shared->lastResult = ok;
        shared->finished = number;
        shared->idle.notify_all();
    }
}
