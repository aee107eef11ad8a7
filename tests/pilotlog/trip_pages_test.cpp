/*
 * Checks how the stored text of a trip becomes one staged segment row per flight. Helpers build
 * the text in fixed columns, and the fixture stores it under a trip key, appends a calendar day
 * whose activity names that trip, and hands the day to addTripPages. The tests then read the rows
 * back from the staged table. The trip has to be stored before the pages are added, since a key
 * with no trip yields no rows.
 */
#include "column_text.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/pairings/trip_pages.h"
#include "pilotlog/tables/companion_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

#include <map>

namespace nb::pilotlog {
namespace {

const StagedSegmentSchema& s = stagedSegmentTable;

using test::at;

QString flight(const QString& day, const QString& number, const QString& type, const QString& from,
               const QString& to) {
    return at({{1, day}, {10, number}, {17, type}, {27, from}, {31, to}});
}

QString layover() {
    // Dashes stand in the day column, and HOTEL sits where a flight line has its departure
    // airport.
    return at({{1, "--"}, {17, "----"}, {27, "HOTEL"}});
}

/// Three days, two flights a day, the type given on each day's first flight only.
QString threeDayTrip() {
    // Flight 302 has dashes in its day column and still belongs to day 3. The day 4 flight and the
    // credit line come last, and neither gives a row.
    return QStringList{
        at({{1, "TRIP"}, {7, "4321"}, {20, "EFFECTIVE MAR05"}}),
        "   DAY FLT   EQP",
        flight(" 1", "101", "7ER", "JFK", "LAX"),
        flight("", "102", "+", "LAX", "SFO"),
        layover(),
        flight(" 2", "201", "330", "SFO", "ORD"),
        flight("", "2020DL", "", "ORD", "DTW"),
        layover(),
        flight(" 3", "301", "73N", "DTW", "ATL"),
        flight("--", "302", "+", "ATL", "JFK"),
        flight(" 4", "401", "330", "JFK", "BOS"),
        "CREDIT 20.15",
    }
        .join("\r\n");
}

class TripPages : public ::testing::Test {
protected:
    Store& store() { return app.context().store; }
    Table& rows() { return store()[stagedSegmentTable]; }
    void addTrip(const QString& key, const QString& text) {
        store()[tripTable].append({{tripTable.key, key}, {tripTable.text, text}});
    }
    Record day(const QString& activity, const QString& overlap = {}) {
        return store()[dayTable].append({{dayTable.activity, activity}, {dayTable.overlapActivity, overlap}});
    }
    void addPages(Record calendarDay, bool overlap = false) {
        addTripPages(store(), calendarDay, start, overlap);
    }

    const QDate start{2024, 3, 5};
    test::TestProgram app{app::companion()};
};

TEST_F(TripPages, ReadsEveryFlightWithDayTypeDeadheadAndLayovers) {
    addTrip("4321", threeDayTrip());
    // The name is filed under the first date only, yet the rows of the second and third day are
    // expected to carry it too.
    store()[pilotNameTable].append({{pilotNameTable.pairing, "4321"},
                                    {pilotNameTable.date, start},
                                    {pilotNameTable.name, "JONES MARY"}});
    addPages(day("TRP 4321"));

    ASSERT_EQ(rows().count(), 6) << "the last two lines are never read";
    // Flights 102, 2020DL and 302 give "+" or nothing as their type, so each takes the type of the
    // flight before it.
    const QStringList types{"7ER", "7ER", "330", "330", "73N", "73N"};
    const int days[] = {0, 0, 1, 1, 2, 2};
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        Record row = rows().at(number);
        EXPECT_EQ(row[s.pairingSegment], number);
        EXPECT_EQ(row[s.date], start.addDays(days[number - 1]));
        EXPECT_EQ(row[s.equipment].trimmed(), types[number - 1]);
        EXPECT_EQ(row[s.pairing].trimmed(), "4321");
        EXPECT_EQ(row[s.deadhead], number == 4);
        EXPECT_EQ(row[s.layover], number == 2 || number == 4);
        // The city is where the flight before the layover lands: 102 ends in SFO and 2020DL in
        // DTW.
        EXPECT_EQ(row[s.layoverCity].trimmed(), number == 2 ? "SFO" : number == 4 ? "DTW" : "");
        EXPECT_EQ(row[s.otherPilot].trimmed(), "JONES MARY");
        EXPECT_TRUE(row[s.departs].trimmed().isEmpty());
    }
    EXPECT_EQ(rows().at(1)[s.from], "JFK");
    EXPECT_EQ(rows().at(6)[s.to], "JFK");
    EXPECT_EQ(rows().at(4)[s.flight].trimmed(), "2020DL");
}

TEST_F(TripPages, TheOverlappingTripIsFoundByTheEndOfItsActivity) {
    addTrip("4321", threeDayTrip());
    // The day's own activity is OFF, so the six rows can come only from the overlap field, whose
    // trailing blank must not spoil the key.
    addPages(day("OFF", "PAIRING 4321 "), true);
    EXPECT_EQ(rows().count(), 6);
}

TEST_F(TripPages, AnUnknownTripAddsNothingAndABadTextIsAnError) {
    addPages(day("TRP 9999"));
    EXPECT_EQ(rows().count(), 0);

    // The two empty lines at the end take the place of the unread ones; without them the flight
    // itself would go unread.
    addTrip("5555", QStringList{"TRIP  5555", flight(" 2", "101", "7ER", "JFK", "LAX"), "", ""}.join('\n'));
    EXPECT_THROW(addPages(day("TRP 5555")), Error) << "no first day";
    // Putting " 1" over the dashes turns the layover line into the start of day 1.
    addTrip("6666", QStringList{"TRIP  6666", layover().replace(0, 2, " 1"), "", ""}.join('\n'));
    EXPECT_THROW(addPages(day("TRP 6666")), Error) << "the first day begins with no flight";
}

} // namespace
} // namespace nb::pilotlog
