#include "platform/files/JpegImage.h"

#include "platform/Logging.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform {

namespace {

// libjpeg's default error handler calls exit(); ours jumps back to the decoder
// so that a corrupt file only yields a null image. Messages are not printed:
// the first warning or the error is kept, to say why a picture was refused.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char reason[JMSG_LENGTH_MAX];
};

void KeepMessage(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->reason);
}

[[noreturn]] void JumpOnError(j_common_ptr info) {
    KeepMessage(info);
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->jump, 1);
}

// Frees the decompressor on every way out, including the jump from an error.
struct Decompressor {
    jpeg_decompress_struct info{};
    ErrorManager errors{};

    Decompressor() {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = JumpOnError;
        errors.base.output_message = KeepMessage;
        jpeg_create_decompress(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

// Reads every scanline into `image`; kept free of C++ objects with destructors
// so that a longjmp out of libjpeg skips nothing that needs cleaning up.
bool ReadInto(Decompressor& d, const QByteArray& bytes, QImage& image) {
    if (setjmp(d.errors.jump) != 0) {
        return false;
    }
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) {
        return false;
    }
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 3) {
        return false;
    }
    image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull()) {
        return false;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    // Damaged data (a cut-off file, a broken segment) only raises warnings and
    // leaves grey rows; such a picture is refused as well.
    return d.errors.base.num_warnings == 0;
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        qCWarning(FilesLog) << "a JPEG picture was refused: it has no bytes";
        return {};
    }
    Decompressor decompressor;
    QImage image;
    if (!ReadInto(decompressor, bytes, image)) {
        qCWarning(FilesLog) << "a JPEG picture was refused:" << decompressor.errors.reason;
        return {};
    }
    return image;
}

} // namespace platform
