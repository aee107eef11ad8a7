/*
 * Draws numbers by stepping a 64-bit state and scrambling a copy of it.
 */
#include "platform/desktop/random.h"

#include <QRandomGenerator>

namespace nb {

Random::Random() : state_(QRandomGenerator::system()->generate64()) {}

double Random::fraction() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

int Random::between(int lowest, int highest) {
    // Counted in double, so the widest int range cannot overflow. From 1 to 6, a fraction of 0.5
    // gives 1 + 3 = 4.
    const double count = static_cast<double>(highest) - lowest + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(fraction() * count));
}

} // namespace nb
