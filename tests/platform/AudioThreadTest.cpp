// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/FakeAudioDevice.h"

namespace {

using Events = std::vector<std::string>;

TEST(AudioThread, OpensTheDeviceWithTheFirstSoundAndClosesItAtTheEnd) {
    auto log = std::make_shared<FakeAudioLog>();
    AudioThread(std::make_unique<FakeAudioDevice>(log));  // made and ended at once
    EXPECT_EQ(log->events(), Events{"destroyed"}) << "a program that plays nothing opens nothing";

    log = std::make_shared<FakeAudioLog>();
    {
        AudioThread thread(std::make_unique<FakeAudioDevice>(log));
        EXPECT_TRUE(log->events().empty());
        thread.play(TestSound("a"));
        EXPECT_EQ(log->waitFor(2), (Events{"open", "play a"}));
        thread.play(TestSound("b"));
        EXPECT_EQ(log->waitFor(3), (Events{"open", "play a", "play b"}));
    }
    EXPECT_EQ(log->events(), (Events{"open", "play a", "play b", "close", "destroyed"}));
}

TEST(AudioThread, TheNewestSoundReplacesOneNotYetStarted) {
    auto log = std::make_shared<FakeAudioLog>();
    log->holdOpen();
    {
        AudioThread thread(std::make_unique<FakeAudioDevice>(log));
        thread.play(TestSound("a"));
        log->waitFor(1);  // the thread is opening the device
        thread.play(TestSound("b"));
        thread.play(TestSound("c"));
        log->release();
        EXPECT_EQ(log->waitFor(3), (Events{"open", "play a", "play c"}));
    }
    EXPECT_EQ(log->events(), (Events{"open", "play a", "play c", "close", "destroyed"}));
}

TEST(AudioThread, WithoutAnOutputSoundsAreDroppedAndNothingIsClosed) {
    auto log = std::make_shared<FakeAudioLog>();
    log->hasOutput = false;
    {
        AudioThread thread(std::make_unique<FakeAudioDevice>(log));
        thread.play(TestSound("a"));
        log->waitFor(1);
        thread.play(TestSound("b"));
        thread.play(nullptr);
    }
    EXPECT_EQ(log->events(), (Events{"open", "destroyed"}));
}

// A sound server that was down at the first sound may be back later: once the retry interval
// has passed, the next sound tries the output again; sooner, sounds are dropped untried.
TEST(AudioThread, AnOutputNotFoundIsTriedAgainAfterAWhile) {
    struct Case {
        const char* name;
        std::chrono::milliseconds retryAfter;
        Events afterTheSecondSound;
    };
    const Case cases[] = {
        {"interval passed", std::chrono::milliseconds(0), {"open", "open", "play b"}},
        {"too soon", std::chrono::hours(1), {"open"}},
    };
    for (const Case& c : cases) {
        auto log = std::make_shared<FakeAudioLog>();
        log->hasOutput = false;
        {
            AudioThread thread(std::make_unique<FakeAudioDevice>(log), c.retryAfter);
            thread.play(TestSound("a"));
            log->waitFor(1);  // the first open has found no output
            log->hasOutput = true;
            thread.play(TestSound("b"));
            if (c.afterTheSecondSound.size() > 1) {
                EXPECT_EQ(log->waitFor(c.afterTheSecondSound.size()), c.afterTheSecondSound)
                    << c.name;
            } else {
                // Nothing to wait for: give the thread time to (wrongly) open the output.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                EXPECT_EQ(log->events(), c.afterTheSecondSound) << c.name;
            }
        }
    }
}

TEST(AudioThread, ALostOutputIsOpenedAgainForTheSound) {
    auto log = std::make_shared<FakeAudioLog>();
    log->playsBeforeLoss = 1;
    {
        AudioThread thread(std::make_unique<FakeAudioDevice>(log));
        thread.play(TestSound("a"));
        log->waitFor(2);
        thread.play(TestSound("b"));
        EXPECT_EQ(log->waitFor(6), (Events{"open", "play a", "lost", "close", "open", "play b"}));
    }
}

TEST(AudioThread, AHungAudioServerHoldsUpNeitherPlayNorTheEnd) {
    auto log = std::make_shared<FakeAudioLog>();
    log->holdOpen();
    auto thread = std::make_unique<AudioThread>(std::make_unique<FakeAudioDevice>(log));
    thread->play(TestSound("a"));
    log->waitFor(1);
    thread->play(TestSound("b"));  // must not wait for the device
    auto ending = std::async(std::launch::async, [&] { thread.reset(); });
    const bool ended = ending.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    log->release();  // lets the thread left behind finish either way
    ending.wait();
    EXPECT_TRUE(ended) << "the destructor waited for a device that never opened";
    // The thread left behind still tidies up once the server answers.
    EXPECT_EQ(log->waitFor(4), (Events{"open", "play a", "close", "destroyed"}));
}

}  // namespace
