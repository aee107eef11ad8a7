#pragma once

#include <span>
#include <vector>

// Plain statistics, computed stably. A statistic of nothing is 0.
namespace nb::lib {

/// A running total that keeps the digits which plain addition drops.
class Total {
public:
    void add(double value);
    double value() const { return sum_ + lost_; }

private:
    double sum_ = 0;
    double lost_ = 0;
};

/// The values added up as a `Total` does.
double sum(std::span<const double> values);

/// The arithmetic mean.
double mean(std::span<const double> values);

/// The middle value, or the mean of the two middle ones.
double median(std::vector<double> values);

/// The mean of the squared distances from the mean: it divides by n.
double variance(std::span<const double> values);

/// The root of `variance`.
double standardDeviation(std::span<const double> values);

/// The smallest value.
double minimum(std::span<const double> values);

/// The largest value.
double maximum(std::span<const double> values);

/// The largest minus the smallest value.
double range(std::span<const double> values);

} // namespace nb::lib
