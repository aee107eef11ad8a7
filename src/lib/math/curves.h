#pragma once

#include <array>
#include <optional>
#include <vector>

namespace nb::lib {

/// A point of a curve.
struct CurvePoint {
    double x = 0;
    double y = 0;
};

/// 1001 points of the cubic Bézier curve with this start, two control points and end.
std::vector<CurvePoint> sampleBezier(const std::array<CurvePoint, 4>& controls);

/// y at x on the straight line between two points; nothing when x is not between them.
std::optional<double> interpolate(CurvePoint from, CurvePoint to, double x);

/// Which multiples of an angle a wave sum takes: 0, 1, 2, … or 1, 3, 5, ….
enum class Multiples { All, Odd };

/// The sum of `wave` at the multiples of an angle up to `last`. Throws for a sum without end.
double waveSum(double (*wave)(double), double angle, double last, Multiples multiples);

/// The Fourier series of a square wave, cut after some harmonics. Throws like `waveSum`.
double squareWave(double frequency, double harmonics, double degrees);

} // namespace nb::lib
