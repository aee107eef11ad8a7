/*
 * Checks the statistics worked out from the flight log. computeStats returns sums, counts and
 * extremes in one result and also fills count tables in the store, so the tests look in both
 * places. Averages are not stored but made from a sum and a count, and statTime turns minutes into
 * text. The first test follows three segments through all of this, and the second covers an empty
 * log and a few limits.
 */
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/statistics/flight_stats.h"
#include "pilotlog/statistics/stat_tables.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"
#include "platform/ui/context.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::pilotlog {
namespace {

const FlightLogSchema& f = flightLogTable;

class Statistics : public ::testing::Test {
protected:
    Store& store() { return app.context().store; }
    Table& log() { return store()[flightLogTable]; }
    // The view has no filter, so the whole log is measured, in the order of its day numbers.
    FlightStats compute() { return computeStats(store(), TableView(log(), {}, {f.dayNumber})); }

    test::TestProgram app{app::companion()};
};

TEST_F(Statistics, TheWorkedExample) {
    log().append({{f.date, QDate(2024, 3, 1)},
                  {f.daySegment, 1},
                  {f.blockMinutes, 120},
                  {f.takeoff, true},
                  {f.tail, "N101"},
                  {f.from, "JFK"},
                  {f.to, "ORD"},
                  {f.equipment, "B738"},
                  {f.dutyShare, 165},
                  {f.turnMinutes, 45}});
    log().append({{f.date, QDate(2024, 3, 1)},
                  {f.daySegment, 2},
                  {f.blockMinutes, 150},
                  {f.landing, true},
                  {f.tail, "N102"},
                  {f.from, "ORD"},
                  {f.to, "LAX"},
                  {f.equipment, "B738"},
                  {f.dutyShare, 195},
                  {f.layover, true},
                  {f.layoverCity, "LAX"},
                  {f.layoverMinutes, 900}});
    // The deadhead is longer than both flown segments, which shows where deadheads count and where
    // they do not.
    log().append({{f.date, QDate(2024, 3, 2)},
                  {f.daySegment, 1},
                  {f.deadhead, true},
                  {f.blockMinutes, 300},
                  {f.tail, "N103"},
                  {f.from, "LAX"},
                  {f.to, "JFK"},
                  {f.equipment, "A321"},
                  {f.dutyShare, 330},
                  {f.lastSegment, true},
                  {f.credit, "10.30"}});
    const FlightStats stats = compute();
    // Only flown segments add up here, 120 + 150 = 270 minutes.
    EXPECT_EQ(statTime(stats.flightMinutes), "  4.30");
    EXPECT_EQ(statTime(stats.deadheadMinutes), "  5.00");
    EXPECT_EQ(stats.segments, 3);
    // The deadhead is among the three segments, so the average is 270 / 3 = 90 minutes.
    EXPECT_EQ(statTime(average(stats.flightMinutes, stats.segments)), "  1.30");
    EXPECT_EQ(statTime(stats.shortestSegment), "  2.00");
    // The longest segment is the deadhead with its 300 minutes, although it adds nothing to the
    // flight time.
    EXPECT_EQ(statTime(stats.longestSegment), "  5.00");
    EXPECT_EQ(stats.days, 2);
    // The credit of 10.30 is 630 minutes, and over two days that makes 315.
    EXPECT_EQ(statTime(average(stats.creditMinutes, stats.days)), "  5.15");
    EXPECT_EQ(statTime(average(stats.flightMinutes, stats.days)), "  2.15");
    // Duty includes the deadhead, 165 + 195 + 330 = 690 minutes.
    EXPECT_EQ(statTime(stats.dutyMinutes), " 11.30");
    EXPECT_EQ(stats.mostSegmentsInADay, 2);
    EXPECT_EQ(statTime(average(stats.creditMinutes, stats.trips)), " 10.30");
    // Two of the rows have no turn time, and they must not pull the shortest turn down to 0.
    EXPECT_EQ(statTime(stats.shortestTurn), "  0.45");
    // With one layover of 900 minutes the longest and the shortest are the same.
    EXPECT_EQ(statTime(stats.longestLayover), " 15.00");
    EXPECT_EQ(statTime(stats.shortestLayover), " 15.00");
    EXPECT_EQ(store()[tailCounts].count(), 3);
    EXPECT_EQ(store()[layoverCounts].count(), 1);
    EXPECT_EQ(store()[layoverCounts].first()[layoverCounts.timeText], " 15.00");
    // Each of the three arrival airports gets a row, so the deadhead's arrival and the segment
    // without a landing mark are counted too.
    EXPECT_EQ(store()[landingCounts].count(), 3);
    EXPECT_EQ(store()[cityPairCounts].count(), 3);
    // B738 was used twice and A321 once, and the first row holds the larger count.
    EXPECT_EQ(store()[typeCounts].first()[typeCounts.frequency], 2);
}

TEST_F(Statistics, NothingToMeasureShowsNothingAndLongTurnsCount) {
    FlightStats stats = compute();
    // With no rows the extremes and the averages come out as zero, so an average over no turns
    // must not divide by its count.
    EXPECT_EQ(statTime(stats.shortestTurn), "  0.00");
    EXPECT_EQ(statTime(average(stats.turnMinutes, stats.turns)), "  0.00");
    EXPECT_EQ(statTime(stats.shortestLayover), "  0.00");
    log().append({{f.date, QDate(2024, 3, 1)}, {f.turnMinutes, 900}});
    stats = compute();
    // A turn of 15 hours that is not marked as a layover still counts as a turn, whatever its
    // length.
    EXPECT_EQ(stats.shortestTurn, 900);
    // Half a minute is rounded up before hours and minutes are split, which gives 2.00 and not
    // 1.60.
    EXPECT_EQ(statTime(119.5), "  2.00");
    EXPECT_EQ(statTime(74070), "1234.30");
}

} // namespace
} // namespace nb::pilotlog
