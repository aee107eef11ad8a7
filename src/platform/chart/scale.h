#pragma once

#include <QString>

#include <vector>

namespace nb::chart {

/// The least and the greatest of some values.
struct Range {
    double low = 0;
    double high = 0;

    /// Widens the range to hold the value.
    void include(double value);
};

/// A value axis that covers a range and has its ticks at 1, 2 or 5 times a power of ten.
class Scale {
public:
    /// A scale with about `wantedSteps` steps. A range without width is widened.
    Scale(Range range, int wantedSteps);

    /// The ticks in rising order; the first and the last are the ends of the axis.
    const std::vector<double>& ticks() const { return ticks_; }

    /// Where the value lies, from 0 at the low end to 1 at the high end; values beyond stop there.
    double fraction(double value) const;

    /// Whether 0 lies on the axis.
    bool holdsZero() const { return ticks_.front() <= 0 && ticks_.back() >= 0; }

    /// A tick's text, with just the digits that tell it from its neighbours.
    QString text(double tick) const;

private:
    double step_ = 1;
    std::vector<double> ticks_;
};

/// A value as a label on a shape shows it: with thousands separators and the given decimals, or,
/// with -1, with two decimals at most, or three figures below 1, and no trailing zeros.
QString valueLabelText(double value, int decimals = -1);

} // namespace nb::chart
