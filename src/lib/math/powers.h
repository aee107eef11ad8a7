#pragma once

// Powers, roots and logarithms. A result that is mathematically whole comes out whole. Like those
// of <cmath>, the functions of lib/math give NaN or infinity outside their domain.
namespace nb::lib {

/// The integer part of x / y; 0 when y is 0.
double quotient(double x, double y);

/// x to the power y. With a fractional y, a negative x gives minus the power of its magnitude and
/// 0 gives 0.
double power(double x, double y);

/// x to the power y for a positive x only.
double positivePower(double x, double y);

/// The n-th root. x comes back unchanged when n is 0, or when x is negative and n is even.
double nthRoot(double x, double n);

/// The cube root, negative for a negative x.
double cubeRoot(double x);

/// The natural logarithm; x itself when it is not positive.
double naturalLog(double x);

/// The logarithm to a base; 0 when either is not positive or the base is 1.
double logarithm(double x, double base);

/// What an amount grows to at a fixed yearly rate.
double compounded(double amount, double percentPerYear, double years);

/// The area of the triangle with these sides.
double heronArea(double a, double b, double c);

} // namespace nb::lib
