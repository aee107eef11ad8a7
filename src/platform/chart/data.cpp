/*
 * Reads a chart's values by series and row, so that short series and non-finite numbers count as
 * gaps.
 */
#include "platform/chart/data.h"

#include <algorithm>
#include <cmath>

namespace nb::chart {

int Data::rowCount() const {
    std::size_t rows = 0;
    for (const Series& one : series)
        rows = std::max(rows, one.values.size());
    return static_cast<int>(rows);
}

bool Data::has(Item item) const {
    // The series must exist and the row must not be negative; a row past a shorter series is
    // allowed.
    const std::vector<double>& values = series[item.series].values;
    return item.row < std::ssize(values) && std::isfinite(values[item.row]);
}

double Data::value(Item item) const {
    return has(item) ? series[item.series].values[item.row] : 0;
}

} // namespace nb::chart
