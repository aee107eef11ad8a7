#pragma once

namespace nb {

/// Rounds half away from zero on the number as written to 15 digits: 2.675 to two decimals is 2.68.
/// Negative decimals round to tens, hundreds and so on.
double roundTo(double value, int decimals = 0);

/// The number as written to 15 digits, without the noise of binary arithmetic: 0.1 + 0.2 gives 0.3.
double asWritten(double value);

/// The number cut toward zero.
double integerPart(double value);

/// True when the number has no fraction.
bool isWhole(double value);

/// The remainder with the sign of the divisor: -3 modulo 2 is 1. The divisor must not be 0.
double modulo(double value, double divisor);

/// The integer part as an `int`; a number beyond its range gives the nearer end, and NaN gives 0.
int clampedInt(double value);

} // namespace nb
