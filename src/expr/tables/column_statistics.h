#pragma once

#include <QStringList>

#include <vector>

namespace nb {
class Table;
}

namespace nb::expr {

/// The numbers of a field of any table, in record order.
std::vector<double> columnNumbers(Table& table, const QString& field);

/// The statistics of a column, in the order of the statistics window's options.
enum class Statistic { Sum = 1, Average, Minimum, Maximum, StandardDeviation, Variance, Count, Median };

const QStringList& statisticCaptions();

/// The statistic of the values; deviation and variance divide by n. A median of nothing, and a
/// result beyond what a number can hold, are an Error.
double columnStatistic(Statistic statistic, const std::vector<double>& values);

} // namespace nb::expr
