#pragma once

namespace nb::calc {

/// The whole number that a result misses only by the rounding of binary fractions, else the result:
/// 4.35 x 100 is 435. `scale` is the size of the operands where it exceeds that of the result.
double settleWhole(double result, double scale = 0);

} // namespace nb::calc
