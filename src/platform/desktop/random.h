#pragma once

#include <cstdint>

namespace nb {

/// A small, fast generator of pseudo-random numbers (SplitMix64). Not for secrets.
class Random {
public:
    /// Seeded from the system, so that no two runs are alike.
    Random();
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but not including, 1.
    double fraction();

    /// A whole number from `lowest` to `highest`, both included.
    int between(int lowest, int highest);

private:
    std::uint64_t state_;
};

} // namespace nb
