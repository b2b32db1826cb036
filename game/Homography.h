#pragma once

#include <QPointF>
#include <QTransform>
#include <vector>

namespace geometry {

struct PointPair {
    QPointF from;
    QPointF to;
};

struct HomographyFit {
    QTransform transform; // maps `from` points onto `to` points
    double rmsError = 0;  // in units of the `to` points
    double maxError = 0;
};

// Least-squares projective mapping through many point pairs (direct linear
// transform on normalised points, bottom-right element fixed to 1).
HomographyFit FitHomography(const std::vector<PointPair>& pairs);

} // namespace geometry
