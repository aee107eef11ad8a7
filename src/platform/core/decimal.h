#pragma once

#include <cstdint>

namespace nb {

/// 2^53: every whole number below it is held exactly by a double.
inline constexpr double exactWholeLimit = 9007199254740992.0;

/// A finite number as people write it, `digits` x 10^`exponent`. Rounding works on this form, so
/// that 2.675 is a tie although the nearest double lies just below it.
struct Decimal {
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;

    /// The number to 15 significant digits; a whole number below 2^53 keeps all of its digits.
    static Decimal of(double value);
    /// `of(value).roundedTo(decimals)`, much faster away from a tie.
    static Decimal rounded(double value, int decimals);

    /// Rounds half away from zero. A result of zero is never negative.
    Decimal roundedTo(int decimals) const;
    /// The same number with no zero at the end of `digits`.
    Decimal withoutTrailingZeros() const;
    /// The length of `digits` when written; 1 for zero.
    int digitCount() const;
    /// The power of ten of the first digit; 0 for zero.
    int magnitude() const;
    /// The nearest finite double.
    double toDouble() const;
};

} // namespace nb
