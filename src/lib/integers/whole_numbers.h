#pragma once

#include <QStringView>

#include <optional>

namespace nb::lib {

/// The largest number whose factorial is worked out.
inline constexpr int largestFactorial = 30;

/// How many Fibonacci numbers a double holds exactly.
inline constexpr int exactFibonacciCount = 78;

/// True when the number divided by 2 leaves nothing.
bool isEven(double x);

/// True for every other number, fractions included.
bool isOdd(double x);

/// The product of the whole numbers from 2 up to n; nothing above `largestFactorial`.
std::optional<double> factorial(double n);

/// The greatest common divisor of the magnitudes of the whole parts.
double greatestCommonDivisor(double a, double b);

/// The least common multiple of the magnitudes; 0 when either is 0.
double leastCommonMultiple(double a, double b);

/// The digits summed over and over until one is left. A number up to 9 comes back unchanged.
double digitalRoot(double n);

/// The sum of 1 to 26 for each letter and of its value for each digit.
double letterSum(QStringView text);

/// The n-th Fibonacci number; n itself when it is 1 or less.
double fibonacci(double n);

/// 3n + 1 for an odd number, else n / 2.
double hailstoneStep(double n);

/// The steps, at least one, that take the rounded number down to 1.
double hailstoneLength(double start);

/// The first of start, start + 1, … that needs more than `steps`. Throws after a million tries.
double firstLongerHailstone(double start, double steps);

/// A whole number from 0 to the bound and below 100, chosen by a `draw` from 0 up to 1.
double randomUpTo(double bound, double draw);

/// For n of 3 or more a whole number from 1 to n - 2, chosen by a `draw` from 0 up to 1.
double randomBetween(double n, double draw);

} // namespace nb::lib
