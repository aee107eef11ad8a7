#pragma once

#include "platform/ui/controls.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace nb::expr {

/// The statistics that a viewer computes in itself, in the order of its options.
enum class InsideStatistic {
    Sum = 1,
    Average,
    Minimum,
    Maximum,
    StandardDev,
    Variance,
    Count,
    Selected,
    Median
};

/// The controls of a viewer that computes a statistic in itself.
struct InsideStatistics {
    /// Without a median, the options stop before it.
    InsideStatistics(Container& window, bool withMedian);

    OptionGroup statistic;
    CheckBox automatic;
    Key calculate;
    TextBox result;
    Label companionLabel;
    TextBox companion;
    CheckBox both;
};

/// The statistic over the values; for a minimum or maximum also the first row, from 1, that holds
/// it. `selected` is the value of the current row. A median of no values is an Error.
struct InsideResult {
    double value = 0;
    std::optional<int> row = {};
};
InsideResult insideStatistic(InsideStatistic statistic, const std::vector<double>& values, double selected);

} // namespace nb::expr
