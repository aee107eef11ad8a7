#pragma once

#include "platform/tables/field.h"

#include <array>
#include <optional>
#include <vector>

namespace nb {
class Record;
class Store;
} // namespace nb

/// Small data sets that users type for charts: a title, two captions and twenty x, y pairs.
namespace nb::chartdata {

/// The pairs of a data set.
constexpr int slotCount = 20;

/// The most data sets that one chart combines.
constexpr int mostCombined = 4;

/// The stored data sets, one record each.
struct DataSetSchema : Schema {
    DataSetSchema();

    TextField title;
    TextField xCaption;
    TextField yCaption;
    std::array<TextField, slotCount> x;   ///< Labels, or numbers as texts.
    std::array<NumberField, slotCount> y; ///< 0 is no value.
    FlagField numeric;                    ///< The x values are numbers.
    FlagField numbers;                    ///< Clearing the x values numbers them.
    IntField combine;                     ///< How many data sets, from this one on, a chart takes: 1 to 4.
    IntField direction;                   ///< 0 none, 1 as further series, 2 as further points.
    IntField typePosition;
    IntField chartType;
};
extern const DataSetSchema dataSets;

/// The chart types that a data set may have, in the order of the chart window's list.
struct ChartOptionSchema : Schema {
    ChartOptionSchema();
    TextField name{*this, "ccharttype"};
    IntField type{*this, "nchart"};
};
extern const ChartOptionSchema chartOptions;

/// How the data sets after the first join a chart.
enum class Combining { None = 0, AsSeries = 1, AsPoints = 2 };

/// One data set as a chart takes it.
struct DataSet {
    QString yCaption;
    std::array<QString, slotCount> x;
    std::array<double, slotCount> y{};

    static DataSet readFrom(const Record& record);
};

/// A row of the chart's table: its x and a value for each series.
struct PlotRow {
    Value x;
    std::vector<double> values;
};

/// The rows that a chart of the first data set draws, with the following ones combined as asked.
/// Values of 0 are no values, and so are negative ones where `positiveOnly`. The x of a row is its
/// text, or its number when `numericX`.
struct PlotRequest {
    std::vector<DataSet> sets;
    Combining combining = Combining::None;
    bool numericX = false;
    bool positiveOnly = false;
};
std::vector<PlotRow> plotRows(const PlotRequest& request);

/// How many series such a chart has.
int seriesCount(const PlotRequest& request);

/// Makes the table `xplottable` anew and empty, with `xAxis`, `yAxis1` and further `yAxis` fields.
void makePlotTable(Store& store, int seriesCount, bool numericX);

/// Adds the rows at the end of `xplottable`.
void appendPlotRows(Store& store, const std::vector<PlotRow>& rows);

/// Puts the values of the second series on into the rows of `xplottable` from the first on.
void fillFurtherSeries(Store& store, const std::vector<PlotRow>& rows);

/// The name of the table that the chart of data sets is drawn from.
inline constexpr const char* plotTableName = "xplottable";

} // namespace nb::chartdata
