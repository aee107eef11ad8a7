#pragma once

#include "expr/fits/memory_fits.h"

#include <QString>

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// The script fits over memory values: each writes `CurveFitResults`, tells its result in a message
/// box and gives whether it succeeded.
class MemoryFits {
public:
    explicit MemoryFits(const tools::Suite& suite) : suite_(suite) {}

    /// The least-squares cubic (a quadratic for three cells) through `CalcSubset`, shown and charted.
    bool cubic(bool allMemory) const;
    /// y = a e^(b x) through `CalcSubset` by gradient descent, shown and charted.
    bool exponential(bool allMemory) const;
    /// The natural cubic spline through every memory cell at its position.
    bool spline() const;

    /// Gradient descent from (a, b), telling the user when it fails or a had to be put back to 1.
    std::optional<Exponential> descendTelling(std::span<const FitPoint> points, Exponential start) const;
    void tellError(const QString& text) const;

private:
    void show(const QString& heading, const QString& equationTitle, const QString& equation,
              bool allMemory) const;
    void chart(const QString& legend, const QString& title) const;
    void finish() const;

    const tools::Suite& suite_;
};

} // namespace nb::expr
