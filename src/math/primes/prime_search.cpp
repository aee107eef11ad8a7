/*
 * Halves the range of places until one is left: a number below `value` rules out its own place
 * too, while any other stays a candidate.
 */
#include "math/primes/prime_search.h"

namespace nb::math {

int firstPlaceAtLeast(double value, int count, const std::function<double(int)>& at) {
    int low = 1;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (at(middle) < value)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace nb::math
