#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nb {
struct Context;
class Table;
} // namespace nb

/// How any part of the program charts a table. The window copies the first 1000 records before the
/// call returns, so the table may then be changed or dropped.
namespace nb::charts {

/// The most series of one chart.
constexpr int mostSeries = 10;

/// The places of the chart types in the chart window's list.
namespace position {
constexpr int line = 1;
constexpr int pie = 3;
constexpr int points = 5;
constexpr int bars = 6;
constexpr int groupedBars = 7;
constexpr int barsInDepth = 13;
constexpr int pairedBars = 17;
} // namespace position

/// A number field to chart, and what the legend calls it.
struct SeriesRequest {
    QString field;
    QString legend = {};
};

/// What stands on the shapes in place of their plain values.
struct ShapeLabelRequest {
    QString expression = {}; ///< Evaluated on each record, and shown without decimals.
    QString extraText = {};  ///< Follows the value, unless `inFront`.
    bool inFront = false;
};

/// What a chart window is opened with.
struct ChartRequest {
    std::vector<SeriesRequest> series;
    int typePosition = position::line;
    QString title = {};
    QString labelField = {}; ///< Names the rows; may be empty.
    QString xCaption = {};
    QString yCaption = {};
    bool discrete = false; ///< Shows the values on the shapes, and the rows in the legend of a pie.
    ShapeLabelRequest shapeLabels = {};
    bool ofMemory = false; ///< An extra text in front then reads "Mem text: ".
};

/// Opens a chart window, or tells the user that ten are open. A field that the table lacks is an Error.
void showChart(Context& context, Table& table, const ChartRequest& request);

/// What the alternate chart window is opened with.
struct AlternateChartRequest {
    QStringList fields;
    int typePosition = 1; ///< The list begins: 2D bar, 3D bar, 2D line, 3D line.
    QString title = {};
};

/// Opens the alternate chart window, in place of the one that is open.
void showAlternateChart(Context& context, Table& table, const AlternateChartRequest& request);

} // namespace nb::charts
