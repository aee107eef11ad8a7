#pragma once

namespace nb {
struct Context;
}

namespace nb::memory {

class Memory;

/// What a regression runs over and where its result is shown.
struct RegressionRequest {
    bool allCells = false;  ///< Otherwise the cells of the domain.
    bool onDesktop = false; ///< In a free window instead of one inside the calculator.
};

/// Fits a line through the cells, shows it, copies its equation and charts it. Tells whether it could.
bool showRegression(Context& context, Memory& memory, RegressionRequest request);

} // namespace nb::memory
