#pragma once

namespace nb {
struct Context;
}

namespace nb::charts {

class ChartView;

/// Registers the report `multiplot`, which prints the newest chart window's chart for a script.
void addChartReport(Context& context);

/// Prints a chart on one page.
void printChart(const ChartView& view, bool withPreview);

} // namespace nb::charts
