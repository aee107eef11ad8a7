#include "calc/engine/whole_results.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nb::calc {

double settleWhole(double result, double scale) {
    // From here on a genuine fraction can be as small as the rounding error.
    constexpr double largestScale = 1e13;
    constexpr double relativeError = 2 * std::numeric_limits<double>::epsilon();

    const double size = std::max(std::abs(result), scale);
    const double whole = std::round(result);
    const bool isRoundingError = size < largestScale && std::abs(result - whole) <= size * relativeError;
    // Adding zero turns -0 into 0.
    return (isRoundingError ? whole : result) + 0.0;
}

} // namespace nb::calc
