/*
 * Paints the betting table with its chips, limit sign and wheel into one image. RenderTable works
 * in two coordinate systems: the cloth and its fields are drawn in layout units through the
 * perspective mapping, while the lamplight, chips, sign and wheel are placed in window pixels.
 * Later calls paint over earlier ones, so their order decides what covers what. The helpers share
 * one painter and many leave their pen and brush behind, so a helper has to set its own before it
 * draws. The grain is worked into the finished pixels, and the band at the bottom is filled last.
 */
#include "tools/TablePicture.h"

#include "game/TableLayout.h"
#include "game/rules/NumberLayout.h"
#include "tools/ChipPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace tools {

namespace {

using namespace tablelayout;

const QColor kFeltGreen(18, 104, 52);
const QColor kLine(236, 236, 222);
const QColor kOvalRed(190, 24, 32);
const QColor kOvalBlack(18, 18, 20);
const QColor kDozenYellow(250, 214, 40);
const QColor kMaroon(96, 14, 26);

// The table top around the layout, in layout units.
constexpr double kFeltLeft = -270, kFeltRight = 1050, kFeltTop = -340, kFeltBottom = 600;
constexpr double kRailBottom = 690;
constexpr double kWoodEdge = 28;

// The size is in layout units when the text goes through the perspective, and any fraction is cut
// off. Hinting is off because fitting glyphs to a pixel grid makes no sense before the outlines
// are slanted and scaled.
QFont LayoutFont(double pixelSize, bool bold = true, const char* family = "Liberation Sans") {
    QFont font(family);
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Text centred on `centre` of the layout, running from the "2to1" end towards
// the zero, as a player at the outside fields reads it. The mirror undoes the
// mirror in the perspective mapping, so the text reads right way round.
void DrawLayoutText(QPainter& painter, QPointF centre, const QString& text, const QFont& font, QColor colour,
                    double stretch = 1.0) {
    painter.save();
    painter.translate(centre);
    // A `stretch` below 1 narrows the text without changing its height.
    painter.scale(-stretch, 1);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Centres the drawn shape itself, not the font's line box, so digits without descenders sit in
    // the true middle. This shift comes last in the code and so applies first to the path, before
    // the mirroring.
    painter.translate(-box.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
    painter.restore();
}

void DrawTableTop(QPainter& painter) {
    // The wood lies under felt and rail together and sticks out by 28 on every side: x from -298
    // to 1078, y from -368 to 718.
    const QRectF wood(kFeltLeft - kWoodEdge, kFeltTop - kWoodEdge, kFeltRight - kFeltLeft + 2 * kWoodEdge,
                      kRailBottom - kFeltTop + 2 * kWoodEdge);
    QLinearGradient woodLight(0, wood.top(), 0, wood.bottom());
    woodLight.setColorAt(0, QColor(92, 48, 22));
    woodLight.setColorAt(1, QColor(60, 30, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(woodLight);
    painter.drawRoundedRect(wood, 40, 40);

    const QRectF felt(kFeltLeft, kFeltTop, kFeltRight - kFeltLeft, kFeltBottom - kFeltTop);
    // The light is brightest at a point in layout units, so the perspective slants the glow along
    // with the cloth.
    QRadialGradient feltLight(QPointF(420, 200), 900);
    feltLight.setColorAt(0, kMaroon.lighter(130));
    feltLight.setColorAt(1, kMaroon.darker(140));
    painter.setBrush(feltLight);
    painter.drawRoundedRect(felt, 24, 24);

    // The padded gold rail along the players' edge.
    const QRectF rail(kFeltLeft, kFeltBottom, kFeltRight - kFeltLeft, kRailBottom - kFeltBottom);
    QLinearGradient gold(0, rail.top(), 0, rail.bottom());
    gold.setColorAt(0, QColor(120, 84, 24));
    gold.setColorAt(0.25, QColor(245, 214, 120));
    gold.setColorAt(0.5, QColor(214, 166, 60));
    gold.setColorAt(0.8, QColor(150, 104, 30));
    gold.setColorAt(1, QColor(90, 60, 16));
    painter.setBrush(gold);
    painter.drawRoundedRect(rail, 20, 20);
}

// The number block reaches one cell width beyond the numbers at both ends, and the outside block
// lies below it. Uniting them gives a single contour, so the border in DrawLines does not run
// through the inside of the shape.
QPainterPath LayoutOutline() {
    QPainterPath numbers;
    numbers.addRoundedRect(QRectF(-kCellWidth, 0, kNumbersLength + 2 * kCellWidth, 3 * kCellDepth), 8, 8);
    QPainterPath outside;
    outside.addRoundedRect(QRectF(0, kDozenTop, kNumbersLength, kBottom - kDozenTop), 8, 8);
    return numbers.united(outside);
}

void DrawLayoutGround(QPainter& painter) {
    const QPainterPath outline = LayoutOutline();
    // A slight shadow on the maroon, then the green cloth with a soft light.
    painter.save();
    // The shift applies to the shadow only; without the restore below, the cloth would move with
    // it and hide it.
    painter.translate(10, 12);
    painter.fillPath(outline, QColor(0, 0, 0, 90));
    painter.restore();
    QRadialGradient light(QPointF(350, 220), 800);
    light.setColorAt(0, kFeltGreen.lighter(125));
    light.setColorAt(1, kFeltGreen.darker(125));
    painter.fillPath(outline, light);
}

void DrawLines(QPainter& painter) {
    painter.setPen(QPen(kLine, 3.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Without this, each rectangle would be filled with the brush of the helper before and cover
    // the numbers.
    painter.setBrush(Qt::NoBrush);
    for (int n = 1; n <= 36; ++n) {
        painter.drawRect(NumberCell(n));
    }
    painter.drawRect(ZeroCell());
    for (int c = 1; c <= 3; ++c) {
        painter.drawRect(ColumnCell(c));
    }
    for (int d = 1; d <= 3; ++d) {
        painter.drawRect(DozenCell(d));
    }
    // The cast relies on the six Outside values being numbered 0 to 5 without gaps.
    for (int f = 0; f < 6; ++f) {
        painter.drawRect(OutsideCell(static_cast<Outside>(f)));
    }
    // The heavier border comes after the cells, so it covers the outer ends of their thinner
    // lines.
    painter.setPen(QPen(kLine, 5));
    painter.drawPath(LayoutOutline());
}

void DrawOval(QPainter& painter, QPointF centre, double rx, double ry, QColor colour) {
    // The bright spot sits off the centre, towards positive x and negative y: for radii 30 and 42
    // it is moved by (9, -12.6), and the shade runs out over 42 * 1.3 = 54.6.
    QRadialGradient shade(centre - QPointF(-rx * 0.3, ry * 0.3), std::max(rx, ry) * 1.3);
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(1, colour.darker(110));
    painter.setPen(QPen(colour.darker(160), 1.5));
    painter.setBrush(shade);
    painter.drawEllipse(centre, rx, ry);
}

void DrawNumbers(QPainter& painter) {
    const QFont font = LayoutFont(46);
    for (int n = 1; n <= 36; ++n) {
        const QPointF centre = NumberCell(n).center();
        DrawOval(painter, centre, 30, 42, layout::IsRed(n) ? kOvalRed : kOvalBlack);
        // Numbers from 10 up are narrowed to 82 percent so that two digits fit the oval, which is
        // 60 units wide.
        DrawLayoutText(painter, centre, QString::number(n), font, Qt::white, n >= 10 ? 0.82 : 1.0);
    }
    const QPointF zero = ZeroCell().center();
    // One tall oval down the zero field, so that both of its hot-spots lie on it.
    DrawOval(painter, zero, 29, 128, kFeltGreen.darker(140));
    DrawLayoutText(painter, zero, QStringLiteral("0"), LayoutFont(120, true, "Liberation Serif"), Qt::white,
                   0.8);
    for (int c = 1; c <= 3; ++c) {
        DrawLayoutText(painter, ColumnCell(c).center(), QStringLiteral("2to1"), LayoutFont(30), kLine, 0.85);
    }
}

void DrawDiamond(QPainter& painter, QPointF centre, QColor colour) {
    // The corners go round in order, giving a diamond 104 units wide and 72 high; the shade runs
    // across its bounding box from corner to corner.
    const QPolygonF diamond{centre + QPointF(0, -36), centre + QPointF(52, 0), centre + QPointF(0, 36),
                            centre + QPointF(-52, 0)};
    QLinearGradient shade(centre + QPointF(-52, -36), centre + QPointF(52, 36));
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour.darker(120));
    painter.setPen(QPen(kLine, 3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(shade);
    painter.drawPolygon(diamond);
}

void DrawOutsideFields(QPainter& painter) {
    const std::array<QString, 3> dozens{"1st 12", "2nd 12", "3rd 12"};
    for (int d = 1; d <= 3; ++d) {
        DrawLayoutText(painter, DozenCell(d).center(), dozens[d - 1], LayoutFont(58), kDozenYellow);
    }
    const QFont font = LayoutFont(40);
    DrawLayoutText(painter, OutsideCell(Outside::Even).center(), "EVEN", font, Qt::white);
    DrawLayoutText(painter, OutsideCell(Outside::Low).center(), "1to18", font, Qt::white);
    DrawDiamond(painter, OutsideCell(Outside::Black).center(), kOvalBlack);
    DrawDiamond(painter, OutsideCell(Outside::Red).center(), kOvalRed);
    DrawLayoutText(painter, OutsideCell(Outside::High).center(), "19to36", font, Qt::white, 0.92);
    DrawLayoutText(painter, OutsideCell(Outside::Odd).center(), "ODD", font, Qt::white);
}

// The looks differ in their two colours only. Their other values must stay alike if stacks of
// different colours are to match in size.
const ChipLook kRedChip{QColor(180, 20, 28), QColor(245, 245, 240), 11, 0.5, 2.6};
const ChipLook kBlackChip{QColor(28, 28, 32), QColor(230, 230, 230), 11, 0.5, 2.6};
const ChipLook kWhiteChip{QColor(230, 228, 220), QColor(30, 80, 170), 11, 0.5, 2.6};
const ChipLook kGreenChip{QColor(20, 120, 60), QColor(245, 245, 240), 11, 0.5, 2.6};
const ChipLook kBlueChip{QColor(30, 60, 160), QColor(245, 245, 240), 11, 0.5, 2.6};

// Works on a copy, so the shared chip constants keep their size. Only radius and thickness grow;
// the remaining values stay as they are.
ChipLook Scaled(ChipLook look, double scale) {
    look.radius *= scale;
    look.thickness *= scale;
    return look;
}

// Stacks of chips lying on the rail, in perspective: nearer ones are larger.
void DrawRailChips(QPainter& painter, const QTransform& layoutToClient) {
    struct Stack {
        double u;
        int count;
        // Points at one of the constants above, which outlive this local table.
        const ChipLook* look;
    };
    const std::array<Stack, 9> stacks{{{-120, 6, &kRedChip},
                                       {-60, 9, &kBlackChip},
                                       {0, 5, &kWhiteChip},
                                       {90, 8, &kGreenChip},
                                       {170, 4, &kRedChip},
                                       {260, 7, &kBlueChip},
                                       {360, 10, &kBlackChip},
                                       {450, 6, &kWhiteChip},
                                       {560, 8, &kRedChip}}};
    for (const Stack& s : stacks) {
        // The painter is in window pixels here, so the spot on the rail is mapped by hand. Only
        // the position follows the perspective, and the stack itself is drawn without slant. The
        // spot is at 645 + 8 = 653 in layout units, just below the middle of the rail.
        const QPointF at = layoutToClient.map(QPointF(s.u, (kFeltBottom + kRailBottom) / 2 + 8));
        // A second point, one cell width along and up at the felt's edge, measures how large the
        // layout appears here. A distance of 38 pixels gives scale 1; 57 would give 1.5 and is
        // held at 1.4, and 19 would give 0.5 and is raised to 0.8.
        const QPointF farther = layoutToClient.map(QPointF(s.u + kCellWidth, kFeltBottom));
        const double scale = std::hypot(farther.x() - at.x(), farther.y() - at.y()) / 38;
        DrawChipStack(painter, at, s.count, Scaled(*s.look, std::clamp(scale, 0.8, 1.4)));
    }
}

void DrawLimitSign(QPainter& painter) {
    // A small standing card with a gold edge; the numbers are right-aligned.
    const QRectF card(302, 123, 80, 74);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawRoundedRect(card.translated(4, 4), 6, 6);
    QLinearGradient cream(card.topLeft(), card.bottomRight());
    cream.setColorAt(0, QColor(255, 250, 228));
    cream.setColorAt(1, QColor(228, 216, 180));
    painter.setPen(QPen(QColor(190, 150, 60), 2.5));
    painter.setBrush(cream);
    painter.drawRoundedRect(card, 6, 6);
    QFont font("Liberation Serif");
    font.setPixelSize(17);
    font.setBold(true);
    // drawText takes the painter's own font, unlike the layout texts, which are filled as paths.
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Both rows are 26 high and 30 apart, at 132 to 158 and 162 to 188, inside the card's 123 to
    // 197. Each is drawn into twice, with the word on the left and the amount on the right.
    const QRectF top(card.left() + 7, card.top() + 9, card.width() - 14, 26);
    const QRectF bottom = top.translated(0, 30);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, "Min");
    painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, "5");
    painter.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, "Max");
    painter.drawText(bottom, Qt::AlignRight | Qt::AlignVCenter, "500");
}

void DrawChipsBesideWheel(QPainter& painter) {
    // These places are fixed window pixels and do not follow the layout mapping, so they need
    // adjusting by hand if the wheel or the table moves.
    DrawChipStack(painter, QPointF(404, 160), 12, kRedChip);
    DrawChipStack(painter, QPointF(430, 170), 8, kBlackChip);
    DrawChipStack(painter, QPointF(420, 128), 9, kWhiteChip);
    DrawChipStack(painter, QPointF(448, 136), 14, kRedChip);
    DrawChipStack(painter, QPointF(456, 176), 5, kWhiteChip);
}

// The lamp over the table: light in the middle, falling off to the edges.
void DrawLamplight(QPainter& painter) {
    QRadialGradient light(QPointF(330, 330), 620);
    // A warm tint fades to nothing at 0.45 * 620 = 279 pixels from the centre; from there the dark
    // grows to alpha 150 at 620 pixels and stays so beyond.
    light.setColorAt(0, QColor(255, 244, 220, 28));
    light.setColorAt(0.45, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 150));
    painter.fillRect(QRectF(-16, -56, 850, 700), light);
}

// The grain of the cloth: a faint, fixed pattern of light and dark specks on
// everything that is not black ground. A speck is one pixel of the window, so
// a picture drawn `scale` times larger has the same pattern, each speck
// `scale` pixels square.
void AddClothGrain(QImage& image, int scale) {
    // A fixed start value and wrapping 32-bit arithmetic give the same specks on every run.
    quint32 state = 0x2545F491u;
    for (int y = 0; y < image.height() / scale; ++y) {
        for (int x = 0; x < image.width() / scale; ++x) {
            // Advances once per speck, before the test for dark pixels, so the pattern depends on
            // position alone and not on what is painted or on `scale`.
            state = state * 1664525u + 1013904223u;
            const int d = static_cast<int>(state >> 29) - 4; // -4 .. 3
            // All three channels move by the same amount, which changes the brightness and hardly
            // the hue; the clamp stops 254 + 3 from wrapping round.
            const auto shift = [d](int v) { return std::clamp(v + d, 0, 255); };
            for (int by = y * scale; by < (y + 1) * scale; ++by) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(by));
                for (int bx = x * scale; bx < (x + 1) * scale; ++bx) {
                    const QRgb c = line[bx];
                    // Pixels whose channels add up to less than 40 stay as they are: (13, 13, 13)
                    // is left alone, (14, 13, 13) gets the grain.
                    if (qRed(c) + qGreen(c) + qBlue(c) >= 40) {
                        line[bx] = qRgb(shift(qRed(c)), shift(qGreen(c)), shift(qBlue(c)));
                    }
                }
            }
        }
    }
}

} // namespace

// `scale` must be at least 1, since AddClothGrain divides by it.
QImage RenderTable(const QTransform& layoutToClient, const WheelLook& wheel, int scale) {
    QImage image(kTableSize * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    if (scale != 1) {
        painter.scale(scale, scale);
    }
    // Coming after the scaling, the offset counts in unscaled pixels: at scale 2, a window point
    // lands at twice the sum of its position and the offset.
    painter.translate(kTableOffset);
    const QTransform clientTransform = painter.worldTransform();

    // Qt applies the left matrix first: layout units become window pixels, and these are then
    // shifted and scaled. Swapping the two would put the offset in front of the perspective.
    painter.setWorldTransform(layoutToClient * clientTransform);
    DrawTableTop(painter);
    DrawLayoutGround(painter);
    DrawNumbers(painter);
    DrawOutsideFields(painter);
    // The lines follow the ovals and texts, so that nothing on the cloth covers them.
    DrawLines(painter);

    painter.setWorldTransform(clientTransform);
    // The lamplight goes on before the chips, sign and wheel, so it shades the cloth and rail but
    // leaves those at full brightness.
    DrawLamplight(painter);
    DrawRailChips(painter, layoutToClient);
    DrawLimitSign(painter);
    DrawChipsBesideWheel(painter);
    DrawWheelFromAbove(painter, kWheelCentre, wheel);
    // Painting is finished before the grain writes to the pixels directly.
    painter.end();
    AddClothGrain(image, scale);

    painter.begin(&image);
    painter.resetTransform();
    // Filled after the grain, so the band stays one flat colour. The transform is reset, so
    // kBandTop has to be scaled by hand.
    painter.fillRect(QRect(0, kBandTop * scale, image.width(), image.height() - kBandTop * scale),
                     QColor(kBandColour));
    return image;
}

} // namespace tools
