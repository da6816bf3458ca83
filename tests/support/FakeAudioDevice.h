// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio device that writes down what it is asked to do ("open", "play <name>", "close",
// "destroyed") into a log the test keeps, and can be told to find no output, to lose its output
// once, or to hang in open() until the test lets it go.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/AudioThread.h"

class FakeAudioLog {
public:
    void add(std::string event) {
        {
            std::lock_guard lock(m_mutex);
            m_events.push_back(std::move(event));
        }
        m_changed.notify_all();
    }
    // A copy of the sound last played under `name`; null when none was.
    const PcmSound* lastPlayed(const std::string& name) {
        std::lock_guard lock(m_mutex);
        for (auto it = m_played.rbegin(); it != m_played.rend(); ++it) {
            if (it->name == name) {
                return &*it;
            }
        }
        return nullptr;
    }
    void played(const PcmSound& sound) {
        std::lock_guard lock(m_mutex);
        m_played.push_back(sound);
    }
    std::vector<std::string> events() {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    // Waits (at most 30 s, a guard against a hang) until `count` events have been logged.
    std::vector<std::string> waitFor(std::size_t count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(30),
                           [&] { return m_events.size() >= count; });
        return m_events;
    }

    // What the next device does.
    std::atomic<bool> hasOutput = true;  // open() succeeds (decided before "open" is logged)
    int playsBeforeLoss = -1;  // play() reports the output lost after this many plays; -1 never
    // open() waits until release() (an audio server that does not answer).
    void holdOpen() {
        std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release() {
        {
            std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }
    void waitWhileHeld() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_held; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    std::deque<PcmSound> m_played;  // a deque keeps earlier entries where they are
    bool m_held = false;
};

class FakeAudioDevice final : public AudioDevice {
public:
    explicit FakeAudioDevice(std::shared_ptr<FakeAudioLog> log) : m_log(std::move(log)) {}
    ~FakeAudioDevice() override { m_log->add("destroyed"); }

    bool open() override {
        const bool found = m_log->hasOutput;
        m_log->add("open");
        m_log->waitWhileHeld();
        return found;
    }
    bool play(const PcmSound& sound) override {
        if (m_log->playsBeforeLoss == 0) {
            m_log->playsBeforeLoss = -1;
            m_log->add("lost");
            return false;
        }
        if (m_log->playsBeforeLoss > 0) {
            --m_log->playsBeforeLoss;
        }
        m_log->played(sound);
        m_log->add("play " + sound.name);
        return true;
    }
    void close() override { m_log->add("close"); }

private:
    std::shared_ptr<FakeAudioLog> m_log;
};

inline std::shared_ptr<const PcmSound> TestSound(const std::string& name) {
    return std::make_shared<const PcmSound>(PcmSound{name, {1, 16, 22050}, std::string(4, '\0')});
}
