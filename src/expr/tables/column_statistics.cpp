/*
 * Reads a field of a table into plain numbers and works out one statistic of them at a time. A
 * caller can take the numbers once and then ask for several statistics without reading the table
 * again.
 */
#include "expr/tables/column_statistics.h"

#include "lib/statistics.h"
#include "platform/core/error.h"
#include "platform/tables/table.h"

#include <cmath>

namespace nb::expr {

const QStringList& statisticCaptions() {
    // The enum starts at 1, so a caption stands at its statistic's value less one: Median is 8 and
    // its caption is at index 7.
    static const QStringList captions{"Sum",      "Average", "Minimum", "Maximum", "Standard Deviation",
                                      "Variance", "Count",   "Median"};
    return captions;
}

std::vector<double> columnNumbers(Table& table, const QString& field) {
    const int index = table.fieldIndex(field);
    std::vector<double> numbers;
    numbers.reserve(table.count());
    for (int record = 1; record <= table.count(); ++record)
        numbers.push_back(NumberField::fromValue(table.value(record, index)));
    return numbers;
}

namespace {

double anyStatistic(Statistic statistic, const std::vector<double>& values) {
    switch (statistic) {
    case Statistic::Sum: return lib::sum(values);
    case Statistic::Average: return lib::mean(values);
    case Statistic::Minimum: return lib::minimum(values);
    case Statistic::Maximum: return lib::maximum(values);
    case Statistic::StandardDeviation: return lib::standardDeviation(values);
    case Statistic::Variance: return lib::variance(values);
    case Statistic::Count: return static_cast<double>(values.size());
    case Statistic::Median:
        // Tested before the library is called, as an empty list has no middle value.
        if (values.empty())
            throw Error("A table without rows has no median.");
        return lib::median(values);
    }
    return 0;
}

} // namespace

double columnStatistic(Statistic statistic, const std::vector<double>& values) {
    const double result = anyStatistic(statistic, values);
    // Catches NaN as well as infinity, so neither reaches the caller as a result.
    if (!std::isfinite(result))
        throw Error("The result is too large for a number.");
    return result;
}

} // namespace nb::expr
