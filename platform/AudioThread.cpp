// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

// Owned jointly by the object and its thread, so a thread left behind by the destructor still
// has its device and its lock.
struct AudioThread::Shared {
    explicit Shared(std::unique_ptr<AudioDevice> d) : device(std::move(d)) {}

    std::unique_ptr<AudioDevice> device;  // touched by the thread only
    std::mutex mutex;
    std::condition_variable wake;      // a sound or the stop request arrived
    std::condition_variable finished;  // the thread has closed the device and is ending
    std::shared_ptr<const PcmSound> next;
    bool stopping = false;
    bool done = false;
};

AudioThread::AudioThread(std::unique_ptr<AudioDevice> device, std::chrono::milliseconds retryAfter)
    : m_shared(std::make_shared<Shared>(std::move(device))), m_retryAfter(retryAfter) {}

AudioThread::~AudioThread() {
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    m_shared->wake.notify_one();
    if (!m_thread.joinable()) {
        return;
    }
    std::unique_lock lock(m_shared->mutex);
    const bool ended = m_shared->finished.wait_for(lock, std::chrono::seconds(1),
                                                   [this] { return m_shared->done; });
    lock.unlock();
    if (ended) {
        m_thread.join();
    } else {
        m_thread.detach();
    }
}

void AudioThread::play(std::shared_ptr<const PcmSound> sound) {
    if (!sound) {
        return;
    }
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->next = std::move(sound);
    }
    m_shared->wake.notify_one();
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread(run, m_shared, m_retryAfter);
        } catch (const std::system_error&) {
            // No thread to be had: the game goes on without sound, as without a device.
        }
    }
}

void AudioThread::run(std::shared_ptr<Shared> shared, std::chrono::milliseconds retryAfter) {
    using Clock = std::chrono::steady_clock;
    AudioDevice& device = *shared->device;
    bool opened = false;
    std::optional<Clock::time_point> failedAt;  // the last open that found no output
    const auto open = [&] {
        opened = device.open();
        failedAt = opened ? std::nullopt : std::optional(Clock::now());
    };
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->stopping || shared->next; });
        if (shared->stopping) {
            break;
        }
        const std::shared_ptr<const PcmSound> sound = std::move(shared->next);
        shared->next.reset();
        lock.unlock();
        // Trying again for every sound would only repeat the wait (and the audio libraries'
        // complaints) each time; once in a while finds a sound server that has come back.
        if (!opened && (!failedAt || Clock::now() - *failedAt >= retryAfter)) {
            open();
        }
        if (opened && !device.play(*sound)) {
            // The output went away (a sound server restarted, a headset unplugged): the
            // default output may be another one now.
            device.close();
            open();
            if (opened) {
                device.play(*sound);
            }
        }
        lock.lock();
    }
    lock.unlock();
    if (opened) {
        device.close();
    }
    lock.lock();
    shared->done = true;
    shared->finished.notify_all();
}
