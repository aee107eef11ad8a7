/*
 * Supplies circular functions in radians and degrees, their inverses, and the hyperbolic ones
 * built on <cmath>. The degree functions all rest on one sine routine that reduces the angle while
 * it is still in degrees; the cosine is that sine a right angle further on, and the others are
 * quotients of the two. What happens at a pole differs: some functions return 0 there, while the
 * degree quotients become infinite.
 */
#include "lib/math/trigonometry.h"

#include <cmath>
#include <numbers>

namespace nb::lib {
namespace {

constexpr double rightAngle = 90;
constexpr double radiansPerDegree = std::numbers::pi / 180;

double reciprocalOrZero(double x) {
    // Only an exact 0 is caught. A cosine that rounding leaves slightly off 0 gives a very large
    // result instead.
    return x == 0 ? 0 : 1 / x;
}

/// The extra digits make the arc sine of 1/2 exactly 30.
double preciseDegrees(long double radians) {
    return static_cast<double>(radians * 180 / std::numbers::pi_v<long double>);
}

/// The sine of an angle plus some right angles. Whole right angles come off before the conversion
/// to radians, which is where exactness would be lost.
double turnedSine(double degrees, int rightAngles) {
    int turns = 0;
    // The rest lies between -45 and 45. remquo yields at least the low three bits of the quotient
    // with its sign, which is enough for the remainder by 4 even at huge angles.
    const double rest = std::remquo(degrees, rightAngle, &turns);
    // Adding 4 brings negative turns into 0 to 3. For the sine of 150, turns is 2 and the rest is
    // -30, so the quadrant is 2, the size is -0.5 and the result is 0.5.
    const int quadrant = ((turns + rightAngles) % 4 + 4) % 4;
    // Odd quadrants take the cosine of the rest. At 45 the even ones take it too, so that sine and
    // cosine match exactly and the tangent is exactly 1.
    double size = 0;
    if (quadrant % 2 == 1)
        size = std::cos(toRadians(rest));
    else if (std::abs(rest) == rightAngle / 3)
        size = std::copysign(0.5, rest);
    else if (std::abs(rest) == rightAngle / 2)
        size = std::copysign(std::cos(toRadians(rest)), rest);
    else
        size = std::sin(toRadians(rest));
    // Adding 0.0 turns a negative zero, as for the sine of 180, into plain 0.
    return (quadrant < 2 ? size : -size) + 0.0;
}

} // namespace

double toRadians(double degrees) {
    return degrees * radiansPerDegree;
}

double toDegrees(double radians) {
    return radians / radiansPerDegree;
}

double secant(double x) {
    return reciprocalOrZero(std::cos(x));
}

double cosecant(double x) {
    return reciprocalOrZero(std::sin(x));
}

double cotangent(double x) {
    return reciprocalOrZero(std::tan(x));
}

std::optional<double> arcSecant(double x) {
    if (std::abs(x) < 1)
        return std::nullopt;
    // Within -1 and 1 the reciprocal would leave the domain of the arc cosine. arcCosecant has no
    // such test and gives NaN there.
    return std::acos(1 / x);
}

double arcCosecant(double x) {
    return std::asin(1 / x);
}

double arcCotangent(double x) {
    // The value at 0 is the limit from above; a negative x gives a negative angle.
    return x == 0 ? std::numbers::pi / 2 : std::atan(1 / x);
}

double sinDegrees(double degrees) {
    return turnedSine(degrees, 0);
}

double cosDegrees(double degrees) {
    return turnedSine(degrees, 1);
}

double tanDegrees(double degrees) {
    return sinDegrees(degrees) / cosDegrees(degrees) + 0.0;
}

double secDegrees(double degrees) {
    return 1 / cosDegrees(degrees);
}

double cscDegrees(double degrees) {
    return 1 / sinDegrees(degrees);
}

double cotDegrees(double degrees) {
    return cosDegrees(degrees) / sinDegrees(degrees) + 0.0;
}

double asinDegrees(double x) {
    return preciseDegrees(std::asin(static_cast<long double>(x)));
}

double acosDegrees(double x) {
    return preciseDegrees(std::acos(static_cast<long double>(x)));
}

double atanDegrees(double x) {
    return preciseDegrees(std::atan(static_cast<long double>(x)));
}

double coth(double x) {
    return reciprocalOrZero(std::tanh(x));
}

double sech(double x) {
    return 1 / std::cosh(x);
}

double csch(double x) {
    return reciprocalOrZero(std::sinh(x));
}

double arcTanh(double x) {
    // Only 1 is replaced by 0; -1 still gives minus infinity. arcCoth inherits both cases, since 1
    // / x keeps them.
    return x == 1 ? 0 : std::atanh(x);
}

double arcCoth(double x) {
    return arcTanh(1 / x);
}

double arcSech(double x) {
    return x == 0 ? 0 : std::acosh(1 / x);
}

double arcCsch(double x) {
    return std::asinh(reciprocalOrZero(x));
}

} // namespace nb::lib
