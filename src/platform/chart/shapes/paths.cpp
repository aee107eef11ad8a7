/*
 * Turns a row of points into a denser path, with either flat treads or a cubic curve between
 * neighbours. Two stretches that meet at a point both take its slope from riseAt, so the curve has
 * no kink there.
 */
#include "platform/chart/shapes/paths.h"

#include <algorithm>

namespace nb::chart {
namespace {

constexpr double pixelsPerPiece = 3;

/// The rise over one step at a point: level at a peak, else the harmonic mean of both sides.
double riseAt(const QPolygonF& points, qsizetype index) {
    if (index == 0)
        return points[1].y() - points[0].y();
    const double before = points[index].y() - points[index - 1].y();
    if (index == points.size() - 1)
        return before;
    const double after = points[index + 1].y() - points[index].y();
    // Rises of 2 and 6 give 24 / 8 = 3. The test for equal signs also keeps the divisor from being
    // zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

QPolygonF steppedPath(const QPolygonF& points, double width) {
    const QPointF half(width / 2, 0);
    QPolygonF path;
    for (const QPointF point : points)
        path << point - half << point + half;
    return path;
}

QPolygonF smoothPath(const QPolygonF& points) {
    // A lone point comes back as it is and never reaches riseAt, which needs two.
    QPolygonF path = points.mid(0, 1);
    for (qsizetype index = 1; index < points.size(); ++index) {
        const QPointF from = points[index - 1];
        const QPointF way = points[index] - from;
        const double leaving = riseAt(points, index - 1);
        const double arriving = riseAt(points, index);
        const int pieces = std::max(qRound(way.x() / pixelsPerPiece), 1);
        for (int piece = 1; piece <= pieces; ++piece) {
            const double t = static_cast<double>(piece) / pieces;
            // At t = 1 the second term vanishes, so each stretch ends on its point.
            const double rise =
                t * t * (3 - 2 * t) * way.y() + t * (1 - t) * ((1 - t) * leaving - t * arriving);
            path.append(from + QPointF(t * way.x(), rise));
        }
    }
    return path;
}

} // namespace nb::chart
