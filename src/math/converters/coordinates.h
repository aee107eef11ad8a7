#pragma once

namespace nb::math {

/// A point of the plane in both forms; the angle in degrees, from 0 to under 360.
struct PlanePoint {
    double x = 0;
    double y = 0;
};

struct PolarPoint {
    double radius = 0;
    double degrees = 0;
};

PlanePoint toRectangular(PolarPoint point);
PolarPoint toPolar(PlanePoint point);

} // namespace nb::math
