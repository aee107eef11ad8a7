/*
 * Reduces a value to yes-or-no facts about its sign, its size and the zeros of its sine and
 * cosine.
 */
#include "calc/engine/value_flags.h"

#include "lib/math/trigonometry.h"

#include <cmath>

namespace nb::calc {

ValueFlags ValueFlags::of(double value, AngleUnit unit) {
    const bool inDegrees = unit == AngleUnit::Degrees;
    // The zero tests are exact: in radians, the double nearest to pi has a sine of about 1.2E-16,
    // which does not count as zero.
    return {
        .nonZero = value != 0,
        .notPositive = value <= 0,
        .negative = value < 0,
        .atLeastOne = value >= 1,
        .withinOne = std::abs(value) <= 1,
        .strictlyWithinOne = std::abs(value) < 1,
        .sineIsZero = (inDegrees ? lib::sinDegrees(value) : std::sin(value)) == 0,
        .cosineIsZero = (inDegrees ? lib::cosDegrees(value) : std::cos(value)) == 0,
    };
}

} // namespace nb::calc
