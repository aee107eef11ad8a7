/*
 * Builds the controls for a statistic inside a viewer and computes the chosen one over a column's
 * values. A minimum or maximum also reports its row, the selected value is handed back as given,
 * and the rest go to columnStatistic().
 */
#include "expr/tables/viewer_statistics.h"

#include "expr/tables/column_statistics.h"

#include <algorithm>

namespace nb::expr {

namespace {

// The captions must keep the order of InsideStatistic, whose numbers start at 1. Median stands
// last, so leaving it out shifts no other option.
QStringList statisticOptions(bool withMedian) {
    if (withMedian)
        return {"Sum",      "Average", "Minimum",        "Maximum", "Standard Dev",
                "Variance", "Count",   "Selected Value", "Median"};
    return {"Sum",      "Average", "Minimum",       "Maximum", "Standard Deviation",
            "Variance", "Count",   "Selected Value"};
}

} // namespace

InsideStatistics::InsideStatistics(Container& window, bool withMedian)
    : statistic(window, "Optiongroup1", statisticOptions(withMedian), withMedian ? 3 : 2),
      automatic(window, "Check1", "Auto", true),
      calculate(window, "Command2", "Calculate"),
      result(window, "Text1"),
      companionLabel(window, "Label2", "X"),
      companion(window, "Text2"),
      both(window, "BV", "Both Variables") {}

InsideResult insideStatistic(InsideStatistic statistic, const std::vector<double>& values, double selected) {
    // Exact comparison works because `wanted` was taken from these same values. The first of equal
    // values wins: for 4, 1, 1 the minimum is in row 2.
    auto rowOf = [&values](double wanted) {
        return static_cast<int>(std::find(values.begin(), values.end(), wanted) - values.begin()) + 1;
    };
    switch (statistic) {
    case InsideStatistic::Minimum:
    case InsideStatistic::Maximum: {
        // The iterators below would point past the end of an empty column and must not be
        // dereferenced, so the result is 0 without a row.
        if (values.empty())
            return {};
        const double found = statistic == InsideStatistic::Minimum
                                 ? *std::min_element(values.begin(), values.end())
                                 : *std::max_element(values.begin(), values.end());
        return {found, rowOf(found)};
    }
    case InsideStatistic::Selected: return {selected};
    case InsideStatistic::Sum: return {columnStatistic(Statistic::Sum, values)};
    case InsideStatistic::Average: return {columnStatistic(Statistic::Average, values)};
    case InsideStatistic::StandardDev: return {columnStatistic(Statistic::StandardDeviation, values)};
    case InsideStatistic::Variance: return {columnStatistic(Statistic::Variance, values)};
    case InsideStatistic::Count: return {columnStatistic(Statistic::Count, values)};
    case InsideStatistic::Median: return {columnStatistic(Statistic::Median, values)};
    }
    // Reached for a number outside the enum, which gives 0 and no row.
    return {};
}

} // namespace nb::expr
