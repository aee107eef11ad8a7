#pragma once

#include "platform/chart/look.h"

#include <QPolygonF>

namespace nb::chart {

/// The outline of a point shape around the origin, about as heavy as a circle of the given radius.
QPolygonF markerOutline(PointShape shape, double radius);

} // namespace nb::chart
