// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Jpeg.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, whose default ends the process; ours
// jumps back to the decoding step that was running, which then reports failure.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}
void IgnoreMessage(j_common_ptr, int) {}
void IgnoreOutput(j_common_ptr) {}

// The steps that may jump keep no objects with destructors in their frames, so a jump skips
// nothing that needed cleaning up.
bool ReadHeader(jpeg_decompress_struct& info, ErrorManager& errors) {
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    jpeg_read_header(&info, TRUE);
    if (info.image_width > static_cast<JDIMENSION>(MaxJpegSide) ||
        info.image_height > static_cast<JDIMENSION>(MaxJpegSide)) {
        return false;
    }
    info.out_color_space = JCS_EXT_BGRX;  // the byte order of QImage::Format_RGB32
    info.scale_num = 1;
    info.scale_denom = 1;
    jpeg_start_decompress(&info);
    return true;
}

bool ReadScanlines(jpeg_decompress_struct& info, ErrorManager& errors, uchar* bits,
                   qsizetype bytesPerLine) {
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = bits + static_cast<qsizetype>(info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(QByteArrayView data) {
    if (data.isEmpty()) {
        return {};
    }
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = jumpOnError;
    errors.pub.emit_message = IgnoreMessage;
    errors.pub.output_message = IgnoreOutput;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));

    QImage picture;
    if (ReadHeader(info, errors)) {
        picture = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                         QImage::Format_RGB32);
        if (picture.isNull() ||
            !ReadScanlines(info, errors, picture.bits(), picture.bytesPerLine())) {
            picture = QImage();
        }
    }
    jpeg_destroy_decompress(&info);
    return picture;
}
