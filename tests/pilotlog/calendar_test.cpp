/*
 * Checks the pilot's calendar, which is a table with one record a day, and the date and pay rules
 * around it. Occasions are written into the text of their days by addOccasions, which can be run
 * again after the list of occasions changes. The backup tests open the backup folder as a second
 * store to see what was saved. Month pages and pay rates are plain functions and are tested
 * without the program.
 */
#include "dates/occasions/occasion_table.h"
#include "pilotlog/backups/table_backups.h"
#include "pilotlog/calendar/month_grid.h"
#include "pilotlog/calendar/year_calendar.h"
#include "pilotlog/profile/pay_rates.h"
#include "pilotlog/tables/companion_tables.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "support/test_program.h"

#include <QDir>

#include <gtest/gtest.h>

namespace nb::pilotlog {
namespace {

using dates::occasionTable;

class YearCalendar : public ::testing::Test {
protected:
    Store& store() { return app.context().store; }
    Table& calendar() { return store().table("YC5"); }
    // Each line of a day's text ends with a carriage return, so the expected strings below do too.
    QString textOn(const QDate& day) { return dayText(store(), day); }
    void addOccasion(const QString& name, const QDate& date, bool showsAge) {
        store()[occasionTable].append(
            {{occasionTable.name, name}, {occasionTable.date, date}, {occasionTable.showsAge, showsAge}});
    }

    test::TestProgram app{app::companion()};
};

TEST_F(YearCalendar, SpansThreeSixtyFiveDaysAYearAndThirtyMore) {
    Table& years = store()[calendarYearTable];
    years.clear();
    for (const char* year : {"2025", "2026", "2027"})
        years.append({{calendarYearTable.year, year}});
    makeYearFromList(store(), 2024);
    // Three listed years give 3 * 365 + 30 = 1125 days. They begin 15 days before 1 January 2025
    // and so end in January 2028.
    EXPECT_EQ(calendar().count(), 1125);
    EXPECT_EQ(calendar().first()[dayTable.date], QDate(2024, 12, 17));
    EXPECT_EQ(calendar().last()[dayTable.month], 1);
    // A leap year's calendar ends a day earlier, since leap days are not counted apart.
    years.resize(1);
    // One year is left in the list, so the span is 365 + 30 = 395 days. Counted from 17 December
    // 2023 the last one is 14 January 2025, because 29 February 2024 takes up a day.
    makeYear(store(), 2024);
    EXPECT_EQ(calendar().last()[dayTable.date], QDate(2025, 1, 14));
}

TEST_F(YearCalendar, OccasionsAreWrittenOnceOnEveryYearsDay) {
    addOccasion("Mom's Birthday  ", QDate(1960, 5, 14), true);
    addOccasion("Bob", QDate(2000, 1, 10), false);
    addOccasion("Uncle Bob", QDate(1950, 1, 10), false);
    addOccasion("Future", QDate(2030, 5, 14), true);
    addOccasions(store());
    // The second run must find the lines of the first and not write them again.
    addOccasions(store());
    // The age is the calendar's year less the occasion's: 2024 - 1960 = 64, and 2024 - 2030 = -6
    // for one still to come. An occasion added later stands in front, and the spaces after the
    // name are dropped.
    EXPECT_EQ(textOn({2024, 5, 14}), "Future -6\rMom's Birthday 64\r");
    EXPECT_EQ(textOn({2024, 1, 10}), "Uncle Bob\rBob\r");
    // The calendar runs into the next January, so 10 January occurs twice and both days must carry
    // the names.
    EXPECT_EQ(textOn({2025, 1, 10}), "Uncle Bob\rBob\r");

    // Deleting "Bob" takes out its whole line only, never the tail of "Uncle Bob".
    store()[occasionTable].at(2).setMarked(true);
    addOccasions(store());
    EXPECT_EQ(textOn({2024, 1, 10}), "Uncle Bob\r");
    // Records count from 1, so the marked one was "Bob". Of the four occasions three remain: the
    // run also removes the marked record itself.
    EXPECT_EQ(store()[occasionTable].count(), 3);
}

TEST_F(YearCalendar, ALeapDayOccasionAppearsOnlyInLeapYears) {
    addOccasion("Leap", QDate(2000, 2, 29), true);
    addOccasions(store());
    EXPECT_EQ(textOn({2024, 2, 29}), "Leap 24\r");
    // The occasion must not slip to the day before.
    EXPECT_EQ(textOn({2024, 2, 28}), "");
}

TEST_F(YearCalendar, TheBackupKeepsTheCalendarBeforeTheLast) {
    TableBackups backups(app.context());
    // Without a saved calendar the first backup has nothing to set aside, which is why "ycback"
    // must not exist after it.
    Store(backups.folder()).drop("YC5");
    calendar().first().set(dayTable.shortText, "first");
    backups.backUpCalendarKeepingPrevious();
    EXPECT_FALSE(Store(backups.folder()).exists("ycback"));
    calendar().first().set(dayTable.shortText, "second");
    // The copy saved before becomes "ycback", and only then may the new one take the name "YC5".
    // In the other order "first" would be lost.
    backups.backUpCalendarKeepingPrevious();
    Store saved(backups.folder());
    EXPECT_EQ(saved.table("ycback").first()[dayTable.shortText], "first");
    EXPECT_EQ(saved.table("YC5").first()[dayTable.shortText], "second");
}

TEST_F(YearCalendar, OnlyPlainNamesReachTheBackupAndItsFolders) {
    TableBackups backups(app.context());
    store()[backupListTable].append({{backupListTable.fileName, "../escape.dbf"}});
    // A listed name that contains a path is passed over without an error, while createMonthFolders
    // throws for one.
    backups.backUpAll();
    EXPECT_FALSE(Store(backups.folder()).exists("escape"));
    EXPECT_THROW(backups.createMonthFolders("../outside"), Error);
    // A backslash at the end is accepted and dropped.
    backups.createMonthFolders("Patterns\\");
    EXPECT_TRUE(QDir(app.context().desktop.folders.working + "/Patterns/JanuaryBU").exists());
    EXPECT_TRUE(QDir(app.context().desktop.folders.working + "/Patterns/PPBU").exists());
}

TEST(MonthPage, StartsOnTheSundayOfTheFirstWeek) {
    // 1 December 2026 is a Tuesday, so the page starts two days earlier. It holds six weeks: 29
    // November plus 41 days is 9 January.
    const auto page = monthPage({2026, 12, 28});
    EXPECT_EQ(page.front(), QDate(2026, 11, 29));
    EXPECT_EQ(page.back(), QDate(2027, 1, 9));
    // This month begins on a Sunday, so no days of the month before are shown.
    EXPECT_EQ(monthPage({2026, 2, 1}).front(), QDate(2026, 2, 1));
}

TEST(PayRates, LongevityCountsFromTheAnniversary) {
    const QDate since(2010, 6, 1);
    // The year under way counts: 15 full years and one begun make 16. On the anniversary itself
    // the count is still 15, as the next line shows.
    EXPECT_EQ(longevityYears(since, {2025, 7, 1}), 16);
    EXPECT_EQ(longevityYears(since, {2025, 6, 1}), 15);
    EXPECT_EQ(longevityYears(since, {2025, 1, 1}), 15);
    EXPECT_EQ(longevityYears({2000, 2, 29}, {2023, 3, 1}), 24);
    // Without a starting date there is no longevity.
    EXPECT_EQ(longevityYears({}, {2023, 3, 1}), 0);
}

TEST(PayRates, KeysAndYearlyIncreases) {
    // The key joins aircraft, seat and year of service. Here 15 years becomes 12, and the lines
    // below show aircraft codes being replaced, trimmed and shortened to match the rate table's
    // keys.
    EXPECT_EQ(payRateKey("320", "FO", 15), "320FO12");
    EXPECT_EQ(payRateKey("73N", "CA", 3), "733CA3");
    EXPECT_EQ(payRateKey(" 7ER ", "FO", 3), "757FO3");
    EXPECT_EQ(payRateKey("A3200", "CA", 1), "A320CA1");
    EXPECT_DOUBLE_EQ(*raisedRate(100, 2023), 100);
    // Each rise builds on the one before: 100 * 1.05 = 105, then * 1.04 = 109.2, then * 1.04 =
    // 113.568. A year past the last known rise gives no value.
    EXPECT_DOUBLE_EQ(*raisedRate(100, 2024), 105);
    EXPECT_DOUBLE_EQ(*raisedRate(100, 2025), 109.2);
    EXPECT_DOUBLE_EQ(*raisedRate(100, 2026), 113.568);
    EXPECT_FALSE(raisedRate(100, 2027));
}

} // namespace
} // namespace nb::pilotlog
