#include "platform/PieRenderer.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The view of the pie: tilted back by 45 degrees (an elevation of 315), not
// turned (a rotation of 360), seen without perspective, with a side wall as
// deep as 15 % of the panel's smaller side.
constexpr double kElevationDegrees = 315.0;
constexpr double kRotationDegrees = 360.0;
constexpr double kDepthShare = 0.15;
constexpr double kLeaderLength = 8.0;
constexpr double kMarkPaddingX = 3.0;
constexpr double kMarkPaddingY = 1.0;
constexpr double kEdgeGap = 2.0;

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

const double kTilt = Radians(360.0 - kElevationDegrees);
const double kStartDegrees = std::fmod(kRotationDegrees, 360.0);

QRectF TopFace(const PieGeometry& g) {
    return {g.centre.x() - g.radiusX, g.centre.y() - g.radiusY, 2 * g.radiusX, 2 * g.radiusY};
}

QPointF RimPoint(const PieGeometry& g, double degrees) {
    const double a = Radians(degrees);
    return {g.centre.x() + g.radiusX * std::cos(a), g.centre.y() - g.radiusY * std::sin(a)};
}

// The wall is a shade of the slice's colour; a black slice gets a dark grey
// wall so that its depth still shows.
QColor WallColour(const QColor& colour) {
    return colour.lightness() < 48 ? QColor(72, 72, 72) : colour.darker(140);
}

QBrush WallBrush(const PieGeometry& g, const QColor& colour) {
    const QColor base = WallColour(colour);
    QLinearGradient gradient(g.centre.x() - g.radiusX, 0, g.centre.x() + g.radiusX, 0);
    gradient.setColorAt(0.0, base.darker(130));
    gradient.setColorAt(0.35, base);
    gradient.setColorAt(1.0, base.darker(160));
    return gradient;
}

// The side wall under the arc from `from` to `to` degrees, both on the front half.
QPainterPath WallPath(const PieGeometry& g, double from, double to) {
    const QRectF top = TopFace(g);
    const QRectF bottom = top.translated(0, g.wall);
    QPainterPath path(RimPoint(g, from));
    path.arcTo(top, from, to - from);
    path.lineTo(RimPoint(g, to) + QPointF(0, g.wall));
    path.arcTo(bottom, to, from - to);
    path.closeSubpath();
    return path;
}

QPainterPath SlicePath(const PieGeometry& g, double start, double span) {
    QPainterPath path(g.centre);
    path.arcTo(TopFace(g), start, span);
    path.closeSubpath();
    return path;
}

struct Sweep {
    double start;
    double span;
};

// The part of each slice's arc on the front half of the pie, where its wall shows.
void PaintWalls(QPainter& painter, const PieGeometry& g, std::span<const PieSlice> slices,
                std::span<const Sweep> sweeps, const PieLooks& looks) {
    for (std::size_t i = 0; i < slices.size(); ++i) {
        for (const double frontFrom : {180.0, 540.0}) {
            const double from = std::max(sweeps[i].start, frontFrom);
            const double to = std::min(sweeps[i].start + sweeps[i].span, frontFrom + 180.0);
            if (to <= from) {
                continue;
            }
            const QBrush brush = WallBrush(g, slices[i].colour);
            painter.setPen(looks.outlined ? QPen(Qt::black, 1) : QPen(brush, 1));
            painter.setBrush(brush);
            painter.drawPath(WallPath(g, from, to));
        }
    }
}

void PaintTops(QPainter& painter, const PieGeometry& g, std::span<const PieSlice> slices,
               std::span<const Sweep> sweeps, const PieLooks& looks) {
    for (std::size_t i = 0; i < slices.size(); ++i) {
        if (sweeps[i].span <= 0) {
            continue;
        }
        // Without outlines each slice is edged in its own colour, so that no
        // seam of background shows between neighbours.
        painter.setPen(looks.outlined ? QPen(Qt::black, 1) : QPen(slices[i].colour, 1));
        painter.setBrush(slices[i].colour);
        painter.drawPath(SlicePath(g, sweeps[i].start, sweeps[i].span));
    }
}

QPointF LeaderStart(const PieGeometry& g, double degrees) {
    // On the front half the leader starts from the foot of the wall.
    return RimPoint(g, degrees) + QPointF(0, g.wall * std::max(0.0, -std::sin(Radians(degrees))));
}

QPointF LeaderEnd(const PieGeometry& g, double degrees) {
    const double a = Radians(degrees);
    return LeaderStart(g, degrees) + QPointF(std::cos(a), -std::sin(a)) * kLeaderLength;
}

QSizeF TextBox(const QFontMetricsF& metrics, const QString& text) {
    return {std::ceil(metrics.horizontalAdvance(text) + 2 * kMarkPaddingX),
            std::ceil(metrics.height() + 2 * kMarkPaddingY)};
}

// A leader line from the slice's outer edge, then the mark box beyond its end.
void PaintMark(QPainter& painter, const PieGeometry& g, double midDegrees, const QString& text) {
    const QRectF rect = MarkRect(g, midDegrees, TextBox(QFontMetricsF(painter.font()), text));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(LeaderStart(g, midDegrees), LeaderEnd(g, midDegrees));
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(rect);
    painter.drawText(rect, Qt::AlignCenter, text);
}

// Whether every mark the pie could carry stays inside the panel and clear of the rectangles.
bool MarksFit(const PieGeometry& g, QSizeF panel, QSizeF markBox, std::span<const QRectF> keepClear) {
    const QRectF inside = QRectF(QPointF(0, 0), panel).adjusted(kEdgeGap, kEdgeGap, -kEdgeGap, -kEdgeGap);
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const QRectF mark = MarkRect(g, degrees, markBox);
        if (!inside.contains(mark) ||
            std::ranges::any_of(keepClear, [&](const QRectF& r) { return r.intersects(mark); })) {
            return false;
        }
    }
    return true;
}

// Distances 0, 2, -2, 4, -4, ... (the preferred side first) up to the limits given.
std::vector<double> OffsetsFromCentre(double below, double above, bool preferAbove) {
    std::vector<double> offsets{0};
    for (double d = 2; d <= std::max(below, above); d += 2) {
        for (const double offset : preferAbove ? std::array{d, -d} : std::array{-d, d}) {
            if (offset <= above && -offset <= below) {
                offsets.push_back(offset);
            }
        }
    }
    return offsets;
}

} // namespace

double ShareTotal(std::span<const PieSlice> slices) {
    double total = 0;
    for (const PieSlice& slice : slices) {
        total += std::max(0.0, slice.value);
    }
    return total;
}

// "##0.## %" in the default locale's digits and decimal mark (the game makes
// its language the default): two decimals at most, no trailing zeros.
QString ShareText(double value, double total) {
    const double percent = total > 0 ? value / total * 100.0 : 0.0;
    const QLocale locale;
    QString text = locale.toString(percent, 'f', 2);
    while (text.endsWith(locale.zeroDigit())) {
        text.chop(locale.zeroDigit().size());
    }
    if (text.endsWith(locale.decimalPoint())) {
        text.chop(locale.decimalPoint().size());
    }
    return text + QStringLiteral(" %");
}

QSizeF MarkBoxSize(const QFont& markFont) {
    return TextBox(QFontMetricsF(markFont), ShareText(88.88, 100));
}

QRectF MarkRect(const PieGeometry& geometry, double midDegrees, QSizeF box) {
    const double a = Radians(midDegrees);
    // The box sits beyond the leader's end, on the side the leader points to.
    const QPointF centre = LeaderEnd(geometry, midDegrees) +
                           QPointF(std::cos(a) * box.width() / 2, -std::sin(a) * box.height() / 2);
    // On whole pixels plus a half, so that the 1 px border stays sharp.
    return {std::round(centre.x() - box.width() / 2) + 0.5, std::round(centre.y() - box.height() / 2) + 0.5,
            box.width(), box.height()};
}

PieGeometry LayoutPie(QSizeF panel, QSizeF markBox, std::span<const QRectF> keepClear) {
    const double wall = kDepthShare * std::min(panel.width(), panel.height()) * std::sin(kTilt);
    const double squash = std::cos(kTilt);
    const double marginX = kLeaderLength + markBox.width() + kEdgeGap;
    const double marginY = kLeaderLength + markBox.height() + kEdgeGap;
    const auto centred = [&](double radius) {
        const double bodyTop = (panel.height() - (2 * radius * squash + wall)) / 2;
        return PieGeometry{{panel.width() / 2, bodyTop + radius * squash}, radius, radius * squash, wall};
    };

    // The place nearest the centre where a pie of this radius fits, if any.
    const auto place = [&](double radius) -> std::optional<PieGeometry> {
        PieGeometry g = centred(radius);
        const QPointF centre = g.centre;
        const double left = centre.x() - (marginX + radius),
                     right = panel.width() - marginX - radius - centre.x();
        const double up = centre.y() - (marginY + g.radiusY);
        const double down = panel.height() - marginY - wall - g.radiusY - centre.y();
        if (left < 0 || right < 0 || up < 0 || down < 0) {
            return std::nullopt;
        }
        // Titles and labels sit at the top, so room is sought below and to the left first.
        for (const double dy : OffsetsFromCentre(up, down, true)) {
            for (const double dx : OffsetsFromCentre(left, right, false)) {
                g.centre = centre + QPointF(dx, dy);
                if (MarksFit(g, panel, markBox, keepClear)) {
                    return g;
                }
            }
        }
        return std::nullopt;
    };

    // The largest whole radius that fits, by bisection.
    const double largest =
        std::min(panel.width() / 2 - marginX, (panel.height() - 2 * marginY - wall) / (2 * squash));
    int lo = 0, hi = static_cast<int>(std::floor(std::max(0.0, largest)));
    std::optional<PieGeometry> best = place(lo);
    if (!best) {
        return centred(std::max(0.0, largest));
    }
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (auto g = place(mid)) {
            lo = mid;
            best = g;
        } else {
            hi = mid - 1;
        }
    }
    return *best;
}

void PaintPie(QPainter& painter, const PieGeometry& geometry, std::span<const PieSlice> slices,
              const PieLooks& looks) {
    const double total = ShareTotal(slices);
    if (total <= 0 || geometry.radiusX <= 0) {
        return;
    }

    std::vector<Sweep> sweeps;
    sweeps.reserve(slices.size());
    double start = kStartDegrees;
    for (const PieSlice& slice : slices) {
        const double span = std::max(0.0, slice.value) / total * 360.0;
        sweeps.push_back({start, span});
        start += span;
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintWalls(painter, geometry, slices, sweeps, looks);
    PaintTops(painter, geometry, slices, sweeps, looks);
    painter.setFont(looks.markFont);
    for (std::size_t i = 0; i < slices.size(); ++i) {
        PaintMark(painter, geometry, sweeps[i].start + sweeps[i].span / 2, ShareText(slices[i].value, total));
    }
    painter.restore();
}

} // namespace platform
