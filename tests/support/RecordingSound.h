// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound player that plays nothing and remembers what it was asked to play.

#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/Sound.h"

class RecordingSound : public SoundPlayer {
public:
    std::vector<std::string> played;
    void play(std::string_view name) override { played.emplace_back(name); }
};
