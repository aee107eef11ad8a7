#pragma once

#include <functional>

namespace nb::math {

/// The place, from 1, of the first of `count` ascending numbers that is at least `value`; `count`
/// itself when none is. `at` gives the number at a place.
int firstPlaceAtLeast(double value, int count, const std::function<double(int)>& at);

} // namespace nb::math
