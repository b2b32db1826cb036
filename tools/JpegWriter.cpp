/*
 * Turns a picture into JPEG bytes in memory: the pixels become packed RGB, libjpeg takes its
 * defaults and a few changes, the rows go in one at a time, and the finished buffer is copied into
 * the returned QByteArray.
 */
#include "tools/JpegWriter.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <memory>

namespace tools {

QByteArray EncodeBaselineJpeg(const QImage& picture, int quality, ColourDetail colour) {
    QImage rgb = picture.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors); // a failure here is a bug in this tool: libjpeg exits
    jpeg_create_compress(&info);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = FALSE; // standard tables keep it a plain baseline file
    if (colour == ColourDetail::Full) {
        // Sampling the brightness 1x1, like both colour components, leaves the colour unreduced;
        // the default 2x2 halves it.
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rgb.scanLine(static_cast<int>(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // libjpeg allocated this buffer with malloc, so it goes back through free, even if the copy
    // throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, &std::free);
    return QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
}

} // namespace tools
