#pragma once

#include <cstddef>
#include <vector>

namespace nb::expr {

/// Where a function is sampled: from `begin` by `step` toward `end`.
struct SampleRange {
    double begin = 0;
    double step = 1;
    double end = 0;
};

/// The x values of a range, each `begin + k * step` so that no rounding piles up. A step toward
/// `end` goes until x has passed it, taking `end` itself within a billionth of a step; a step away
/// from it goes on while |x| is at most |end|. At most `limit` values; a step of 0 is an Error.
std::vector<double> sampleXs(const SampleRange& range, std::size_t limit);

/// The farthest a function reaches on each side of the axes. Every side starts at 0, so the
/// crossing of the axes is always inside.
struct Extremes {
    double xNeg = 0; ///< the most negative x, as a positive distance
    double xPos = 0;
    double yNeg = 0; ///< the most negative y, as a positive distance
    double yPos = 0;

    void addX(double x);
    void addY(double y);
    /// Whether both sides of y are one size, to 4 decimals.
    bool ySidesEqual() const;
    /// Whether y goes below 0 by more than a trace.
    bool reachesBelow() const;
};

/// The most samples that a script's drawing takes of one function.
constexpr std::size_t drawingSampleLimit = 1'000'000;

} // namespace nb::expr
