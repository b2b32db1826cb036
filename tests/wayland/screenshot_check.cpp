// Looks at a compositor's screenshot of the game and says whether its window
// is there at its size and shows the pictures it should at that scale: the
// first pictures, pixel for pixel, at one device pixel per pixel, and the
// pictures at twice the size, pixel for pixel, at two. A first picture shown
// at two device pixels (each of its pixels a 2 x 2 block) matches neither.
//
//   screenshot_check SHOT.png SCALE start|table
//
// The desktop's background must be one plain colour (the test's compositor
// shows no panel), and the pointer parked off the window. Prints where the
// client area is, in the compositor's logical coordinates ("client X Y"), and
// for each picture region the share of device pixels equal to the picture
// expected, with the sharpness figures of the region; exits 0 when every
// share reaches kEnough, 1 otherwise, 2 when the screenshot is unusable.

#include "platform/files/JpegImage.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr QSize kClient{725, 644};
// Overlays the test cannot foresee (the result marker on a drawn number)
// cover a little of a region; a wrong picture matches almost nowhere.
constexpr double kEnough = 0.9;

struct Region {
    const char* name;
    QRect client;           // in the client area, in pixels
    const char* first;      // the first picture and where its corner lies
    const char* doubleSize; // the picture at twice the size
    QPoint corner;          // the picture control's corner in the client area
    bool stretched;         // the start picture is stretched to its control
};

// On the start screen the start picture covers all but the top two rows; on
// the game screen the betting layout with its numbers and the wheel show the
// table picture, with no control over them.
const std::vector<Region> kStartRegions{
    {"start picture", QRect(0, 2, 725, 642), ":/start.jpg", ":/start@2x.jpg", {0, 2}, true}};
const std::vector<Region> kTableRegions{
    {"table: the numbers", QRect(150, 200, 400, 330), ":/table.bmp", ":/table@2x.png", {-16, -56}, false},
    {"table: the wheel", QRect(484, 34, 160, 150), ":/table.bmp", ":/table@2x.png", {-16, -56}, false}};

QImage Load(const char* path) {
    if (QByteArray(path).endsWith(".jpg")) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? platform::DecodeJpeg(file.readAll()) : QImage();
    }
    return QImage(path);
}

// What the client area shows of a region's picture at `scale` device pixels
// per pixel, in device pixels, the control's corner at (0, 0): the first
// picture (stretched as the window stretches it) with every pixel repeated,
// or the picture at twice the size one to one.
QImage Expected(const Region& region, int scale) {
    const bool doubled = scale == 2;
    QImage picture = Load(doubled ? region.doubleSize : region.first).convertToFormat(QImage::Format_RGB32);
    if (region.stretched && !doubled) {
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(729, 647, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    }
    const int repeat = doubled ? 1 : scale;
    return picture.scaled(picture.size() * repeat);
}

QRgb Background(const QImage& shot) {
    std::map<QRgb, int> counts;
    for (int x = 0; x < shot.width(); ++x) {
        ++counts[shot.pixel(x, 0)];
        ++counts[shot.pixel(x, shot.height() - 1)];
    }
    for (int y = 0; y < shot.height(); ++y) {
        ++counts[shot.pixel(0, y)];
        ++counts[shot.pixel(shot.width() - 1, y)];
    }
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

// The window with its frame: the rows and columns where more than a few
// pixels differ from the background (the parked pointer shows a pixel or two).
std::optional<QRect> WindowBox(const QImage& shot, int scale) {
    const QRgb ground = Background(shot);
    std::vector<int> rows(shot.height()), columns(shot.width());
    for (int y = 0; y < shot.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if (line[x] != ground) {
                ++rows[y];
                ++columns[x];
            }
        }
    }
    const int few = 8 * scale;
    const auto first = [few](const std::vector<int>& counts) {
        return int(std::ranges::find_if(counts, [few](int n) { return n > few; }) - counts.begin());
    };
    const auto last = [few](const std::vector<int>& counts) {
        return int(counts.rend() -
                   std::ranges::find_if(counts.rbegin(), counts.rend(), [few](int n) { return n > few; })) -
               1;
    };
    const QRect box(QPoint(first(columns), first(rows)), QPoint(last(columns), last(rows)));
    if (!box.isValid()) {
        return std::nullopt;
    }
    return box;
}

double ChannelDifference(QRgb a, QRgb b) {
    return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))) /
           3.0;
}

// Compares a region of the client area, whose top left lies at `client` in
// the screenshot, with the picture expected there.
struct Comparison {
    double equalShare = 0;     // device pixels equal to the expected ones
    double meanDifference = 0; // per channel, 0 to 255
};

Comparison Compare(const QImage& shot, QPoint client, const Region& region, const QImage& expected, int scale,
                   int step = 1) {
    const QRect area(region.client.topLeft() * scale, region.client.size() * scale);
    const QPoint pictureAt = region.corner * scale;
    Comparison result;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += step) {
        for (int x = area.left(); x <= area.right(); x += step) {
            const QPoint there = client + QPoint(x, y), want = QPoint(x, y) - pictureAt;
            if (!shot.rect().contains(there) || !expected.rect().contains(want)) {
                return {0, 1e9};
            }
            const QRgb seen = shot.pixel(there) | 0xff000000, wanted = expected.pixel(want) | 0xff000000;
            result.equalShare += seen == wanted;
            result.meanDifference += ChannelDifference(seen, wanted);
            ++count;
        }
    }
    result.equalShare /= count;
    result.meanDifference /= count;
    return result;
}

// Where in the screenshot the client area lies: below the title and the menu
// bar, at the bottom left of the window, inside a frame of a few pixels,
// where the pictures expected match best.
std::optional<QPoint> FindClient(const QImage& shot, const QRect& box, const std::vector<Region>& regions,
                                 const std::vector<QImage>& expected, int scale) {
    std::optional<QPoint> best;
    double bestDifference = 1e9;
    for (int frame = 0; frame <= 12 * scale; ++frame) {
        for (int left = 0; left <= 12 * scale; ++left) {
            const QPoint client(box.left() + left, box.bottom() - frame - kClient.height() * scale + 1);
            double difference = 0;
            for (std::size_t i = 0; i < regions.size(); ++i) {
                difference += Compare(shot, client, regions[i], expected[i], scale, 5).meanDifference;
            }
            if (difference < bestDifference) {
                bestDifference = difference;
                best = client;
            }
        }
    }
    return best;
}

// How sharp a region is, on its own pixels: the share of 2 x 2 blocks (on the
// even grid of device pixels) that are one colour, 1 for a picture of half
// the resolution with its pixels repeated; and the mean of the largest 1 %
// of steps between neighbouring pixels, which a blur lowers.
struct Sharpness {
    double uniformBlocks = 0;
    double sharpestSteps = 0;
};

Sharpness SharpnessOf(const QImage& shot, QPoint client, const Region& region, int scale) {
    const QRect area(client + region.client.topLeft() * scale, region.client.size() * scale);
    int blocks = 0, uniform = 0;
    std::vector<double> steps;
    for (int y = area.top() - (area.top() - client.y()) % 2; y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left() - (area.left() - client.x()) % 2; x + 1 <= area.right(); x += 2) {
            const QRgb a = shot.pixel(x, y);
            ++blocks;
            uniform +=
                a == shot.pixel(x + 1, y) && a == shot.pixel(x, y + 1) && a == shot.pixel(x + 1, y + 1);
        }
    }
    for (int y = area.top(); y < area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            const QRgb a = shot.pixel(x, y);
            steps.push_back(std::max(ChannelDifference(a, shot.pixel(x + 1, y)),
                                     ChannelDifference(a, shot.pixel(x, y + 1))));
        }
    }
    const auto top = steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), top, steps.end());
    double sum = 0;
    for (auto it = top; it != steps.end(); ++it) {
        sum += *it;
    }
    return {blocks ? double(uniform) / blocks : 0, sum / double(steps.end() - top)};
}

int Check(const QImage& shot, int scale, const std::vector<Region>& regions) {
    const std::optional<QRect> box = WindowBox(shot, scale);
    if (!box) {
        std::printf("no window in the screenshot\n");
        return 1;
    }
    std::vector<QImage> expected;
    for (const Region& region : regions) {
        expected.push_back(Expected(region, scale));
    }
    const std::optional<QPoint> client = FindClient(shot, *box, regions, expected, scale);
    if (!client) {
        std::printf("no client area of %dx%d in the window at %d,%d %dx%d\n", kClient.width(),
                    kClient.height(), box->x(), box->y(), box->width(), box->height());
        return 1;
    }
    std::printf("client %d %d\n", client->x() / scale, client->y() / scale);
    bool ok = true;
    // The window is its client area with the menu bar above and a frame of
    // a few pixels: neither larger nor smaller.
    const int right = box->right() - (client->x() + kClient.width() * scale - 1);
    const int above = client->y() - box->top();
    const bool sized = right >= 0 && right <= 12 * scale && above >= 20 * scale && above <= 90 * scale;
    std::printf("%s window %dx%d device pixels at %d,%d: client area %dx%d at %d,%d\n",
                sized ? "PASS" : "FAIL", box->width(), box->height(), box->x(), box->y(),
                kClient.width() * scale, kClient.height() * scale, client->x(), client->y());
    ok = ok && sized;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Comparison seen = Compare(shot, *client, regions[i], expected[i], scale);
        const Sharpness sharpness = SharpnessOf(shot, *client, regions[i], scale);
        const bool good = seen.equalShare >= kEnough;
        std::printf("%s %s at scale %d: %.3f of the pixels as the %s picture, mean difference %.2f; "
                    "2x2 blocks of one colour %.3f, sharpest steps %.1f\n",
                    good ? "PASS" : "FAIL", regions[i].name, scale, seen.equalShare,
                    scale == 2 ? "double-size" : "first", seen.meanDifference, sharpness.uniformBlocks,
                    sharpness.sharpestSteps);
        ok = ok && good;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::string(argv[3]) != "start" && std::string(argv[3]) != "table")) {
        std::fprintf(stderr, "usage: %s SHOT.png SCALE start|table\n", argv[0]);
        return 2;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int scale = std::atoi(argv[2]);
    if (shot.isNull() || (scale != 1 && scale != 2)) {
        std::fprintf(stderr, "%s: no screenshot %s or no scale 1 or 2\n", argv[0], argv[1]);
        return 2;
    }
    return Check(shot, scale, std::string(argv[3]) == "start" ? kStartRegions : kTableRegions);
}
