/*
 * Puts trips, given as column-aligned text, onto the calendar and checks what the days then show.
 * addCalendarTrip reads the text, marks the days in the day table and keeps the trip in the trip
 * table, from which addTripPages later fills the log's staged segments. dayCell turns a day's
 * record into the text and shade to draw, guided by a CalendarLook that calendarLook reads from
 * the profile. The calendar must exist before a trip is added, so the fixture makes it first.
 */
#include "column_text.h"
#include "dates/occasions/occasion_table.h"
#include "pilotlog/calendar/calendar_trips.h"
#include "pilotlog/calendar/month_grid.h"
#include "pilotlog/calendar/year_calendar.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "pilotlog/pairings/trip_pages.h"
#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "support/test_program.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace nb::pilotlog {
namespace {

using test::at;

// The numbers are columns counted from 1, and the trip reader finds each field by its column. An
// empty day means that the flight belongs to the same day as the one above it.
QString flight(const QString& day, const QString& number, const QString& from, const QString& to,
               const QString& departs, const QString& arrives) {
    return at({{1, day}, {10, number}, {17, "330"}, {27, from}, {31, to}, {35, departs}, {40, arrives}});
}

/// Two days with a night in Denver; the last flight lands after midnight.
QString redeyeTrip(const QString& pairing = "4321") {
    // The hotel line between the dashes parts the two days. The empty last item makes the text end
    // with a line break.
    return QStringList{at({{1, "TRIP"}, {7, pairing}}),
                       flight(" 1", "101", "LGA", "ORD", "0700", "0930"),
                       flight("", "102", "ORD", "DEN", "1030", "1300"),
                       at({{1, "--"}, {17, "----"}, {27, "HOTEL"}}),
                       flight(" 2", "201", "DEN", "LAX", "2200", "0130"),
                       "CREDIT 10.15",
                       ""}
        .join("\r\n");
}

class CalendarTrips : public ::testing::Test {
protected:
    // The program is a member, so it is ready before this body runs and uses its store.
    CalendarTrips() { makeYear(store(), 2024); }
    Store& store() { return app.context().store; }
    Record day(const QDate& date) {
        Table& calendar = store()[dayTable];
        // The calendar has one record a day without gaps, so a date's distance from the first day
        // gives its place, and the 1 is added because records count from 1. With a first day of 17
        // December 2023, 5 March 2024 is 79 days on and thus record 80.
        return calendar.at(static_cast<int>(QDate(calendar.first()[dayTable.date]).daysTo(date)) + 1);
    }

    /// Takes a trip off the calendar again, so that the next one starts on clear days.
    void clearCalendar() {
        // Clears 31 days from the start, which covers the trips that the noise test adds there.
        for (int k = 0; k < 31; ++k) {
            day(start.addDays(k))
                .set({{dayTable.activity, QString()},
                      {dayTable.activityCode, QString()},
                      {dayTable.activityBegins, QString()},
                      {dayTable.overlapActivity, QString()},
                      {dayTable.overlapTrip, QString()},
                      {dayTable.overlapBegins, QString()}});
        }
        // The kept trips must go as well as the marks on the days, or the next round would meet an
        // old trip.
        store()[tripTable].clear();
    }

    const QDate start{2024, 3, 5};
    test::TestProgram app{app::companion()};
};

TEST_F(CalendarTrips, MarksTheTripsDaysAndKeepsItsTextForTheLogPages) {
    // The result is the number of days marked. The landing after midnight adds none here because
    // the last argument is false.
    EXPECT_EQ(addCalendarTrip(store(), redeyeTrip(), start, false), 2);
    EXPECT_EQ(day(start)[dayTable.activity], "TRIP 4321");
    EXPECT_EQ(day(start)[dayTable.activityCode], "T");
    // Only the first day of a trip tells when it begins. This sets a first day apart from the days
    // that follow.
    EXPECT_FALSE(day(start)[dayTable.activityBegins].isEmpty());
    EXPECT_EQ(day(start.addDays(1))[dayTable.activityCode], "T");
    EXPECT_TRUE(day(start.addDays(1))[dayTable.activityBegins].isEmpty());
    EXPECT_TRUE(day(start.addDays(2))[dayTable.activity].isEmpty());

    addTripPages(store(), day(start), start, false);
    // Three flights in the text give three segments.
    EXPECT_EQ(store()[stagedSegmentTable].count(), 3) << "the calendar's trip is the one the log pages read";

    // With true the trip takes days 10, 11 and 12 after the start. It has the same pairing as
    // before, so it replaces the first one: the old days are emptied and one trip is kept.
    addCalendarTrip(store(), redeyeTrip(), start.addDays(10), true);
    EXPECT_TRUE(day(start)[dayTable.activity].isEmpty()) << "a trip added again moves";
    EXPECT_EQ(store()[tripTable].count(), 1);
    EXPECT_EQ(day(start.addDays(12))[dayTable.activityCode], "T")
        << "a redeye return takes a day more when asked";
}

TEST_F(CalendarTrips, ATripBeginningOnAnotherTripsDayOverlapsIt) {
    addCalendarTrip(store(), redeyeTrip("1111"), start, false);
    addCalendarTrip(store(), redeyeTrip("2222"), start.addDays(1), false);
    // Trip 1111 covers 5 and 6 March, and trip 2222 covers 6 and 7 March. On the shared day the
    // earlier trip keeps the main fields and the new one goes into the overlap fields; on 7 March
    // it has the main fields to itself.
    const Record shared = day(start.addDays(1));
    EXPECT_EQ(shared[dayTable.activity], "TRIP 1111");
    EXPECT_EQ(shared[dayTable.overlapActivity], "TRIP 2222");
    EXPECT_FALSE(shared[dayTable.overlapBegins].isEmpty());
    EXPECT_EQ(day(start.addDays(2))[dayTable.activity], "TRIP 2222");
    EXPECT_EQ(dayCell(store(), start.addDays(1), CalendarLook{}).text, "TRIP 1111\nTRIP 2222");
}

TEST_F(CalendarTrips, ABadTextChangesNothingAndSaysWhy) {
    // These fail in different ways: nothing at all, far too long, no pairing line, no first day, a
    // day without a proper flight, and control characters. The last one is given its length
    // because a null character would otherwise end it early.
    const std::vector<QString> bad{
        "",
        QString(70000, 'x'),
        "--------------\r\n 1       101    330       LGA ORD\r\nx\r\ny",
        at({{7, "4321"}}) + "\r\nno first day\r\nx\r\ny",
        at({{7, "4321"}}) + "\r\n" + at({{1, " 1"}, {17, "----"}}) + "\r\nx\r\ny",
        QString::fromLatin1("\x01\x02\xff\x00\x10", 5),
    };
    for (const QString& text : bad) {
        EXPECT_THROW(addCalendarTrip(store(), text, start, false), Error) << text.left(40).toStdString();
    }
    // Here the text is good and only the date is wrong, since the calendar covers 2024 and a few
    // weeks around it.
    EXPECT_THROW(addCalendarTrip(store(), redeyeTrip(), QDate(2030, 1, 1), false), Error)
        << "outside the calendar";
    // Checked after all the failures: a refused trip must leave neither a kept trip nor a marked
    // day.
    EXPECT_TRUE(store()[tripTable].isEmpty());
    EXPECT_TRUE(day(start)[dayTable.activity].isEmpty());
}

TEST_F(CalendarTrips, NoiseGivesAWholeTripOrAReasonNeverHalfOfOne) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator random(11);
    for (int round = 0; round < 60; ++round) {
        QString noise = redeyeTrip();
        // Up to eight characters change, as a place may be hit twice. The upper bound is excluded
        // and the lower is 1, so no null character is put in.
        for (int k = 0; k < 8; ++k)
            noise[random.bounded(noise.size())] = QChar(random.bounded(1, 0x2FF));
        try {
            const int days = addCalendarTrip(store(), noise, start, false);
            // The damaged text may still be a valid trip under another pairing, so the expected
            // name is read from the same text and not assumed to be 4321.
            const TripPlan plan = readTripPlan(noise);
            EXPECT_EQ(day(start)[dayTable.activity], tripActivity(plan.pairing));
            // The last day counted must be marked too, which would fail if only part of the trip
            // had been written.
            EXPECT_EQ(day(start.addDays(days - 1))[dayTable.activityCode], "T");
        } catch (const Error& error) {
            EXPECT_FALSE(error.message().isEmpty());
        }
        // Runs after a success and after an error, so that each round starts on empty days.
        clearCalendar();
    }
}

TEST_F(CalendarTrips, TheProfileDecidesWhatADayOfTheTripShows) {
    addCalendarTrip(store(), redeyeTrip(), start, false);
    Table& airports = store()[airportTable];
    // The program's airport table may have Denver already. Otherwise it is added, so that the
    // hotel below has a record to go into.
    auto denver = airports.find([](Record row) { return row[airportTable.code].trimmed() == "DEN"; });
    if (!denver)
        denver = airports.append({{airportTable.code, "DEN"}});
    denver->set({{airportTable.longStayHotel, "Grand Plaza"}, {airportTable.longStayPhone, "303-555-0100"}});
    CalendarLook look;
    EXPECT_EQ(dayCell(store(), start, look).text, "TRIP 4321");
    // A trip's day gets shade 2 and a day with nothing on it shade 5.
    EXPECT_EQ(dayCell(store(), start, look).shade, 2);
    EXPECT_EQ(dayCell(store(), start.addDays(5), look).shade, 5);

    look.showCheckIn = look.showRoute = look.showHotels = true;
    // Check-in is an hour before the first departure: 0700 gives 6:00 AM, and 2200 on the second
    // day gives 2100. The hotel comes from the airport where the day ends.
    EXPECT_EQ(dayCell(store(), start, look).text, "TRIP 4321\nCkin 6:00 AM\nLGA-ORD-DEN\nGrand Plaza");
    look.twelveHour = false;
    look.showHotelPhones = true;
    EXPECT_EQ(dayCell(store(), start, look).text,
              "TRIP 4321\nCkin 0600\nLGA-ORD-DEN\nGrand Plaza 303-555-0100");
    // No night follows the last day, so it shows no hotel although hotels are switched on.
    EXPECT_EQ(dayCell(store(), start.addDays(1), look).text, "TRIP 4321\nCkin 2100\nDEN-LAX");

    // Times are minutes after midnight: 13 * 60 + 5 = 785 is 1:05 PM. A negative time wraps to the
    // day before, so -30 is 2330, as when check-in falls before midnight.
    EXPECT_EQ(clockText(0, true), "12:00 AM");
    EXPECT_EQ(clockText(13 * 60 + 5, true), "1:05 PM");
    EXPECT_EQ(clockText(-30, false), "2330");
}

TEST_F(CalendarTrips, AgesShowOnlyWhenThePilotWantsThem) {
    day(start).set(dayTable.shortText, QString("Ann's Birthday 34\r"));
    store()[dates::occasionTable].append({{dates::occasionTable.name, "Ann's Birthday"},
                                          {dates::occasionTable.date, QDate(1990, 3, 5)},
                                          {dates::occasionTable.showsAge, true}});
    CalendarLook look;
    EXPECT_EQ(dayCell(store(), start, look).text, "Ann's Birthday 34");
    // The stored text keeps its "34". The age is left out only when the cell is made, so the
    // setting can be switched back without writing the occasions again.
    look.showAges = false;
    EXPECT_EQ(dayCell(store(), start, look).text, "Ann's Birthday");

    Table& profile = store()[profileTable];
    profile.first().set(
        {{profileTable.showAge, false}, {profileTable.timeFormat, 1}, {profileTable.shade2, 0x0000FF}});
    const CalendarLook stored = calendarLook(store());
    // A time format of 1 means the 24-hour clock. The profile numbers its shades from 1 and the
    // list from 0, so shade2 arrives in shades[1].
    EXPECT_FALSE(stored.showAges);
    EXPECT_FALSE(stored.twelveHour);
    EXPECT_EQ(stored.shades[1], QColor(255, 0, 0)) << "red is the lowest byte";
}

} // namespace
} // namespace nb::pilotlog
