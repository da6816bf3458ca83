// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deterministic synthesis of the game's two sounds (16-bit mono samples).

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int SoundRate = 22050;

// "losowanie": a quick shuffle of marble clicks settling into a bright two-note chime
// (a new draw and a win).
std::vector<std::int16_t> MakeShuffleChime();

// "przegral": a soft, low falling two-note tone (a wrong guess and a loss).
std::vector<std::int16_t> MakeSoftLowTone();

}  // namespace assetgen
