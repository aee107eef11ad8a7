#pragma once

#include <QPolygonF>

namespace nb::chart {

// Each takes points from left to right at even distances.

/// A path that holds each point's height for `width`, centred on the point.
QPolygonF steppedPath(const QPolygonF& points, double width);

/// A smooth path through the points that never swings beyond them.
QPolygonF smoothPath(const QPolygonF& points);

} // namespace nb::chart
