#include "math/converters/coordinates.h"

#include "lib/math/trigonometry.h"

#include <cmath>

namespace nb::math {

PlanePoint toRectangular(PolarPoint point) {
    return {point.radius * lib::cosDegrees(point.degrees), point.radius * lib::sinDegrees(point.degrees)};
}

PolarPoint toPolar(PlanePoint point) {
    const auto [x, y] = point;
    const double radius = std::hypot(x, y);
    if (radius == 0)
        return {};
    const double base = lib::acosDegrees(std::abs(x) / radius);
    double degrees = base;
    if (x < 0 && y == 0)
        degrees = 180;
    else if (x == 0 && y < 0)
        degrees = 270;
    else if (x < 0 && y > 0)
        degrees = 180 - base;
    else if (x < 0 && y < 0)
        degrees = base + 180;
    else if (x > 0 && y < 0)
        degrees = 360 - base;
    return {radius, degrees};
}

} // namespace nb::math
