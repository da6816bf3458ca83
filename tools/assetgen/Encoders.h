// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Byte-exact writers for the embedded files: baseline JFIF JPEG (libjpeg-turbo, fixed settings)
// and 16-bit mono PCM WAVE.

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int JpegQuality = 92;

// Baseline (not progressive) JFIF, quality 92, 4:4:4 sampling, standard Huffman tables, slow
// integer DCT: the same image always gives the same bytes. Empty on failure.
QByteArray EncodeJpeg(const QImage& image);

// RIFF/WAVE with one fmt chunk (PCM, mono, 16 bit) and one data chunk.
QByteArray EncodeWave(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace assetgen
