/*
 * Builds what a chart of saved pairs needs: a working table, the request that describes the chart,
 * and the tip for its key. One small table ties each colour group to its caption, flag field and
 * colour, and the other functions read from it. The plot table is a copy, so converting distances
 * and dropping pairs leaves the saved records as they are. The table and the request must be made
 * from the same choice, because the request only names the fields and the unit and does not look
 * at the rows.
 */
#include "travel/pairs/pair_chart.h"

#include "platform/core/rounding.h"
#include "platform/tables/store.h"
#include "travel/data/distance_tables.h"

namespace nb::travel {
namespace {

struct GroupRow {
    PairGroup group;
    const char* caption;
    const FlagField* flag;
    QColor color;
};

// The order of the rows matters: pairColor() takes the first set flag it meets. "All" has no flag,
// so it never gives a colour and never filters.
const GroupRow groups[] = {
    {PairGroup::All, "All", nullptr, {}},
    {PairGroup::Red, "Red", &distancePairs.red, {255, 0, 0}},
    {PairGroup::Green, "Green", &distancePairs.green, {0, 255, 0}},
    {PairGroup::Blue, "Blue", &distancePairs.blue, {0, 0, 255}},
    {PairGroup::Purple, "Purple", &distancePairs.purple, {255, 0, 255}},
};

const GroupRow& rowOf(PairGroup group) {
    for (const GroupRow& row : groups)
        if (row.group == group)
            return row;
    // A group without a row of its own is treated as "All", so callers always get a valid row.
    return groups[0];
}

QString unitText(bool inKilometres) {
    return inKilometres ? "(KM)" : "(Miles)";
}

} // namespace

const FlagField* groupFlag(PairGroup group) {
    return rowOf(group).flag;
}

QString groupCaption(PairGroup group) {
    return rowOf(group).caption;
}

// A pair with both red and blue set is drawn red, though it belongs to both groups when
// fillPairPlot() filters.
QColor pairColor(Record pair) {
    for (const GroupRow& row : groups)
        if (row.flag && pair[*row.flag])
            return row.color;
    return {};
}

Table& fillPairPlot(Store& store, const PairChartChoice& choice, const RecordOrder& order) {
    Table& plot = store.copy(store[distancePairs], pairPlotTable);
    if (!order.empty())
        plot.sort(order);
    // The factor suits only pairs stored in the other unit. With kilometres chosen, a pair saved
    // as 100 miles becomes 161, while one saved in kilometres is skipped below and keeps its exact
    // figure.
    const double factor = choice.inKilometres ? kilometresPerMile : milesPerKilometre;
    for (Record pair : plot) {
        if (pair[distancePairs.inKilometres] == choice.inKilometres)
            continue;
        for (const NumberField* distance : {&distancePairs.airDistance, &distancePairs.driveDistance})
            pair.set(*distance, roundTo(pair[*distance] * factor));
    }
    // "All" gives a null flag, which leaves the copy whole.
    if (const FlagField* flag = groupFlag(choice.group))
        plot.removeIf([flag](Record pair) { return !pair[*flag]; });
    return plot;
}

charts::ChartRequest pairChartRequest(const PairChartChoice& choice) {
    const QString unit = unitText(choice.inKilometres);
    const QString group = " \"" + groupCaption(choice.group) + "\" ";
    const QString air = distancePairs.airDistance.name();
    const QString drive = distancePairs.driveDistance.name();
    charts::ChartRequest request{
        .typePosition = charts::position::bars,
        .labelField = distancePairs.key.name(),
        .xCaption = "Waypoint Pair",
        .discrete = true,
        .shapeLabels = {.extraText = unit},
    };
    QString firstWords;
    switch (choice.values) {
    case PairValues::Air:
        request.series = {{air, "Air Dist " + unit}};
        firstWords = "Air Distance Between";
        request.yCaption = "Flight Distance";
        break;
    case PairValues::Driving:
        request.series = {{drive, "Driving Dist " + unit}};
        firstWords = "Driving Distance Between";
        request.yCaption = "Driving Distance";
        break;
    case PairValues::Both:
        // Two series need the bars in depth. The driving distance comes first and the air distance
        // second.
        request.series = {{drive, "Driving Dist " + unit}, {air, "Air Distance " + unit}};
        request.typePosition = charts::position::barsInDepth;
        firstWords = "Distance Between";
        request.yCaption = "Distance " + unit;
        break;
    }
    // The group text brings its own blanks and quotes, which gives for example: Air Distance
    // Between "Red" Waypoints (Miles).
    request.title = firstWords + group + "Waypoints " + unit;
    return request;
}

QString pairChartTip(const PairChartChoice& choice) {
    static const char* const values[] = {" Air Distances", " Driving Distances", " Air/Drive Distances"};
    // The enum starts at 1 and the array at 0, hence the subtraction: Both is 3 and reads entry 2.
    return "Chart " + groupCaption(choice.group) + " Waypoint Pairs" +
           values[static_cast<int>(choice.values) - 1] + " in " + (choice.inKilometres ? "KM" : "Miles");
}

} // namespace nb::travel
