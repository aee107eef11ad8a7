/*
 * Computes sums, averages, spread and extremes of a list of numbers. The mean and the variance add
 * through Total, which carries rounding losses along, and the other results build on these or on a
 * partial sort.
 */
#include "lib/statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace nb::lib {

void Total::add(double value) {
    // The larger operand survives the addition, so subtracting it first recovers what the smaller
    // one lost. Adding 1 to 1e16 leaves 1e16, and lost_ takes the 1.
    const double next = sum_ + value;
    // After an overflow the difference would be infinity minus infinity and turn the total into
    // NaN.
    if (std::isfinite(next))
        lost_ += std::abs(sum_) >= std::abs(value) ? (sum_ - next) + value : (value - next) + sum_;
    sum_ = next;
}

double sum(std::span<const double> values) {
    Total total;
    for (const double value : values)
        total.add(value);
    return total.value();
}

double mean(std::span<const double> values) {
    return values.empty() ? 0 : sum(values) / static_cast<double>(values.size());
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ssize(values) / 2;
    // Puts the middle value in place with nothing larger before it. For 7, 1, 5, 3 that is 5; the
    // largest before it is 3, so the median is 4.
    std::ranges::nth_element(values, middle);
    if (values.size() % 2 == 1)
        return *middle;
    return std::midpoint(*std::max_element(values.begin(), middle), *middle);
}

double variance(std::span<const double> values) {
    if (values.empty())
        return 0;
    const double centre = mean(values);
    Total distances;
    Total squares;
    for (const double value : values) {
        const double distance = value - centre;
        distances.add(distance);
        squares.add(distance * distance);
    }
    // The distances would add up to 0 but for the rounding of the mean; this takes that out.
    const auto count = static_cast<double>(values.size());
    const double drift = distances.value() / count;
    // Rounding could leave a tiny negative number, whose root would be NaN.
    return std::max(squares.value() / count - drift * drift, 0.0);
}

double standardDeviation(std::span<const double> values) {
    return std::sqrt(variance(values));
}

double minimum(std::span<const double> values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

double maximum(std::span<const double> values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

double range(std::span<const double> values) {
    return maximum(values) - minimum(values);
}

} // namespace nb::lib
