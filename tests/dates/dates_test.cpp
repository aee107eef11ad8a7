/*
 * Checks calendar pages, holiday rules, work-day counting and yearly occasions on fixed dates, so
 * that no result depends on today. Two of the work-day tests compare the answers of WorkDays with
 * a plain day-by-day count. Tests that need tables build their own TestProgram and change its
 * store; records in those tables are numbered from 1.
 */
#include "dates/calendar.h"
#include "dates/holidays/federal_holidays.h"
#include "dates/holidays/holiday_tables.h"
#include "dates/holidays/work_days.h"
#include "dates/occasions/occasions.h"
#include "platform/core/error.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::dates {
namespace {

TEST(Calendar, APageBeginsOnTheSundayOfTheFirstWeek) {
    EXPECT_EQ(dateInCell({2026, 2, 10}, 1), QDate(2026, 2, 1));
    // Cell 42 closes a page of six weeks, 41 days after cell 1.
    EXPECT_EQ(dateInCell({2026, 2, 10}, 42), QDate(2026, 3, 14));
    EXPECT_EQ(dateInCell({2025, 3, 31}, 1), QDate(2025, 2, 23));
}

TEST(Holidays, TheRulesGiveThePublishedDaysOffOf2021) {
    QStringList observed;
    for (const HolidayRule& holiday : federalHolidays())
        observed << holiday.observedIn(2021).toString("MM/dd");
    // In 2021 June 19 and December 25 fall on Saturdays and move back to Friday, while July 4, a
    // Sunday, moves on to Monday.
    EXPECT_EQ(observed.join(' '), "01/01 01/18 02/15 05/31 06/18 07/05 09/06 10/11 11/11 11/25 12/24");
    // The observed day can lie in the year before: January 1, 2022 is a Saturday.
    EXPECT_EQ(federalHolidays().front().observedIn(2022), QDate(2021, 12, 31));
}

TEST(Holidays, JuneteenthIsADayOffFrom2021On) {
    std::vector<QDate> daysOff;
    for (const RecordValues& row : dayOffTable.shippedRows())
        daysOff.push_back(row.front().date());
    EXPECT_EQ(std::ranges::count(daysOff, QDate(2020, 6, 19)), 0);
    EXPECT_EQ(std::ranges::count(daysOff, QDate(2021, 6, 18)), 1);
    EXPECT_EQ(daysOff.size(), 16U * federalHolidays().size() - 1);
}

TEST(Holidays, OfTwoOnTheNearestDayTheLaterRecordIsNext) {
    test::TestProgram app;
    Table& holidays = app.context().store[holidayTable];
    holidays.appendCopy(holidays[6]);
    EXPECT_EQ(markNextHoliday(holidays, {2025, 7, 4}), holidays.last());
    // With no holiday left, the mark set by the call above must be cleared as well.
    EXPECT_EQ(markNextHoliday(holidays, {2025, 12, 26}), std::nullopt);
    EXPECT_FALSE(holidays.find(holidayTable.isNext, true));
}

TEST(WorkDays, TheCountAgreesWithCountingDayByDay) {
    const QDate thursday(2025, 12, 25);
    const QDate saturday(2025, 12, 27);
    // Unsorted, with a duplicate, a null date and a Saturday: just the Thursday may take a work
    // day away, and once.
    const WorkDays workDays({saturday, thursday, QDate(), thursday});
    for (QDate first(2025, 12, 15); first <= saturday; first = first.addDays(1)) {
        int expected = 0;
        for (QDate last = first.addDays(1); last < QDate(2026, 1, 12); last = last.addDays(1)) {
            // The first day is left out and the last one counted: December 24 to 26 gives 1, for
            // the 26th.
            expected += last.dayOfWeek() <= Qt::Friday && last != thursday ? 1 : 0;
            ASSERT_EQ(workDays.between(first, last), expected);
            ASSERT_EQ(workDays.between(last, first), expected);
        }
    }
}

TEST(WorkDays, AWalkCountsItsFirstDayAndEndsWithTheCalendar) {
    const WorkDays workDays({{2025, 12, 25}});
    EXPECT_EQ(workDays.nth({2025, 12, 22}, 1), QDate(2025, 12, 22));
    // Counted are the 22nd, 23rd, 24th, 26th and 29th; the day off and the weekend are passed
    // over.
    EXPECT_EQ(workDays.nth({2025, 12, 22}, 5), QDate(2025, 12, 29));
    EXPECT_EQ(workDays.nth({2025, 12, 28}, -2), QDate(2025, 12, 24));
    EXPECT_THROW(workDays.nth({9999, 1, 1}, 1000), Error);
}

TEST(WorkDays, TheNthWorkDayIsTheOneADayByDayWalkReaches) {
    const std::vector<QDate> daysOff{
        {2024, 12, 24}, {2024, 12, 25}, {2024, 12, 28}, {2025, 1, 1}, {2025, 1, 6}};
    const WorkDays workDays(daysOff);
    const auto isWorkDay = [&](QDate day) {
        return day.dayOfWeek() <= Qt::Friday && !std::ranges::count(daysOff, day);
    };
    for (QDate start(2024, 12, 20); start <= QDate(2025, 1, 8); start = start.addDays(1)) {
        for (int n = -25; n <= 25; ++n) {
            QDate walked = start;
            // Stepping comes after the check, so the start itself can be the first work day, and
            // the break leaves the walk on the day found. For n = 0 the loop does not run and the
            // start is expected, even on a weekend.
            for (int left = std::abs(n); left > 0; walked = walked.addDays(n < 0 ? -1 : 1)) {
                if (isWorkDay(walked) && --left == 0)
                    break;
            }
            ASSERT_EQ(workDays.nth(start, n), walked) << start.toString().toStdString() << " " << n;
        }
    }
}

TEST(Occasions, ALeapDayIsKeptOnThe28thAndAnUndatedOccasionNeverComes) {
    test::TestProgram app;
    Table& occasions = app.context().store[occasionTable];
    addOccasion(occasions, "Undated", {});
    addOccasion(occasions, "Leap", {2000, 2, 29});

    const std::vector<Anniversary> upcoming = updateAnniversaries(occasions, {2025, 2, 27}, 2025);
    ASSERT_EQ(upcoming.size(), 1U);
    EXPECT_EQ(upcomingLine(upcoming[0]), "- Leap -  Friday, February 28 -  Age 25 in 1 days");
    // February 28, 2027 is past, and the next year has a real leap day.
    EXPECT_EQ(updateAnniversaries(occasions, {2027, 3, 1}, 2027)[0].date, QDate(2028, 2, 29));
    markNextOccasion(occasions);
    EXPECT_EQ(occasions.find(occasionTable.isNext, true), occasions[2]);
}

TEST(Occasions, AMarkedRecordIsReusedWithoutItsOldValues) {
    test::TestProgram app;
    Table& occasions = app.context().store[occasionTable];
    occasions.append({{occasionTable.shortName, "Old"}}).setMarked(true);
    addOccasion(occasions, "New", {1990, 1, 5});
    ASSERT_EQ(occasions.count(), 1);
    EXPECT_FALSE(occasions[1].isMarked());
    // The reused record must be blanked, or the new occasion would inherit "Old".
    EXPECT_EQ(occasions[1][occasionTable.shortName], "");
}

TEST(Occasions, AnOpenCalendarSeesADeletedOccasionBeforeItGoes) {
    test::TestProgram app;
    Context& context = app.context();
    Table& occasions = context.store[occasionTable];
    int markedAtUpdate = 0;
    context.routines.category("Test").add(
        "addidates", [&] { markedAtUpdate = occasions.markedCount(); }, "");
    // deleteOccasion is to find this table open and run addidates while the record is marked but
    // not yet removed.
    context.store.create("YC5", {{"date", FieldKind::Date}}).open();

    addOccasion(occasions, "Ann", {1990, 1, 5});
    deleteOccasion(context, occasions[1]);
    EXPECT_EQ(markedAtUpdate, 1);
    EXPECT_TRUE(occasions.isEmpty());
}

} // namespace
} // namespace nb::dates
