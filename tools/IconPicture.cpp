/*
 * Draws the program's icon as a pile of chips and packs images into an ICO file. RenderIcon paints
 * the pile at a larger scale and shrinks it to the wanted size. EncodeIco turns each image into an
 * uncompressed bitmap through IconBitmap, then writes the header, the directory and the bitmaps in
 * the same order. All numbers go out low byte first through the two WriteLe helpers.
 */
#include "tools/IconPicture.h"

#include "tools/ChipPainter.h"

#include <QDataStream>
#include <QPainter>
#include <stdexcept>

namespace tools {

namespace {

const QColor kRed(200, 24, 32), kWhite(240, 238, 230), kBlack(30, 30, 34);

// The pile is drawn on a 48-unit canvas; small sizes get fewer, larger chips.
void DrawPile(QPainter& painter, int size) {
    // The thickness follows the radius, so chips keep their proportions: radius 13 gives 4.68
    // canvas units, radius 11.5 gives 4.14.
    const auto chip = [](QColor body, QColor stripes, double radius) {
        return ChipLook{body, stripes, radius, 0.45, radius * 0.36};
    };
    if (size <= 16) {
        DrawChipStack(painter, QPointF(16, 30), 4, chip(kRed, kWhite, 13));
        DrawChipStack(painter, QPointF(32, 40), 3, chip(kBlack, kWhite, 13));
        DrawChipStack(painter, QPointF(22, 44), 2, chip(kWhite, kRed, 13));
        return;
    }
    // The two rear stacks come first and the front ones after them, because later stacks paint
    // over earlier ones.
    DrawChipStack(painter, QPointF(15, 28), 5, chip(kRed, kWhite, 11.5));
    DrawChipStack(painter, QPointF(34, 24), 4, chip(kBlack, kWhite, 11.5));
    DrawChipStack(painter, QPointF(33, 40), 3, chip(kRed, kWhite, 11.5));
    DrawChipStack(painter, QPointF(16, 42), 2, chip(kWhite, kRed, 11.5));
}

void WriteLe16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void WriteLe32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

// BITMAPINFOHEADER with the doubled height of an icon, the colours bottom-up in
// BGR rows padded to four bytes, then the 1-bit AND mask likewise.
QByteArray IconBitmap(const QImage& source) {
    // Straight alpha is needed here: the loops read the scan lines as QRgb, and premultiplied
    // colours would come out too dark at soft edges.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // Rounds up to whole groups of four bytes: 17 pixels need 51 bytes and get 52. The mask line
    // below does the same in bits, so 17 pixels take 4 bytes and 48 take 8.
    const int colourStride = (w * 3 + 3) / 4 * 4;
    const int maskStride = (w + 31) / 32 * 4;
    QByteArray out;
    WriteLe32(out, 40);
    WriteLe32(out, static_cast<quint32>(w));
    WriteLe32(out, static_cast<quint32>(2 * h));
    WriteLe16(out, 1);  // planes
    WriteLe16(out, 24); // bits per pixel
    WriteLe32(out, 0);  // BI_RGB
    // Colours and mask together, without the header: a 16 by 16 image has (48 + 4) * 16 = 832
    // bytes.
    WriteLe32(out, static_cast<quint32>((colourStride + maskStride) * h));
    for (int i = 0; i < 4; ++i) {
        WriteLe32(out, 0); // resolution and palette fields
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourStride, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The mask has one bit per pixel, so alpha is cut at 128. Transparent pixels must be
            // black, because the colour is combined by XOR with the background that the mask
            // keeps.
            const bool opaque = qAlpha(line[x]) >= 128;
            row[3 * x] = static_cast<char>(opaque ? qBlue(line[x]) : 0);
            row[3 * x + 1] = static_cast<char>(opaque ? qGreen(line[x]) : 0);
            row[3 * x + 2] = static_cast<char>(opaque ? qRed(line[x]) : 0);
        }
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) < 128) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. The threshold
                // must match the one in the colour loop.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

} // namespace

QImage RenderIcon(int size) {
    // Drawn eight times larger and scaled down, so even 16 pixels stay smooth;
    // the large sizes need less to be as smooth.
    const int oversample = size <= 128 ? 8 : 1024 / size;
    // Size 16 is painted at 128 pixels and size 256 at 1024. Sizes run from 1 to 1024, since
    // beyond that the integer division gives a factor of zero.
    QImage big(size * oversample, size * oversample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 48-unit canvas of DrawPile onto the whole enlarged image, whatever the size.
    painter.scale(size * oversample / 48.0, size * oversample / 48.0);
    DrawPile(painter, size);
    // The painter must let go of the image before it is read and scaled.
    painter.end();
    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QByteArray EncodeIco(const std::vector<QImage>& images) {
    QByteArray out;
    WriteLe16(out, 0);
    WriteLe16(out, 1); // icon
    WriteLe16(out, static_cast<int>(images.size()));
    std::vector<QByteArray> bitmaps;
    for (const QImage& image : images) {
        // Width and height are stored in one byte each in the directory, so a larger value would
        // be cut off.
        if (image.width() > 255 || image.height() > 255) {
            throw std::invalid_argument("icon images are at most 255 pixels");
        }
        bitmaps.push_back(IconBitmap(image));
    }
    // The bitmaps start after the 6-byte header and 16 bytes per entry. With two images the first
    // is at 38, and if it is 16 by 16 it takes 40 + 832 bytes, so the second is at 910.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.append(static_cast<char>(images[i].width()));
        out.append(static_cast<char>(images[i].height()));
        out.append('\0'); // no palette
        out.append('\0');
        WriteLe16(out, 1);
        WriteLe16(out, 24);
        WriteLe32(out, static_cast<quint32>(bitmaps[i].size()));
        WriteLe32(out, offset);
        offset += static_cast<quint32>(bitmaps[i].size());
    }
    // Must keep the order of the directory, as the offsets were added up in it.
    for (const QByteArray& bitmap : bitmaps) {
        out.append(bitmap);
    }
    return out;
}

} // namespace tools
