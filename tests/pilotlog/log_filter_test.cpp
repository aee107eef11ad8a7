/*
 * Checks which flight log rows a filter picks and how flight and duty time add up over them. The
 * plain tests need no program and compare single results. The fixture tests start a program,
 * append rows to its log and read them back through a view built with recordFilter. logTotals gets
 * that view and the same filter, because the filter picks the rows and also sets the stamp from
 * which time is counted.
 */
#include "pilotlog/flightlog/log_filter.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"
#include "platform/ui/context.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::pilotlog {
namespace {

const FlightLogSchema& f = flightLogTable;

TEST(LogFilter, RollingHoursCountFromNowAndTheOffset) {
    LogFilter filter{.period = LogPeriod::Last168Hours, .today = {2024, 1, 1}, .minuteOfDay = 600};
    // Stamps count minutes with day 1 starting at 0, so 1 January 2024, day 4018, begins at 1440 *
    // 4017. The 10080 taken off is 168 hours of 60 minutes.
    EXPECT_EQ(bottomStamp(filter), 1440 * 4017 + 600 - 10080);
    // After 10:00 on 25 December 2023; with "+2 hours" and 30 minutes after 12:30.
    EXPECT_EQ(bottomStamp(filter), minuteStamp(dayNumber({2023, 12, 25}), "1000"));
    filter.offsetMinutes = 150;
    EXPECT_EQ(bottomStamp(filter), minuteStamp(dayNumber({2023, 12, 25}), "1230"));
    filter.period = LogPeriod::All;
    EXPECT_EQ(bottomStamp(filter), 0);
}

TEST(LogFilter, TotalTextsWidenPastNineHundredNinetyNineHours) {
    // Hours and minutes stand on either side of the point, so 725 gives 12.05. The text is six
    // wide up to 999.59 and grows beyond that instead of losing a digit.
    const std::pair<int, const char*> cases[]{{0, " 00.00"},   {45, " 00.45"},    {65, "  1.05"},
                                              {725, " 12.05"}, {59999, "999.59"}, {74070, "1234.30"}};
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(totalText(minutes), text) << minutes;
}

class LogTotalsTest : public ::testing::Test {
protected:
    Table& log() { return app.context().store[flightLogTable]; }
    // Block minutes and duty share are derived from the stamps here, so a test that passes
    // consistent stamps gets consistent rows.
    void add(const QDate& date, int departs, int arrives, bool deadhead, int dutyBegins, int dutyEnds) {
        log().append({{f.date, date},
                      {f.dayNumber, dayNumber(date)},
                      {f.departureStamp, departs},
                      {f.arrivalStamp, arrives},
                      {f.blockMinutes, arrives - departs},
                      {f.deadhead, deadhead},
                      {f.dutyBegins, dutyBegins},
                      {f.dutyEnds, dutyEnds},
                      {f.dutyShare, dutyEnds - dutyBegins}});
    }
    LogTotals totals(const LogFilter& filter) {
        return logTotals(TableView(log(), recordFilter(filter), {f.dayNumber}), filter);
    }

    test::TestProgram app{app::companion()};
};

TEST_F(LogTotalsTest, TheFirstSegmentOfTheLast168HoursCountsFromTheBottomStamp) {
    const LogFilter filter{.period = LogPeriod::Last168Hours, .today = {2024, 1, 1}, .minuteOfDay = 600};
    const int bottom = bottomStamp(filter);
    add({2023, 12, 25}, bottom - 30, bottom + 90, false, bottom - 60, bottom + 100);
    add({2023, 12, 26}, bottom + 1000, bottom + 1060, true, bottom + 1000, bottom + 1060);
    add({2023, 12, 27}, bottom + 2000, bottom + 2100, false, bottom + 1990, bottom + 2100);
    // The first row began 30 minutes before the bottom stamp, so 90 of its 120 block minutes
    // count. The deadhead adds no flight time, but its 60 minutes do count as duty.
    EXPECT_EQ(totals(filter).flightMinutes, 90 + 100);
    EXPECT_EQ(totals(filter).dutyMinutes, 100 + 60 + 110);

    LogFilter longer = filter;
    longer.period = LogPeriod::Last672Hours;
    // The longer period reaches back past the first departure, so its full 120 minutes count.
    EXPECT_EQ(totals(longer).flightMinutes, 120 + 100);
    log().at(1).set(f.deadhead, true);
    EXPECT_EQ(totals(filter).flightMinutes, 100);
    EXPECT_EQ(totals({.period = LogPeriod::January, .year = 2023}).flightMinutes, 0);
}

TEST_F(LogTotalsTest, CalendarPeriodsAndTheDaysBack) {
    // The last date is null and stands for a row without a date.
    for (const QDate& date :
         {QDate(2024, 1, 1), QDate(2023, 12, 31), QDate(2024, 7, 1), QDate(2024, 1, 2), QDate()})
        add(date, 0, 60, false, 0, 60);
    const auto shown = [this](const LogFilter& filter) {
        return TableView(log(), recordFilter(filter)).count();
    };
    // The six months reach back to 1 January inclusive, which leaves out 31 December and the row
    // without a date.
    EXPECT_EQ(shown({.period = LogPeriod::LastSixMonths, .today = {2024, 7, 1}}), 3);
    // 2024 is a leap year, so 1 January lies exactly 365 days before 31 December and is already
    // outside.
    EXPECT_EQ(shown({.period = LogPeriod::Last365Days, .today = {2024, 12, 31}}), 2);
    EXPECT_EQ(shown({.period = LogPeriod::January}), 2);
    EXPECT_EQ(shown({.period = LogPeriod::All, .year = 2024}), 3);
    // Without a year even the undated row is shown, while the year 2024 above drops it along with
    // 2023.
    EXPECT_EQ(shown({.period = LogPeriod::All}), 5);
    EXPECT_EQ(
        shown({.period = LogPeriod::DateRange, .rangeBegins = {2023, 12, 31}, .rangeEnds = {2024, 1, 1}}), 2);
}

} // namespace
} // namespace nb::pilotlog
