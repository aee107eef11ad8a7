#pragma once

#include <optional>

namespace nb::calc {
class Calculator;
}

namespace nb::math {

/// A whole number from 1 to the whole part of `bound`, for a draw from 0 to under 1; nothing for a
/// bound below 1.
std::optional<double> wholeUpTo(double bound, double draw);

/// Replaces the active value by such a number, and tapes it as the function "Randx".
void placeRandomWhole(calc::Calculator& calculator, double draw);

} // namespace nb::math
