/*
 * Computes points on a cubic Bézier curve, values on a straight line, and sums of waves at
 * multiples of an angle. The functions keep no state between calls. Both sums run to a length that
 * the caller chooses, so they pass it through one shared limit before they loop.
 */
#include "lib/math/curves.h"

#include "lib/math/trigonometry.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nb::lib {
namespace {

constexpr int bezierSteps = 1000;
/// A sum cannot be interrupted, so it must end within a moment.
constexpr double mostTerms = 10'000'000;

// The limit also keeps the int counters of both loops far from overflow. Infinity throws; NaN
// passes, but the loops then add nothing, as with a negative count.
void checkTermCount(double terms) {
    if (terms > mostTerms)
        throw Error("A wave sum takes at most " + groupedText(mostTerms) + " terms.");
}

} // namespace

std::vector<CurvePoint> sampleBezier(const std::array<CurvePoint, 4>& controls) {
    std::vector<CurvePoint> points;
    points.reserve(bezierSteps + 1);
    for (int step = 0; step <= bezierSteps; ++step) {
        // Dividing afresh instead of adding up small steps makes the last t exactly 1, where the
        // weights are 0, 0, 0, 1 and the curve meets its end point.
        const double t = static_cast<double>(step) / bezierSteps;
        const double u = 1 - t;
        const std::array weights{u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
        CurvePoint& point = points.emplace_back();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            point.x += weights[i] * controls[i].x;
            point.y += weights[i] * controls[i].y;
        }
    }
    return points;
}

std::optional<double> interpolate(CurvePoint from, CurvePoint to, double x) {
    if (x < std::min(from.x, to.x) || x > std::max(from.x, to.x))
        return std::nullopt;
    // Here x equals both ends, and the division below would be 0 / 0.
    if (from.x == to.x)
        return from.y;
    return std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
}

double waveSum(double (*wave)(double), double angle, double last, Multiples multiples) {
    checkTermCount(last);
    const bool oddOnly = multiples == Multiples::Odd;
    double total = 0;
    for (int multiple = oddOnly ? 1 : 0; multiple <= last; multiple += oddOnly ? 2 : 1)
        total += wave(angle * multiple);
    return total;
}

double squareWave(double frequency, double harmonics, double degrees) {
    checkTermCount(harmonics);
    const double phase = toRadians(frequency) * degrees / 180;
    double total = 0;
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
        const int odd = 2 * harmonic - 1;
        total += std::sin(odd * phase) / odd;
    }
    // The factor scales the waves of 1, 3, 5, … times the phase so that the sum approaches 1 and
    // -1.
    return 4 / std::numbers::pi * total;
}

} // namespace nb::lib
