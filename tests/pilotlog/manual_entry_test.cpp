/*
 * Checks the entry of flight segments by hand, from reading typed times to moving finished rows
 * into the flight log. Rows are staged in a table of their own, where ground times shift the next
 * departure and trip days and block sums are worked out from row to row. addStagedToLog then
 * copies them to the log, given a credit. The fixture starts a program for each test and works on
 * its store directly, while the grid test opens the entry window and sends it mouse events.
 */
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/manual/segment_entry.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <gtest/gtest.h>

namespace nb::pilotlog {
namespace {

const StagedSegmentSchema& s = stagedSegmentTable;

TEST(ManualEntryTimes, ReadAndWriteMinutesAndDurations) {
    // The last two digits are the minutes, with or without a point, and blanks in front are
    // ignored. So 715 and 7.15 both give 7 * 60 + 15 = 435, and empty text gives 0.
    const std::vector<std::pair<QString, int>> minutes{
        {"0715", 435}, {"715", 435}, {" 7.15", 435}, {".45", 45}, {"12.30", 750}, {"", 0}, {"2330", 1410}};
    for (const auto& [text, expected] : minutes)
        EXPECT_EQ(entryMinutes(text), expected) << text.toStdString();
    EXPECT_EQ(entryTime(435), "07.15");
    // The second argument set to false leaves out the point.
    EXPECT_EQ(entryTime(435, false), "0715");
    EXPECT_EQ(entryTime(6000), "100.00") << "hours are never cut";
    // Durations come back with a point and the hours padded to two places. Empty text stays empty
    // and does not become a zero duration.
    const std::vector<std::pair<QString, QString>> durations{
        {"215", " 2.15"},  {"2.15", " 2.15"}, {"2 15", " 2.15"}, {"1230", "12.30"},
        {"1015", "10.15"}, {"", ""},          {"45", " 0.45"},   {"415", " 4.15"}};
    for (const auto& [typed, expected] : durations)
        EXPECT_EQ(normalizedDuration(typed), expected) << typed.toStdString();
    // Refused are a single minute digit, a sign, 75 minutes, five digits, letters and three digits
    // after the point. 415 above passes where 475 fails, since minutes must stay below 60.
    for (const QString typed : {"4.5", "-1.00", "475", "12345", "abc", "4.155"})
        EXPECT_FALSE(durationEntry(typed)) << typed.toStdString();
    // Text that durationEntry turns down makes normalizedDuration throw, so callers that take free
    // input have to check first or catch the error.
    EXPECT_THROW(normalizedDuration("4.5"), Error);
}

class ManualEntry : public ::testing::Test {
protected:
    Store& store() { return app.context().store; }
    Table& rows() { return store()[stagedSegmentTable]; }
    void setHome(const QString& base, const QString& aircraft) {
        Table& profile = store()[profileTable];
        profile.first().set({{profileTable.base, base}, {profileTable.aircraftCode, aircraft}});
    }

    test::TestProgram app{app::companion()};
};

TEST_F(ManualEntry, HomeIsTheBaseAndInNewYorkTheAirportOfTheAircraft) {
    // The aircraft matters for NYC, where 330 gives JFK and 757 gives LGA. ATL is its own home
    // airport.
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {"NYC", "330", "JFK"}, {"NYC", "757", "LGA"}, {"ATL", "330", "ATL"}};
    for (const auto& [base, aircraft, home] : cases) {
        setHome(base, aircraft);
        EXPECT_EQ(homeAirport(store()), home) << base.toStdString() << aircraft.toStdString();
    }
}

TEST_F(ManualEntry, AddedRowsAreNumberedAndLeaveFromAndReturnHome) {
    setHome("NYC", "330");
    addStagedRows(store(), 2);
    // Changing the arrival of row 2 before adding more shows that a new batch leaves existing rows
    // alone and starts from home again, not from ORD.
    rows().at(2).set(s.to, "ORD");
    EXPECT_EQ(addStagedRows(store(), 3), 3);
    ASSERT_EQ(rows().count(), 5);
    // Numbers run on across both batches, from 1 to 5 without a gap.
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(rows().at(row)[s.pairingSegment], row);
    EXPECT_EQ(rows().at(3)[s.from], "JFK");
    EXPECT_EQ(rows().at(5)[s.to], "JFK");
    EXPECT_EQ(rows().at(2)[s.to], "ORD");

    deleteLastStagedRows(rows(), 12);
    EXPECT_TRUE(rows().isEmpty()) << "more than there are deletes them all";
}

TEST_F(ManualEntry, GroundTimeMovesTheNextDepartureAndMarksLayovers) {
    addStagedRows(store(), 2);
    Record first = rows().at(1);
    // An arrival at 23.30 makes a ground time of one hour cross midnight, so the next row has to
    // change its date as well as its time.
    first.set({{s.date, QDate(2024, 3, 5)}, {s.arrives, "2330"}, {s.to, "ORD"}});

    EXPECT_EQ(enterGroundTime(rows(), 1, "100"), "0030");
    EXPECT_EQ(rows().at(2)[s.departs], "0030");
    EXPECT_EQ(rows().at(2)[s.date], QDate(2024, 3, 6));
    // The record was fetched before the ground time was entered and still shows the new value, so
    // it reads the table's row and is no snapshot.
    EXPECT_EQ(first[s.ground], " 1.00");
    EXPECT_FALSE(first[s.layover]);

    enterGroundTime(rows(), 1, "1015");
    EXPECT_EQ(first[s.ground], "10.15");
    EXPECT_FALSE(first[s.layover]) << "10 hours 15 is no layover yet";
    // One minute more than 10.15 turns the stop into a layover, and the layover city is taken from
    // the arrival airport.
    enterGroundTime(rows(), 1, "1016");
    EXPECT_TRUE(first[s.layover]);
    EXPECT_EQ(first[s.layoverCity], "ORD");
    // Shortening the ground time takes the layover back and clears the city, so no stale city
    // stays in the row.
    enterGroundTime(rows(), 1, "0.45");
    EXPECT_FALSE(first[s.layover]);
    EXPECT_EQ(first[s.layoverCity], "");

    enterGroundTime(rows(), 2, "100");
    EXPECT_EQ(rows().count(), 2) << "the last row has no next one to move";
}

TEST_F(ManualEntry, TripDaysFollowLayoversAndBlocksAddUpByDay) {
    addStagedRows(store(), 4);
    const QDate day(2024, 3, 5);
    // All rows share one date, so the trip days expected below come from the ground times and
    // layovers and not from the dates.
    const std::vector<std::tuple<QString, QString, bool, bool>> segments{
        {" 1.30", " 1.00", false, false}, // block, ground, deadhead, layover
        {" 2.00", "30.00", false, true},
        {" 0.45", " 1.00", true, false},
        {" 1.00", "", false, false},
    };
    for (int k = 0; k < 4; ++k) {
        const auto& [block, ground, deadhead, layover] = segments[k];
        rows().at(k + 1).set({{s.date, day},
                              {s.block, block},
                              {s.ground, ground},
                              {s.deadhead, deadhead},
                              {s.layover, layover}});
    }
    updateTripDays(rows(), "06.00");
    // The ground time of 30.00 is 1800 minutes, of which 75 are taken off for the layover.
    EXPECT_EQ(rows().at(2)[s.layoverMinutes], 1725);
    // The layover after row 2 is long enough to skip a day, so the trip goes from day 1 to day 3
    // and the segments of the day count from 1 again.
    const int tripDays[] = {1, 1, 3, 3}, daySegments[] = {1, 2, 1, 2};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(rows().at(row)[s.tripDay], tripDays[row - 1]) << row;
        EXPECT_EQ(rows().at(row)[s.daySegment], daySegments[row - 1]) << row;
        EXPECT_EQ(rows().at(row)[s.lastSegment], row == 4) << row;
    }
    EXPECT_EQ(rows().at(3)[s.blockMinutes], 0) << "a deadhead flies no block of its own";
    EXPECT_EQ(rows().at(1)[s.turnMinutes], 60);
    // The credit handed to updateTripDays ends up on the last segment.
    EXPECT_EQ(rows().at(4)[s.credit], "06.00");

    // 1.30 + 2.00 + 0.45 + 1.00 make 5.15. The deadhead's 0.45 is part of these sums although its
    // block minutes are 0.
    EXPECT_EQ(calcDayBlocks(rows()), "05.15");
    // The day's sum starts again after the layover, at 0.45, while the pairing's sum runs on from
    // 3.30 to 4.15.
    const QStringList dayBlocks{"01.30", "03.30", "00.45", "01.45"};
    const QStringList pairingBlocks{"01.30", "03.30", "04.15", "05.15"};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(rows().at(row)[s.dayBlock], dayBlocks[row - 1]) << row;
        EXPECT_EQ(rows().at(row)[s.pairingBlock], pairingBlocks[row - 1]) << row;
    }
}

TEST_F(ManualEntry, AddingToTheLogWantsACreditAndMayEmptyTheEntry) {
    addStagedRows(store(), 2);
    rows().at(1).set({{s.block, " 1.30"}, {s.flight, "101"}});
    rows().at(2).set({{s.block, " 2.00"}, {s.flight, "102"}});
    // A credit of blanks counts as none, and the error comes before a row reaches the log.
    EXPECT_THROW(addStagedToLog(store(), " ", false), Error);
    EXPECT_TRUE(store()[flightLogTable].isEmpty());

    addStagedToLog(store(), " 3.30", false);
    Table& log = store()[flightLogTable];
    ASSERT_EQ(log.count(), 2);
    EXPECT_EQ(log.at(2)[flightLogTable.flight], "102");
    EXPECT_EQ(log.at(2)[flightLogTable.credit], " 3.30");
    // The test has not summed the blocks itself, so adding to the log works out 1.30 + 2.00 on its
    // own.
    EXPECT_EQ(log.at(2)[flightLogTable.pairingBlock], "03.30");
    EXPECT_EQ(rows().count(), 2);

    addStagedToLog(store(), " 3.30", true);
    // With the last argument false the staged rows stayed, so the same two go into the log a
    // second time. Passing true empties the entry afterwards.
    EXPECT_EQ(log.count(), 4);
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
} // namespace nb::pilotlog

namespace nb::pilotlog {
namespace {

TEST(ManualEntryGrid, APointerComingOverTheLayCityMovesTheFocusOnOnce) {
    test::TestProgram app{app::companion()};
    Window& window = *app.context().windows.open("MANSEGENTRY");
    addStagedRows(app.context().store, 1);
    auto& grid = dynamic_cast<TableGrid&>(window.control("Grid1"));
    grid.refresh();
    grid.activateCell(1, 12);
    auto* view = grid.widget()->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const auto moveTo = [view](int column) {
        // The view counts columns from 0 and the grid from 1. Five pixels inside the column's left
        // edge keep the point clear of the border.
        const QPoint point(view->columnViewportPosition(column - 1) + 5, 5);
        QMouseEvent move(QEvent::MouseMove, point, view->viewport()->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Mouse events of a table view arrive at its viewport, and sendEvent delivers them before
        // it returns, so the checks need no event loop.
        QApplication::sendEvent(view->viewport(), &move);
    };
    moveTo(14);
    EXPECT_EQ(grid.activeColumn(), 12);
    // Coming from column 14 into 15 moves the focus from 12 to 13. The second move stays within
    // column 15 and must change nothing.
    moveTo(15);
    EXPECT_EQ(grid.activeColumn(), 13);
    moveTo(15);
    EXPECT_EQ(grid.activeColumn(), 13) << "only coming over the column moves the focus";
    EXPECT_EQ(grid.toolTip(), "Right-click to copy arrival airport ID");
}

} // namespace
} // namespace nb::pilotlog
