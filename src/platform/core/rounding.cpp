/*
 * Rounding and whole number helpers for doubles, where results of zero come out without a minus
 * sign.
 */
#include "platform/core/rounding.h"

#include "platform/core/decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nb {

double roundTo(double value, int decimals) {
    // `Decimal` takes finite numbers only, and a whole number has nothing to round unless
    // `decimals` is negative.
    if (!std::isfinite(value) || (decimals >= 0 && isWhole(value)))
        return value + 0.0; // Adding zero turns -0 into 0.
    return Decimal::rounded(value, decimals).toDouble();
}

double asWritten(double value) {
    return std::isfinite(value) ? Decimal::of(value).toDouble() : value;
}

double integerPart(double value) {
    return std::trunc(value) + 0.0;
}

bool isWhole(double value) {
    return std::isfinite(value) && value == std::trunc(value);
}

double modulo(double value, double divisor) {
    const double rest = std::fmod(value, divisor);
    if (rest == 0)
        return 0;
    // fmod takes the sign of the value: -3 and 2 give -1, which differs from the divisor's sign,
    // so 2 is added.
    return (rest < 0) == (divisor < 0) ? rest : rest + divisor;
}

int clampedInt(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double largest = std::numeric_limits<int>::max();
    // Clamping comes first because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(value, -largest, largest));
}

} // namespace nb
