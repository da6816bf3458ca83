// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound player: names found without regard to case, the embedded WAVE files handed
// to the device as they are, unknown names silent.
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Sound.h"
#include "tests/support/FakeAudioDevice.h"

namespace {

using Events = std::vector<std::string>;

TEST(EmbeddedSoundPlayer, PlaysTheEmbeddedSoundsByNameInAnyCase) {
    auto log = std::make_shared<FakeAudioLog>();
    {
        EmbeddedSoundPlayer player(std::make_unique<FakeAudioDevice>(log));
        player.play("PRZEGRAL");
        EXPECT_EQ(log->waitFor(2), (Events{"open", "play przegral"}));
        player.play("Losowanie");
        log->waitFor(3);  // else the next sound would rightly replace it before it started
        player.play("nic takiego");  // no such sound: nothing happens, the last one plays on
        player.play("przegral");
        EXPECT_EQ(log->waitFor(4),
                  (Events{"open", "play przegral", "play losowanie", "play przegral"}));

        // The samples reach the device exactly as the file holds them (header of 44 bytes).
        for (const char* name : {"przegral", "losowanie"}) {
            QFile file(QStringLiteral(":/glow/") + QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            const QByteArray bytes = file.readAll();
            const PcmSound* sound = log->lastPlayed(name);
            ASSERT_NE(sound, nullptr) << name;
            EXPECT_EQ(sound->format.channels, 1) << name;
            EXPECT_EQ(sound->format.bitsPerSample, 16) << name;
            EXPECT_EQ(sound->format.sampleRate, 22050) << name;
            EXPECT_EQ(sound->samples, bytes.mid(44).toStdString()) << name;
        }
    }
}

TEST(EmbeddedSoundPlayer, AnUnknownNameDoesNotEvenOpenTheDevice) {
    auto log = std::make_shared<FakeAudioLog>();
    {
        EmbeddedSoundPlayer player(std::make_unique<FakeAudioDevice>(log));
        player.play("");
        player.play("kulki28");  // a picture, not a sound
        player.play("nic");
    }
    EXPECT_EQ(log->events(), Events{"destroyed"});
}

}  // namespace
