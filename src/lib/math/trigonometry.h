#pragma once

#include <optional>

// The circular and hyperbolic functions that <cmath> lacks.
namespace nb::lib {

/// Degrees to radians and back.
double toRadians(double degrees);
double toDegrees(double radians);

/// The reciprocal functions in radians; 0 where they would divide by 0.
double secant(double x);
double cosecant(double x);
double cotangent(double x);

/// The arc secant; nothing between -1 and 1.
std::optional<double> arcSecant(double x);
/// The arc sine of 1 / x.
double arcCosecant(double x);
/// The arc tangent of 1 / x; pi / 2 at 0.
double arcCotangent(double x);

/// The circular functions in degrees, exact wherever the result is 0, 1/2 or 1.
double sinDegrees(double degrees);
double cosDegrees(double degrees);
double tanDegrees(double degrees);
double secDegrees(double degrees);
double cscDegrees(double degrees);
double cotDegrees(double degrees);

/// The inverse circular functions, giving degrees.
double asinDegrees(double x);
double acosDegrees(double x);
double atanDegrees(double x);

/// The reciprocal hyperbolic functions; 0 where they would divide by 0.
double coth(double x);
double sech(double x);
double csch(double x);

/// The inverse hyperbolic tangent and cotangent; 0 at 1.
double arcTanh(double x);
double arcCoth(double x);

/// The inverse hyperbolic secant and cosecant; 0 at 0.
double arcSech(double x);
double arcCsch(double x);

} // namespace nb::lib
