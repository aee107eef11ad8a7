#pragma once

#include "expr/fits/curves.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

/// The fits that scripts call on memory values beside the menu's: a cubic through the points, an
/// exponential found by gradient descent, and a natural cubic spline.
namespace nb::expr {

/// The coefficients of the least-squares polynomial, the constant first. Points that cannot tell
/// the coefficients apart give zeros.
std::vector<double> polynomialCoefficients(std::span<const FitPoint> points, int degree);

/// "Y =  2.0000000 * X^2 - 3.0000000 * X^1 + 1.0000000 ": terms that are 0 to the decimals written
/// are left out, and every term but the first has its sign before it.
QString cubicEquation(std::span<const double> coefficients);

/// y = a e^(b x) on values that have been scaled to about 1.
struct Exponential {
    double a = 1;
    double b = 0.01;
};

/// Why the descent stopped short.
enum class DescentFailure { NoUsablePoint };

/// What the descent ended with, and whether a came so close to 0 that it was put back to 1.
struct DescentResult {
    Exponential curve;
    bool aWasReset = false;
};

/// At most 1000 steps of gradient descent from `start`, stopping once the squared error is small.
std::variant<DescentResult, DescentFailure> descend(std::span<const FitPoint> points, Exponential start);

/// "Y = 12.34567890 * EXP(0.01000000 * X)".
QString exponentialEquation(const Exponential& curve);

/// The exponent that the memory fits never go beyond.
inline constexpr double highestExponent = 700;

/// One piece of a spline: A + B t + C t^2 + D t^3 with t measured from the piece's first knot.
struct SplinePiece {
    double a, b, c, d;
};

/// The natural cubic spline through the points, in order of x; nothing when two knots coincide or
/// there are fewer than two.
std::optional<std::vector<SplinePiece>> naturalSpline(std::span<const FitPoint> knots);

/// The spline's value at x, from the piece that holds x; the outer pieces reach beyond the knots.
double splineAt(std::span<const FitPoint> knots, std::span<const SplinePiece> pieces, double x);

} // namespace nb::expr
