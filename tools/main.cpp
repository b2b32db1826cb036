// Draws the game's pictures and writes them into the given folder (assets/).
// Everything is drawn here; running it twice gives the same bytes.

#include "game/TableLayout.h"
#include "tools/IconPicture.h"
#include "tools/JpegWriter.h"
#include "tools/PaletteImage.h"
#include "tools/StartPicture.h"
#include "tools/TablePicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

void WriteFile(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
}

// Qt's PNG writer at its strongest compression; the first pictures were
// written at its default, and keep it so that their bytes stay the same.
constexpr int kSmallestPng = 0;

void SaveImage(const QDir& folder, const QString& name, const QImage& image, const char* format,
               int quality = -1) {
    if (!image.save(folder.filePath(name), format, quality)) {
        throw std::runtime_error("cannot write " + name.toStdString());
    }
}

// Palette pictures keep the band colour exact: it is put back after the
// dither, which may otherwise spill a neighbour's error into it.
QImage ToPalettePicture(const QImage& full, bool hasBand) {
    QImage indexed = tools::ReduceTo256Colours(full, {tools::kBandColour});
    if (hasBand) {
        const uchar band = static_cast<uchar>(tools::PaletteIndexOf(indexed, tools::kBandColour));
        for (int y = tools::kBandTop; y < indexed.height(); ++y) {
            std::fill_n(indexed.scanLine(y), indexed.width(), band);
        }
    }
    return indexed;
}

void DrawTableAndWheel(const QDir& folder) {
    const geometry::HomographyFit fit = tablelayout::Perspective();
    std::printf("layout fit: %zu field centres, rms %.2f px, largest %.2f px\n",
                tablelayout::FieldCentresOnHotSpots().size(), fit.rmsError, fit.maxError);
    if (qEnvironmentVariableIsSet("ROULETTE_DRAW_VERBOSE")) {
        for (const auto& pair : tablelayout::FieldCentresOnHotSpots()) {
            const QPointF at = fit.transform.map(pair.from);
            std::printf("  (%6.1f,%6.1f) -> (%6.1f,%6.1f) hot-spot (%6.1f,%6.1f)\n", pair.from.x(),
                        pair.from.y(), at.x(), at.y(), pair.to.x(), pair.to.y());
        }
    }

    const QImage table = tools::RenderTable(fit.transform, tools::WheelLook{});
    SaveImage(folder, "table.bmp", ToPalettePicture(table, true), "BMP");

    // The wheel picture: the same wheel with its ring turned by one pocket.
    const tools::WheelLook turned{1, QColor(232, 30, 36)};
    const QPoint corner = tools::kWheelPicturePlace + tools::kTableOffset;
    const QImage wheel =
        tools::RenderTable(fit.transform, turned).copy(QRect(corner, tools::kWheelPictureSize));
    SaveImage(folder, "wheel.bmp", ToPalettePicture(wheel, false), "BMP");

    // The same scenes at twice the size in full colour, for high-density screens.
    SaveImage(folder, "table@2x.png", tools::RenderTable(fit.transform, tools::WheelLook{}, 2), "PNG",
              kSmallestPng);
    const QImage wheel2x =
        tools::RenderTable(fit.transform, turned, 2).copy(QRect(corner * 2, tools::kWheelPictureSize * 2));
    SaveImage(folder, "wheel@2x.png", wheel2x, "PNG", kSmallestPng);
}

void DrawStartPictures(const QDir& folder) {
    WriteFile(folder, "start.jpg", tools::EncodeBaselineJpeg(tools::RenderStartPicture(), 90));
    // Drawn for the size the window shows it at, so that at twice that size
    // it is shown one to one; its colour at full resolution, as sharp as the
    // brightness.
    WriteFile(folder, "start@2x.jpg",
              tools::EncodeBaselineJpeg(tools::RenderStartPicture(tools::kStartShownSize * 2), 90,
                                        tools::ColourDetail::Full));
}

void DrawIcons(const QDir& folder) {
    std::vector<QImage> icons;
    for (int size : tools::kIconSizes) {
        icons.push_back(tools::RenderIcon(size));
        SaveImage(folder, QString("icon-%1.png").arg(size), icons.back(), "PNG");
    }
    WriteFile(folder, "roulette.ico", tools::EncodeIco(icons));
    for (int size : tools::kLargeIconSizes) {
        SaveImage(folder, QString("icon-%1.png").arg(size), tools::RenderIcon(size), "PNG", kSmallestPng);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    try {
        DrawTableAndWheel(folder);
        DrawStartPictures(folder);
        DrawIcons(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
