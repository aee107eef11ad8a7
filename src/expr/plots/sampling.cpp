/*
 * Lists the x values at which a function is sampled and gathers how far its samples reach from the
 * axes.
 */
#include "expr/plots/sampling.h"

#include "platform/core/error.h"

#include <algorithm>
#include <cmath>

namespace nb::expr {
namespace {

constexpr double endTolerance = 1e-9;
constexpr double sameSize = 1e4; // sides equal to 4 decimals are one size
constexpr double negligible = 0.001;

double rounded(double value) {
    return std::round(value * sameSize) / sameSize;
}

bool pointsTowardEnd(const SampleRange& range) {
    return (range.end - range.begin) * range.step > 0;
}

} // namespace

std::vector<double> sampleXs(const SampleRange& range, std::size_t limit) {
    if (range.step == 0 || !std::isfinite(range.step))
        throw Error("The step of x must be a number other than 0.");
    // From 0 by 0.1 to 1, stop is 1.0000000001, so a last x that rounding puts just past 1 still
    // counts and 11 values result.
    const bool toward = pointsTowardEnd(range);
    // Past the end by this much, in the step's direction, still counts as the end.
    const double stop = range.end + range.step * endTolerance;
    std::vector<double> xs;
    for (std::size_t k = 0; xs.size() < limit; ++k) {
        const double x = range.begin + static_cast<double>(k) * range.step;
        // Stepping away from the end is bounded by size instead: from 0 by 1 with end -3 gives 0,
        // 1, 2, 3.
        const bool within =
            toward ? (range.step > 0 ? x <= stop : x >= stop) : std::abs(x) <= std::abs(range.end);
        if (!within)
            break;
        xs.push_back(x);
    }
    return xs;
}

void Extremes::addX(double x) {
    // A negative x raises only xNeg: -4 makes it 4, while xPos keeps its value.
    xNeg = std::max(xNeg, -x);
    xPos = std::max(xPos, x);
}

void Extremes::addY(double y) {
    yNeg = std::max(yNeg, -y);
    yPos = std::max(yPos, y);
}

bool Extremes::ySidesEqual() const {
    return rounded(yNeg) == rounded(yPos);
}

bool Extremes::reachesBelow() const {
    return yNeg > negligible;
}

} // namespace nb::expr
