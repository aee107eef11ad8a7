#pragma once

#include <QString>

#include <span>

namespace nb::memory {

/// The least-squares line through values that stand at x = 1, 2, 3 and so on.
struct Regression {
    double slope = 0;
    double intercept = 0;
    double rSquared = 1; ///< 1 also for equal values, which the line meets exactly.

    /// Needs at least two values.
    static Regression of(std::span<const double> values);

    double at(double x) const { return intercept + slope * x; }
    /// "Y = 0.000000 + 2.000000 * X"
    QString equation() const;
    /// The lines that tell the user the result for the cells of that name.
    QString report(const QString& cellsName) const;
};

} // namespace nb::memory
