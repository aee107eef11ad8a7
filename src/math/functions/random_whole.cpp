/*
 * Turns a draw into a whole number: bound -7.9 and draw 0.5 give 1 + floor(3.5) = 4.
 */
#include "math/functions/random_whole.h"

#include "calc/engine/calculator.h"
#include "platform/core/rounding.h"

#include <cmath>

namespace nb::math {

std::optional<double> wholeUpTo(double bound, double draw) {
    const double top = std::floor(std::abs(bound));
    if (top < 1 || !std::isfinite(top))
        return std::nullopt;
    // The minimum keeps a draw that reaches 1 within the bound.
    return std::min(top, 1 + std::floor(draw * top));
}

void placeRandomWhole(calc::Calculator& calculator, double draw) {
    calculator.finishEntry();
    // Read before the result replaces it, for the tape.
    const QString argument = calculator.text().trimmed();
    if (const std::optional<double> drawn = wholeUpTo(calculator.value(), draw)) {
        calculator.place(*drawn, {.asResult = true});
        calculator.writeTapeResult("Randx(" + argument + ") =");
    }
}

} // namespace nb::math
