#pragma once

#include "charts/chart_request.h"
#include "platform/tables/field.h"
#include "platform/tables/record.h"

#include <QColor>
#include <QString>

namespace nb {
class Store;
class Table;
} // namespace nb

namespace nb::travel {

/// The pairs that a chart takes: all, or those of one colour. The values are the positions of the
/// saved-pairs window's option group.
enum class PairGroup { All = 1, Red, Green, Blue, Purple };
/// The distances that a chart shows.
enum class PairValues { Air = 1, Driving, Both };

struct PairChartChoice {
    PairGroup group = PairGroup::All;
    PairValues values = PairValues::Air;
    bool inKilometres = false;
};

/// The colour flag of a group, or null for all pairs.
const FlagField* groupFlag(PairGroup group);
/// "All", "Red", …, as the options read.
QString groupCaption(PairGroup group);
/// The colour of a pair's first set flag, in the order red, green, blue, purple; invalid with none.
QColor pairColor(Record pair);

/// The table that charts of saved pairs are drawn from; it stays until the next chart.
inline const QString pairPlotTable = "DistPlot";

/// Copies the pairs of the group into `DistPlot`, in the given order, with both distances in the
/// chosen unit: a pair stored in the other unit is converted and rounded to a whole number.
Table& fillPairPlot(Store& store, const PairChartChoice& choice, const RecordOrder& order);

/// The chart of `DistPlot`: bars of one distance, or of both in depth.
charts::ChartRequest pairChartRequest(const PairChartChoice& choice);

/// "Chart Red Waypoint Pairs Air Distances in Miles".
QString pairChartTip(const PairChartChoice& choice);

} // namespace nb::travel
