#include "lib/math/powers.h"

#include "platform/core/rounding.h"

#include <cmath>
#include <limits>

namespace nb::lib {
namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

/// The nearest whole number when it is within `roundings` rounding errors, else the value.
double snapToWhole(double value, double roundings) {
    const double whole = std::round(value);
    return std::abs(value - whole) <= std::abs(whole) * roundings * epsilon ? whole : value;
}

/// A power whose exponent is a fraction such as 2/3, which a double holds only nearly. That error
/// grows with the logarithm of the result.
double fractionalPower(double size, double exponent) {
    const double result = std::pow(size, exponent);
    return result < 1 ? result : snapToWhole(result, 1 + std::log(result) / 2);
}

double positiveRoot(double size, double n) {
    if (n == 2)
        return std::sqrt(size);
    if (!isWhole(n))
        return fractionalPower(size, 1 / n);
    // The extra digits keep the error of 1 / n out of the result.
    return static_cast<double>(std::pow(static_cast<long double>(size), 1.0L / n));
}

} // namespace

double quotient(double x, double y) {
    return y == 0 ? 0 : integerPart(x / y);
}

double power(double x, double y) {
    if (isWhole(y))
        return std::pow(x, y);
    if (x == 0)
        return 0;
    const double size = std::abs(x);
    return std::copysign(isWhole(1 / y) ? positiveRoot(size, 1 / y) : fractionalPower(size, y), x);
}

double positivePower(double x, double y) {
    return x > 0 ? power(x, y) : std::numeric_limits<double>::quiet_NaN();
}

double nthRoot(double x, double n) {
    const double parity = modulo(n, 2);
    if (n == 0 || x == 0 || (x < 0 && parity == 0))
        return x;
    const double root = positiveRoot(std::abs(x), n);
    return x < 0 && parity == 1 ? -root : root;
}

double cubeRoot(double x) {
    return nthRoot(x, 3);
}

double naturalLog(double x) {
    return x > 0 ? std::log(x) : x;
}

double logarithm(double x, double base) {
    if (x <= 0 || base <= 0 || base == 1)
        return 0;
    const double result = std::log(x) / std::log(base);
    const double whole = std::round(result);
    // The base's own rounding error is multiplied by the exponent.
    const double roundings = isWhole(base) ? 0 : std::abs(whole);
    const bool isExact = std::abs(std::pow(base, whole) - x) <= x * roundings * epsilon;
    return isExact ? whole + 0.0 : result;
}

double compounded(double amount, double percentPerYear, double years) {
    return amount * positivePower(1 + percentPerYear / 100, years);
}

double heronArea(double a, double b, double c) {
    const double half = (a + b + c) / 2;
    return std::sqrt(half * (half - a) * (half - b) * (half - c));
}

} // namespace nb::lib
