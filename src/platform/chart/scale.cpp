/*
 * Chooses the ticks of a value axis and writes numbers for ticks and shape labels. The constructor
 * makes the range drawable, rounds the step and stores the ticks; fraction and text then work from
 * these alone. Labels on shapes go through valueLabelText, which needs no scale.
 */
#include "platform/chart/scale.h"

#include "platform/core/number_text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace nb::chart {
namespace {

// Within these bounds neither a span nor a step can overflow or vanish.
constexpr double largestValue = 1e307;
constexpr double smallestSpan = 1e-305;
// Ticks are counted in a double, where adding 1 has no effect beyond about 9e15. With ten steps
// wanted, this keeps the count near 1e14 at most.
constexpr double smallestRelativeSpan = 1e-13;

/// Keeps a rounding error in a quotient from adding a step.
constexpr double slack = 1e-9;

constexpr int firstScientificExponent = 12;
constexpr int mostDecimals = 6;
constexpr double largestPlainLabel = 1e15;
constexpr int labelDecimals = 2;
constexpr int labelFigures = 3;

int exponentOf(double value) {
    // The value must be above 0. The slack guards powers of ten whose logarithm comes out a hair
    // too low.
    return static_cast<int>(std::floor(std::log10(value) + slack));
}

Range drawable(Range range) {
    const double low = std::clamp(range.low, -largestValue, largestValue);
    const double high = std::clamp(range.high, -largestValue, largestValue);
    const double size = std::max(std::abs(low), std::abs(high));
    if (size < smallestSpan)
        return {0, 1};
    if (high - low > std::max(size * smallestRelativeSpan, smallestSpan))
        return {low, high};
    // A range of 5 to 5 becomes 2.5 to 7.5.
    return {low - size / 2, high + size / 2};
}

double roundStep(double rough) {
    const double power = std::pow(10.0, exponentOf(rough));
    // A rough step of 23 becomes 50, and 70 falls through to 100.
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (rough <= multiple * power * (1 + slack))
            return multiple * power;
    }
    return 10 * power;
}

QString written(double value, char format, int precision) {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value, format, precision).toUpper();
}

} // namespace

void Range::include(double value) {
    // NaN fails both comparisons and leaves the range as it was.
    low = std::min(low, value);
    high = std::max(high, value);
}

Scale::Scale(Range range, int wantedSteps) {
    const auto [low, high] = drawable(range);
    step_ = roundStep((high - low) / std::max(wantedSteps, 1));
    const double first = std::floor(low / step_ + slack);
    // For 3 to 97 in 7 steps the step is 20 and the ticks run from 0 to 100. At least two ticks
    // are kept, so fraction never divides by 0.
    const double last = std::max(std::ceil(high / step_ - slack), first + 1);
    for (double multiple = first; multiple <= last; ++multiple)
        ticks_.push_back(multiple * step_);
}

double Scale::fraction(double value) const {
    const double low = ticks_.front();
    const double high = ticks_.back();
    return (std::clamp(value, low, high) - low) / (high - low);
}

QString Scale::text(double tick) const {
    if (tick == 0)
        return "0";
    const int stepExponent = exponentOf(step_);
    // The larger end decides the notation, so all ticks but 0 share it.
    const int endExponent = exponentOf(std::max(-ticks_.front(), ticks_.back()));
    if (endExponent >= firstScientificExponent || endExponent < -mostDecimals)
        return written(tick, 'e', std::max(exponentOf(std::abs(tick)) - stepExponent, 0));
    return written(tick, 'f', std::max(-stepExponent, 0));
}

QString valueLabelText(double value, int decimals) {
    if (value == 0)
        return "0";
    if (!std::isfinite(value) || std::abs(value) >= largestPlainLabel)
        return scientificText(value, labelDecimals);
    if (decimals >= 0)
        return groupedText(value, std::min(decimals, mostDecimals));
    // 0.0123 has the exponent -2 and gets 4 decimals, which shows three figures.
    const int needed = std::abs(value) >= 1 ? labelDecimals : labelFigures - 1 - exponentOf(std::abs(value));
    QString text = groupedText(value, std::clamp(needed, 0, mostDecimals));
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    // A tiny negative value can round to 0 and keep its sign.
    return text == "-0" ? "0" : text;
}

} // namespace nb::chart
