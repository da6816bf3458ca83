// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/Encoders.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace assetgen {

namespace {

// libjpeg only keeps a pointer to the jpeg_error_mgr; putting it first lets OnJpegError cast that
// pointer back to the whole struct and reach the jump buffer.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which ends the process, with a jump back to EncodeJpeg's
// setjmp so a failure becomes an empty result.
[[noreturn]] void OnJpegError(j_common_ptr info) {
    auto* mgr = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(mgr->jump, 1);
}

// Writes value low byte first, as RIFF requires: 0x12345678 with 4 bytes gives 78 56 34 12.
void AppendLe(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

}  // namespace

QByteArray EncodeJpeg(const QImage& image) {
    // RGB888 gives three bytes a pixel on each scanline, matching input_components = 3 and
    // JCS_RGB, so scanlines go to libjpeg as they are.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    ErrorManager err{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Reached a second time only through longjmp from OnJpegError; the memory destination may
    // already have allocated the buffer, so it is freed here.
    if (setjmp(err.jump) != 0) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults resets the compression fields, so quality, DCT method, JFIF density and
    // sampling are set after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, JpegQuality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = FALSE;
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;  // dots per inch
    info.X_density = 96;
    info.Y_density = 96;
    // Full-resolution colour keeps thin coloured lines and small pegs crisp.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    // Feeds one scanline per call until libjpeg has counted all of them.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the buffer libjpeg allocated into the byte array, then frees it.
    QByteArray out(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return out;
}

// The RIFF size counts every byte after its own field: 36 header bytes plus the data. 1000 samples
// give 2000 data bytes, a RIFF size of 2036 and a 2044-byte file.
QByteArray EncodeWave(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    QByteArray out;
    out.append("RIFF");
    AppendLe(out, 36 + dataBytes, 4);
    out.append("WAVE");
    out.append("fmt ");
    AppendLe(out, 16, 4);
    AppendLe(out, 1, 2);         // PCM
    AppendLe(out, 1, 2);         // mono
    AppendLe(out, rate, 4);      // sample rate
    AppendLe(out, rate * 2, 4);  // byte rate
    AppendLe(out, 2, 2);         // block align
    AppendLe(out, 16, 2);        // bits per sample
    out.append("data");
    AppendLe(out, dataBytes, 4);
    for (const std::int16_t s : samples) {
        // The cast to uint16 keeps the two's-complement bits: -1 is written as FF FF.
        AppendLe(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

}  // namespace assetgen
