/*
 * Picks a palette for a picture and maps each pixel to an index in it. The pixels are first
 * gathered into a coarse histogram, and both the splitting into boxes and the refining rounds work
 * on its bins instead of on single pixels. Exact colours go in front of the computed ones, and the
 * refining relies on that order to leave them alone. The palette is rounded before the dither
 * pass, which goes row by row and carries the error in two buffers.
 */
#include "tools/PaletteImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

namespace tools {

namespace {

constexpr int kPaletteSize = 256;

// One bin of the colour histogram: how many pixels fell in it and their sum.
struct Bin {
    std::array<double, 3> sum{};
    double count = 0;
    std::array<double, 3> Mean() const { return {sum[0] / count, sum[1] / count, sum[2] / count}; }
};

// Keeps the top five bits of each channel, giving an index from 0 to 32767: (255, 128, 7) becomes
// 31, 16 and 0, so 31 * 1024 + 16 * 32 + 0 = 32256.
int BinOf(QRgb c) {
    return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3);
}

std::vector<Bin> Histogram(const QImage& image) {
    std::vector<Bin> bins(32 * 32 * 32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            Bin& bin = bins[BinOf(line[x])];
            bin.sum[0] += qRed(line[x]);
            bin.sum[1] += qGreen(line[x]);
            bin.sum[2] += qBlue(line[x]);
            bin.count += 1;
        }
    }
    // Mean divides by the count, so empty bins must go before anything sorts or compares by it.
    std::erase_if(bins, [](const Bin& b) { return b.count == 0; });
    return bins;
}

using Box = std::vector<Bin>;

// How much splitting a box would gain: its pixel count times its widest spread.
std::pair<double, int> SplitScore(const Box& box) {
    // A single bin cannot be divided; its zero score keeps MedianCut from choosing it.
    if (box.size() < 2) {
        return {0, 0};
    }
    int bestAxis = 0;
    double bestRange = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const auto [lo, hi] = std::minmax_element(box.begin(), box.end(), [axis](const Bin& a, const Bin& b) {
            return a.Mean()[axis] < b.Mean()[axis];
        });
        const double range = hi->Mean()[axis] - lo->Mean()[axis];
        if (range > bestRange) {
            bestRange = range;
            bestAxis = axis;
        }
    }
    double count = 0;
    for (const Bin& b : box) {
        count += b.count;
    }
    // The root of the count keeps large flat areas from taking all the splits: 10000 pixels with a
    // range of 10 score 1000, while 100 pixels with a range of 200 score 2000 and are split first.
    return {std::sqrt(count) * bestRange, bestAxis};
}

std::vector<std::array<double, 3>> MedianCut(std::vector<Bin> bins, int colours) {
    std::vector<Box> boxes{std::move(bins)};
    while (static_cast<int>(boxes.size()) < colours) {
        int best = -1;
        double bestScore = 0;
        int axis = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            const auto [score, a] = SplitScore(boxes[i]);
            if (score > bestScore) {
                bestScore = score;
                best = i;
                axis = a;
            }
        }
        // No box can be split further, as when the picture has few colours, so the result is
        // shorter than `colours`.
        if (best < 0) {
            break;
        }
        Box& box = boxes[best];
        std::sort(box.begin(), box.end(),
                  [axis](const Bin& a, const Bin& b) { return a.Mean()[axis] < b.Mean()[axis]; });
        double total = 0;
        for (const Bin& b : box) {
            total += b.count;
        }
        double running = 0;
        // The cut goes where about half of the pixels lie below it, with at least one bin on each
        // side. Counts 2, 3, 4, 1 have a half of 5: the first bin is passed, the second reaches 5,
        // and cut = 2 leaves {2, 3} and {4, 1}.
        std::size_t cut = 1;
        while (cut < box.size() - 1 && running + box[cut - 1].count < total / 2) {
            running += box[cut - 1].count;
            ++cut;
        }
        // The upper part is copied out before the resize drops it. The push_back may move all
        // boxes in memory, so `box` must not be used after it.
        Box upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<std::array<double, 3>> palette;
    for (const Box& box : boxes) {
        Bin total;
        for (const Bin& b : box) {
            for (int k = 0; k < 3; ++k) {
                total.sum[k] += b.sum[k];
            }
            total.count += b.count;
        }
        // Sums and counts were added up, so this mean is weighted by pixels and not by bins.
        palette.push_back(total.Mean());
    }
    return palette;
}

double Distance2(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    // Weighted towards green, as the eye is.
    const double dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
    // The square root is left out because distances are only compared: a difference of 10 counts
    // 300 in red, 400 in green and 200 in blue.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Needs a palette with at least one entry. On a tie the lowest index wins, so an exact colour is
// preferred to a computed one at the same distance.
int Nearest(const std::vector<std::array<double, 3>>& palette, const std::array<double, 3>& c) {
    int best = 0;
    double bestDistance = Distance2(palette[0], c);
    for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
        const double d = Distance2(palette[i], c);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Lloyd rounds over the histogram; the first `fixed` entries stay where they are.
void Refine(std::vector<std::array<double, 3>>& palette, const std::vector<Bin>& bins, std::size_t fixed) {
    for (int round = 0; round < 6; ++round) {
        std::vector<Bin> sums(palette.size());
        for (const Bin& b : bins) {
            // Fixed entries collect their bins too, so those pixels do not pull on the entries
            // that can move.
            Bin& s = sums[Nearest(palette, b.Mean())];
            for (int k = 0; k < 3; ++k) {
                s.sum[k] += b.sum[k];
            }
            s.count += b.count;
        }
        for (std::size_t i = fixed; i < palette.size(); ++i) {
            // An entry that attracted no bin keeps its place; its mean would divide by zero.
            if (sums[i].count > 0) {
                palette[i] = sums[i].Mean();
            }
        }
    }
}

QRgb ToRgb(const std::array<double, 3>& c) {
    const auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgb(channel(c[0]), channel(c[1]), channel(c[2]));
}

} // namespace

QImage ReduceTo256Colours(const QImage& picture, const std::vector<QRgb>& exactColours) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const std::vector<Bin> bins = Histogram(image);

    std::vector<std::array<double, 3>> palette;
    for (QRgb c : exactColours) {
        palette.push_back({double(qRed(c)), double(qGreen(c)), double(qBlue(c))});
    }
    // The exact colours use up part of the 256 places, and the median cut gets the rest.
    const int free = kPaletteSize - static_cast<int>(palette.size());
    for (const auto& c : MedianCut(bins, free)) {
        palette.push_back(c);
    }
    Refine(palette, bins, exactColours.size());
    // Round the palette to whole values first, so the dither works against
    // the colours that will really be shown.
    QList<QRgb> table;
    for (auto& c : palette) {
        const QRgb rgb = ToRgb(c);
        c = {double(qRed(rgb)), double(qGreen(rgb)), double(qBlue(rgb))};
        table.push_back(rgb);
    }
    // The filler goes into the table only, not into `palette`, so the dither cannot choose it.
    while (table.size() < kPaletteSize) {
        table.push_back(qRgb(0, 0, 0));
    }

    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());

    // Serpentine Floyd-Steinberg; the error is damped a little so that flat
    // areas stay calm and only gradients show the dither.
    constexpr double kDamping = 0.8;
    const int w = image.width();
    // Pixel x keeps its error at x + 1. The spare cell at each end takes what the first and last
    // pixels push over the edge, without a bounds check, and is not read.
    std::vector<std::array<double, 3>> errorThis(w + 2), errorNext(w + 2);
    std::unordered_map<QRgb, int> nearestCache;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        const bool leftToRight = y % 2 == 0;
        // After the swap this buffer still holds the errors of the row before, which are used up.
        std::fill(errorNext.begin(), errorNext.end(), std::array<double, 3>{});
        for (int step = 0; step < w; ++step) {
            const int x = leftToRight ? step : w - 1 - step;
            const int dir = leftToRight ? 1 : -1;
            std::array<double, 3> want{};
            const double base[3] = {double(qRed(line[x])), double(qGreen(line[x])), double(qBlue(line[x]))};
            for (int k = 0; k < 3; ++k) {
                want[k] = std::clamp(base[k] + errorThis[x + 1][k], 0.0, 255.0);
            }
            // Looking up the rounded colour lets pixels share cache entries, while the error below
            // is still measured from the unrounded value.
            const QRgb key = ToRgb(want);
            auto found = nearestCache.find(key);
            if (found == nearestCache.end()) {
                const std::array<double, 3> rounded{double(qRed(key)), double(qGreen(key)),
                                                    double(qBlue(key))};
                found = nearestCache.emplace(key, Nearest(palette, rounded)).first;
            }
            const int index = found->second;
            out[x] = static_cast<uchar>(index);
            for (int k = 0; k < 3; ++k) {
                // With 100 wanted and 90 in the palette, e is 8: 3.5 goes to the next pixel in
                // walking direction, and 1.5, 2.5 and 0.5 go to the row below, behind, under and
                // ahead.
                const double e = (want[k] - palette[index][k]) * kDamping;
                errorThis[x + 1 + dir][k] += e * 7 / 16;
                errorNext[x + 1 - dir][k] += e * 3 / 16;
                errorNext[x + 1][k] += e * 5 / 16;
                errorNext[x + 1 + dir][k] += e * 1 / 16;
            }
        }
        std::swap(errorThis, errorNext);
    }
    return indexed;
}

int PaletteIndexOf(const QImage& indexed, QRgb colour) {
    const QList<QRgb> table = indexed.colorTable();
    // Table entries are opaque, so the alpha bits are set here and a colour given without them
    // still matches.
    const auto it = std::find(table.begin(), table.end(), colour | 0xff000000u);
    if (it == table.end()) {
        throw std::runtime_error("colour missing from the palette");
    }
    return static_cast<int>(it - table.begin());
}

} // namespace tools
