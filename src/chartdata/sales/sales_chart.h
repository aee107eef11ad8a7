#pragma once

#include "charts/chart_request.h"

namespace nb {
struct Context;
class Table;
} // namespace nb

namespace nb::chartdata {

/// Which rows of a sales table a chart leaves out.
struct SalesRows {
    bool total = false;
    bool quarters = false;
};

/// Writes the year totals and charts, as bars, each year column that has sales, with the month
/// rows and the rows asked for. The rows are charted from the copy `Temptable` when some are left
/// out; it stays until the next sales chart, unless the chart was refused.
void chartSales(Context& context, Table& table, SalesRows rows);

/// Charts fields of a table against its first field, whose texts name the rows along the axis.
void chartFields(Context& context, Table& table, const std::vector<charts::SeriesRequest>& series,
                 const QString& title, const QString& yCaption, int typePosition);

} // namespace nb::chartdata
