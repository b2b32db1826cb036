#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace tools {

struct ChipLook {
    QColor body;
    QColor stripes;       // the edge inserts and the inner ring
    double radius = 10;   // half the chip's width on screen
    double flatten = 0.5; // height of the top ellipse over its width
    double thickness = 3; // one chip's height on screen
};

// A stack of `count` chips standing on `base`, the centre of the bottom face.
void DrawChipStack(QPainter& painter, QPointF base, int count, const ChipLook& look);

} // namespace tools
