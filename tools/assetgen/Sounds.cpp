// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/Sounds.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double PeakDbfs = -4.0;  // headroom below full scale
constexpr double FadeIn = 0.004;   // seconds
constexpr double FadeOut = 0.045;  // seconds

using Signal = std::vector<double>;

double Seconds(std::size_t i) {
    return static_cast<double>(i) / SoundRate;
}

// Adds a decaying tone with the given partials (frequency ratio, amplitude) starting at t0.
void AddTone(Signal& s, double t0, double freq, double amplitude, double attack, double decay,
             std::initializer_list<std::pair<double, double>> partials) {
    const auto first = static_cast<std::size_t>(t0 * SoundRate);
    for (std::size_t i = first; i < s.size(); ++i) {
        const double t = Seconds(i) - t0;
        const double env = (1.0 - std::exp(-t / attack)) * std::exp(-t / decay);
        if (t > 8 * decay) {
            break;
        }
        double v = 0.0;
        for (const auto& [ratio, amp] : partials) {
            if (freq * ratio > 0.45 * SoundRate) {
                continue;  // would fold back below the Nyquist frequency as a false tone
            }
            // Higher partials die away faster, as in a struck bar.
            v += amp * std::exp(-t * (ratio - 1.0) / (2.0 * decay)) *
                 std::sin(2.0 * M_PI * freq * ratio * t);
        }
        s[i] += amplitude * env * v;
    }
}

// Normalises to the peak level and applies the raised-cosine fades at both ends.
std::vector<std::int16_t> Finish(Signal s) {
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double tIn = Seconds(i);
        const double tOut = Seconds(n - 1 - i);
        double g = 1.0;
        if (tIn < FadeIn) {
            g *= 0.5 - 0.5 * std::cos(M_PI * tIn / FadeIn);
        }
        if (tOut < FadeOut) {
            g *= 0.5 - 0.5 * std::cos(M_PI * tOut / FadeOut);
        }
        s[i] *= g;
    }
    double peak = 0.0;
    for (const double v : s) {
        peak = std::max(peak, std::abs(v));
    }
    const double target = 32767.0 * std::pow(10.0, PeakDbfs / 20.0);
    const double gain = peak > 0.0 ? target / peak : 0.0;
    std::vector<std::int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(s[i] * gain));
    }
    return out;
}

}  // namespace

std::vector<std::int16_t> MakeShuffleChime() {
    Signal s(static_cast<std::size_t>(0.82 * SoundRate), 0.0);
    // Marbles rolling into place: clicks coming closer together, each a short inharmonic ping.
    const double clicks[][2] = {{0.000, 2350.0}, {0.058, 2890.0}, {0.108, 2520.0},
                                {0.151, 3180.0}, {0.188, 2700.0}, {0.219, 3420.0}};
    double level = 0.45;
    for (const auto& click : clicks) {
        AddTone(s, click[0], click[1], level, 0.0008, 0.011, {{1.0, 1.0}, {2.76, 0.5}, {5.4, 0.2}});
        level += 0.05;
    }
    // The chime: G6 then C7, bell-like.
    AddTone(s, 0.255, 1567.98, 0.85, 0.002, 0.16, {{1.0, 1.0}, {2.0, 0.28}, {3.0, 0.1}});
    AddTone(s, 0.335, 2093.00, 1.0, 0.002, 0.19, {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.08}});
    return Finish(std::move(s));
}

std::vector<std::int16_t> MakeSoftLowTone() {
    Signal s(static_cast<std::size_t>(0.62 * SoundRate), 0.0);
    // A3 falling to F3, round and quiet: a soft attack and few overtones.
    AddTone(s, 0.000, 220.00, 0.9, 0.018, 0.16, {{1.0, 1.0}, {2.0, 0.30}, {3.0, 0.10}});
    AddTone(s, 0.170, 174.61, 1.0, 0.025, 0.20, {{1.0, 1.0}, {2.0, 0.32}, {3.0, 0.12}});
    return Finish(std::move(s));
}

}  // namespace assetgen
