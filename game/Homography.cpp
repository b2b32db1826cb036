/*
 * Fits a projective mapping to point pairs by least squares. FitHomography normalises both point
 * sets, sums two linear equations per pair into one 8 x 8 system, solves it and undoes the
 * normalisation. It then measures the remaining error on the points as given. Too few pairs or a
 * singular system end in an exception, not a poor fit.
 */
#include "game/Homography.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace geometry {

namespace {

using Matrix8 = std::array<std::array<double, 9>, 8>; // augmented 8 x 8 system

// Moves the points' centroid to the origin and scales their mean distance to
// sqrt(2), which keeps the normal equations well conditioned.
QTransform Normalising(const std::vector<QPointF>& points) {
    QPointF centre;
    for (const QPointF& p : points) {
        centre += p;
    }
    centre /= static_cast<double>(points.size());
    double meanDistance = 0;
    for (const QPointF& p : points) {
        meanDistance += std::hypot(p.x() - centre.x(), p.y() - centre.y());
    }
    meanDistance /= static_cast<double>(points.size());
    const double scale = std::sqrt(2.0) / meanDistance;
    // Maps x to scale * x - scale * centre.x: with centre 100 and scale 0.1, 100 goes to 0 and 110
    // to 1.
    return QTransform(scale, 0, 0, scale, -scale * centre.x(), -scale * centre.y());
}

// Gauss-Jordan elimination with row pivoting, on a copy of the caller's matrix. Clearing each
// column above and below the diagonal leaves one unknown per row, so no back substitution follows.
std::array<double, 8> Solve(Matrix8 m) {
    for (int col = 0; col < 8; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 8; ++row) {
            if (std::abs(m[row][col]) > std::abs(m[pivot][col])) {
                pivot = row;
            }
        }
        // Source points all on one line, for example, make the system singular.
        if (std::abs(m[pivot][col]) < 1e-12) {
            throw std::runtime_error("homography: points are degenerate");
        }
        std::swap(m[col], m[pivot]);
        for (int row = 0; row < 8; ++row) {
            if (row == col) {
                continue;
            }
            const double factor = m[row][col] / m[col][col];
            for (int k = col; k < 9; ++k) {
                m[row][k] -= factor * m[col][k];
            }
        }
    }
    std::array<double, 8> h{};
    for (int i = 0; i < 8; ++i) {
        h[i] = m[i][8] / m[i][i];
    }
    return h;
}

// Accumulates one equation row (a . h = b) into the normal equations.
void AddEquation(Matrix8& normal, const std::array<double, 8>& a, double b) {
    // Summing the products keeps the system 8 x 8 however many pairs there are.
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            normal[i][j] += a[i] * a[j];
        }
        normal[i][8] += a[i] * b;
    }
}

} // namespace

HomographyFit FitHomography(const std::vector<PointPair>& pairs) {
    // Eight unknowns need eight equations, and each pair gives two.
    if (pairs.size() < 4) {
        throw std::invalid_argument("homography: needs at least four point pairs");
    }
    std::vector<QPointF> from;
    std::vector<QPointF> to;
    for (const PointPair& pair : pairs) {
        from.push_back(pair.from);
        to.push_back(pair.to);
    }
    const QTransform normFrom = Normalising(from);
    const QTransform normTo = Normalising(to);

    Matrix8 normal{};
    for (const PointPair& pair : pairs) {
        const QPointF p = normFrom.map(pair.from);
        const QPointF q = normTo.map(pair.to);
        const double u = p.x(), v = p.y(), x = q.x(), y = q.y();
        // From x = (h0 u + h1 v + h2) / (h6 u + h7 v + 1), multiplied out to be linear in h.
        AddEquation(normal, {u, v, 1, 0, 0, 0, -u * x, -v * x}, x);
        AddEquation(normal, {0, 0, 0, u, v, 1, -u * y, -v * y}, y);
    }
    const std::array<double, 8> h = Solve(normal);
    // QTransform keeps points as row vectors: its matrix is the transpose of h.
    const QTransform normalised(h[0], h[3], h[6], h[1], h[4], h[7], h[2], h[5], 1.0);

    HomographyFit fit;
    // With row vectors the leftmost transform applies first: normalise, map, then return to the
    // units of the target points.
    fit.transform = normFrom * normalised * normTo.inverted();
    double sumSquares = 0;
    for (const PointPair& pair : pairs) {
        const QPointF d = fit.transform.map(pair.from) - pair.to;
        const double error = std::hypot(d.x(), d.y());
        sumSquares += error * error;
        fit.maxError = std::max(fit.maxError, error);
    }
    fit.rmsError = std::sqrt(sumSquares / static_cast<double>(pairs.size()));
    return fit;
}

} // namespace geometry
