#include "platform/tables/store.h"
#include "support/test_program.h"
#include "travel/data/distance_tables.h"
#include "travel/pairs/pair_chart.h"

#include <gtest/gtest.h>

namespace nb::travel {
namespace {

TEST(PairChart, TitleSeriesAndTypeFollowTheChosenDistances) {
    const struct {
        PairChartChoice choice;
        QString title;
        QStringList fields;
        int type;
        QString yCaption;
    } cases[] = {
        {{PairGroup::Red, PairValues::Air, false},
         "Air Distance Between \"Red\" Waypoints (Miles)",
         {"ngcdist"},
         charts::position::bars,
         "Flight Distance"},
        {{PairGroup::All, PairValues::Driving, true},
         "Driving Distance Between \"All\" Waypoints (KM)",
         {"ndrivdist"},
         charts::position::bars,
         "Driving Distance"},
        {{PairGroup::Purple, PairValues::Both, false},
         "Distance Between \"Purple\" Waypoints (Miles)",
         {"ndrivdist", "ngcdist"},
         charts::position::barsInDepth,
         "Distance (Miles)"},
    };
    for (const auto& expected : cases) {
        const charts::ChartRequest request = pairChartRequest(expected.choice);
        EXPECT_EQ(request.title, expected.title);
        QStringList fields;
        for (const charts::SeriesRequest& series : request.series)
            fields << series.field;
        EXPECT_EQ(fields, expected.fields) << expected.title.toStdString();
        EXPECT_EQ(request.typePosition, expected.type);
        EXPECT_EQ(request.yCaption, expected.yCaption);
        EXPECT_EQ(request.labelField, "wpt_pair");
    }
    EXPECT_EQ(pairChartTip({PairGroup::Green, PairValues::Both, true}),
              "Chart Green Waypoint Pairs Air/Drive Distances in KM");
}

TEST(PairChart, ThePlotHoldsTheGroupInOneUnitAndInTheListsOrder) {
    test::TestProgram app;
    Store& store = app.context().store;
    Table& pairs = store[distancePairs];
    pairs.append({{distancePairs.key, "AAA-BBB"},
                  {distancePairs.airDistance, 1000},
                  {distancePairs.driveDistance, 1210}});
    pairs.append({{distancePairs.key, "CCC-DDD"},
                  {distancePairs.airDistance, 805},
                  {distancePairs.driveDistance, 974.05},
                  {distancePairs.inKilometres, true},
                  {distancePairs.blue, true},
                  {distancePairs.red, true}});
    Table& inKilometres = fillPairPlot(store, {PairGroup::All, PairValues::Air, true},
                                       {descending(SortKey(distancePairs.key))});
    ASSERT_EQ(inKilometres.count(), 2);
    EXPECT_EQ(inKilometres[1][distancePairs.key], "CCC-DDD");
    EXPECT_EQ(inKilometres[1][distancePairs.airDistance], 805);
    EXPECT_EQ(inKilometres[2][distancePairs.airDistance], 1610);
    EXPECT_EQ(inKilometres[2][distancePairs.driveDistance], 1948); // 1948.1
    Table& blue = fillPairPlot(store, {PairGroup::Blue, PairValues::Both, false}, {});
    ASSERT_EQ(blue.count(), 1);
    EXPECT_EQ(blue[1][distancePairs.airDistance], 499);   // 499.1
    EXPECT_EQ(blue[1][distancePairs.driveDistance], 604); // 603.911
    EXPECT_TRUE(fillPairPlot(store, {PairGroup::Green, PairValues::Air, false}, {}).isEmpty());
    EXPECT_EQ(pairs.count(), 2);
    EXPECT_EQ(pairColor(pairs[2]), QColor(255, 0, 0));
    EXPECT_FALSE(pairColor(pairs[1]).isValid());
}

} // namespace
} // namespace nb::travel
