/*
 * Checks the import of printed pairings, whose meaning depends on the column where each text
 * stands. Small builders put headers, segments and layovers into their columns, and twoDayPairing
 * joins them into a whole printout. The fixture feeds such text to importPairings and then reads
 * the log, airport and pilot name tables. Later tests vary one thing at a time, such as midnight,
 * a month's end, repeated text or random damage. The last two need no program and check the time
 * conversions and the line recognition that the import builds on.
 */
#include "column_text.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "pilotlog/pairings/pairing_import.h"
#include "pilotlog/pairings/pairing_lines.h"
#include "pilotlog/pairings/trip_pages.h"
#include "pilotlog/tables/companion_tables.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <map>

namespace nb::pilotlog {
namespace {

const FlightLogSchema& f = flightLogTable;

using test::at;

// The header carries a month and day but no year, so the import has to be told the year
// separately.
QString header(const QString& number, const QString& start) {
    return at({{1, number}, {7, "POS-CA  EFFECTIVE " + start}});
}

// The members are filled by position in the tests, so their order is part of every call. The last
// two have defaults and can be left off for a segment that is no deadhead and does not end a day.
struct Leg {
    QString day, flight, from, departs, to, arrives, block, ground, tail;
    QString deadhead = " ";
    QString onDuty = {};
};

// Puts each text at its fixed column. A text longer than the gap to the next column is not cut and
// would push everything after it to the right, so the widths given in a Leg matter.
QString segment(const Leg& leg) {
    std::map<int, QString> texts{
        {1, leg.day}, {5, leg.deadhead},       {6, leg.flight}, {12, leg.from}, {16, leg.departs},
        {21, leg.to}, {24, "." + leg.arrives}, {31, leg.block}, {48, leg.tail}};
    // A segment has either a ground time at column 42 or the day's time on duty at column 53 with
    // a slash after it. The second form marks the last segment of a day.
    if (leg.onDuty.isEmpty())
        texts[42] = leg.ground;
    else {
        texts[53] = leg.onDuty;
        texts[58] = "/";
    }
    return at(texts);
}

QString layover(const QString& city, const QString& rest) {
    return at({{1, city}, {6, rest}, {11, "/HOTEL"}});
}

/// Two days from the base LGA with a layover in Denver.
QString twoDayPairing() {
    // The second segment leaves day, flight and tail blank and has to take them from the one
    // before. Day 05 ends with 6.00 on duty and day 06 with 4.00, and the totals, crew, and hotel
    // lines follow the segments.
    return QStringList{
        "CREW SCHEDULE",
        header("1234", "MAR05"),
        segment({"05", "101", "LGA", "0700", "ORD", "0930", " 2.30", " 1.00", "N101"}),
        segment({"", "", "ORD", "1030", "DEN", "1300", " 2.30", "", "", " ", " 6.00"}),
        layover("DEN", "17.30"),
        segment({"06", "303", "DEN", "0800", "LGA", "1300", " 3.00", "", "N303", " ", " 4.00"}),
        "",
        at({{1, "TOTAL"}, {10, "10.15"}, {16, "REGULAR- "}}),
        at({{1, "A"}, {11, "OWN NAME"}, {50, "REG"}}),
        at({{1, "B"}, {11, "  JONES MARY  "}, {50, "REG"}}),
        "MISCELLANEOUS INFORMATION",
        at({{1, "DEN"}, {5, "HOTEL -"}, {15, "GRAND PLAZA DOWNTOWN"}, {37, "303-555-0100"}}),
        at({{1, "  "}, {5, "LIMO"}, {29, "303-555-0199"}}),
        "------------",
        "CREW ACCOMMODATIONS",
    }
        .join("\r\n");
}

class PairingImport : public ::testing::Test {
protected:
    Store& store() { return app.context().store; }
    Table& log() { return store()[flightLogTable]; }
    // The year is fixed at 2024 to go with the dates the tests expect. The position defaults to
    // CA, for which crew line B names the other pilot.
    ImportReport import(const QString& text, const QString& position = "CA") {
        ImportReport report;
        app.context().windows.guard().run(
            [&] { report = importPairings(store(), {.text = text, .year = 2024, .position = position}); });
        return report;
    }

    test::TestProgram app{app::companion()};
};

TEST_F(PairingImport, ReadsSegmentsBlocksStampsAndDutyShares) {
    const ImportReport report = import(twoDayPairing());
    EXPECT_EQ(report.pairingsAdded, 1);
    ASSERT_EQ(log().count(), 3);
    const int day = dayNumber({2024, 3, 5});
    // 1 January 2024 is day 4018, and 5 March comes 31 + 29 + 4 = 64 days later.
    EXPECT_EQ(day, 4082);
    const Record first = log()[1], second = log()[2], third = log()[3];

    EXPECT_EQ(first[f.departureStamp], minuteStamp(day, "0700"));
    EXPECT_EQ(second[f.departureStamp], minuteStamp(day, "1030"));
    EXPECT_EQ(second[f.flight], "101");
    EXPECT_EQ(second[f.tail], "N101");
    // The pairing's block runs on across days, 2.30 + 2.30 + 3.00 = 8.00, while the day's block
    // starts again at 3.00 on the second day.
    EXPECT_EQ(second[f.pairingBlock], " 5.00");
    EXPECT_EQ(third[f.pairingBlock], " 8.00");
    EXPECT_EQ(third[f.dayBlock], " 3.00");
    EXPECT_EQ(third[f.date], QDate(2024, 3, 6));
    EXPECT_EQ(third[f.tripDay], 2);

    // The rest, with 90 minutes more, leads to the next day's departure.
    EXPECT_EQ(second[f.turnMinutes], 17 * 60 + 30 + 90);
    EXPECT_TRUE(second[f.layover]);
    EXPECT_EQ(second[f.layoverCity], "DEN");
    // The layover keeps the printed 17.30 as 1050 minutes. The turn is 90 longer, 1140 minutes or
    // 19 hours, which leads from the arrival at 1300 to the departure at 0800.
    EXPECT_EQ(second[f.layoverMinutes], 1050);
    // Arriving at the base, it takes its stamps from the printed arrival.
    EXPECT_EQ(third[f.departureStamp], minuteStamp(day + 1, "1300") - 180);
    // The printed departure of 0800 is not used for this stamp. A block of 3.00 before 1300 gives
    // 1000.
    EXPECT_EQ(third[f.arrivalStamp], minuteStamp(day + 1, "1300"));
    EXPECT_EQ(third[f.turnMinutes], 0);

    // The shares of a day add up to its time on duty.
    EXPECT_EQ(first[f.dutyShare] + second[f.dutyShare], 360);
    // Duty of the first segment runs on through its ground time of one hour, while the second ends
    // its day and stops at the arrival.
    EXPECT_EQ(first[f.dutyEnds], first[f.arrivalStamp] + 60);
    EXPECT_EQ(second[f.dutyEnds], second[f.arrivalStamp]);
    // A day with a single segment gives it the whole printed duty, 4.00 or 240 minutes.
    EXPECT_EQ(third[f.dutyShare], 240);

    EXPECT_TRUE(third[f.lastSegment]);
    EXPECT_EQ(third[f.credit], "10.15");
    // The name comes from crew line B, without the blanks printed around it.
    EXPECT_EQ(third[f.otherPilot], "JONES MARY");

    Record denver = *store()[airportTable].find(airportTable.code, "DEN");
    // The printout has the hotel in capitals, and it is stored with only the first letter of each
    // word large.
    EXPECT_EQ(denver[airportTable.longStayHotel], "Grand Plaza Downtown");
    EXPECT_EQ(denver[airportTable.shortStayPhone], "303-555-0100");
    EXPECT_EQ(denver[airportTable.transportPhone], "303-555-0199");
}

TEST_F(PairingImport, KeepsTheOtherPilotForTheTripPages) {
    // The earlier name has the same pairing and date as the imported one, which is what makes it
    // the row to replace.
    store()[pilotNameTable].append({{pilotNameTable.pairing, "1234"},
                                    {pilotNameTable.date, QDate(2024, 3, 5)},
                                    {pilotNameTable.name, "OLD"}});
    import(twoDayPairing());
    Table& names = store()[pilotNameTable];
    ASSERT_EQ(names.count(), 1) << "the name kept before is replaced";
    EXPECT_EQ(names[1][pilotNameTable.pairing], "1234");
    EXPECT_EQ(names[1][pilotNameTable.date], QDate(2024, 3, 5));
    EXPECT_EQ(names[1][pilotNameTable.name], "JONES MARY");
}

TEST_F(PairingImport, AHotelOfBothStaysGivesBothItsNumber) {
    Record denver = *store()[airportTable].find(airportTable.code, "DEN");
    // The two names differ in case and trailing blanks and must still count as the same hotel as
    // the printed one.
    denver.set({{airportTable.longStayHotel, "Grand Plaza Downtown  "},
                {airportTable.shortStayHotel, "GRAND PLAZA DOWNTOWN"},
                {airportTable.longStayPhone, "old"},
                {airportTable.shortStayPhone, "old"}});
    import(twoDayPairing());
    EXPECT_EQ(denver[airportTable.longStayPhone], "303-555-0100");
    EXPECT_EQ(denver[airportTable.shortStayPhone], "303-555-0100");

    denver.set({{airportTable.shortStayHotel, "Airport Inn"}, {airportTable.shortStayPhone, "inn"}});
    import(twoDayPairing());
    EXPECT_EQ(denver[airportTable.shortStayPhone], "inn") << "the other hotel keeps its number";
    EXPECT_EQ(denver[airportTable.shortStayHotel], "Airport Inn");
}

TEST_F(PairingImport, ScriptsTakeTheHotelsOfThePastedTextAlone) {
    store()[pastedPairingTable].first().set(pastedPairingTable.text, twoDayPairing());
    Record denver = *store()[airportTable].find(airportTable.code, "DEN");
    // indexOf counts from 0 and the script counts lines from 1. The hotel itself stands on the
    // line after this heading.
    const int hotelLine =
        static_cast<int>(twoDayPairing().split("\r\n").indexOf("MISCELLANEOUS INFORMATION")) + 1;
    // The argument is the last line the script reads. Ending at the heading leaves the phone
    // unchanged, and one line further takes it in.
    app.evaluate(QString("ProcHotelInfo(%1)").arg(hotelLine));
    EXPECT_NE(denver[airportTable.longStayPhone], "303-555-0100") << "the hotel line lies beyond";
    app.evaluate(QString("ProcHotelInfo(%1)").arg(hotelLine + 1));
    EXPECT_EQ(denver[airportTable.longStayPhone], "303-555-0100");
    EXPECT_EQ(log().count(), 0) << "no segment is read";
}

TEST_F(PairingImport, APairingAlreadyLoggedAddsAndChangesNothing) {
    import(twoDayPairing());
    const auto before = log().at(2).values();
    // The text holds the pairing twice, and both copies count as already logged.
    const ImportReport again = import(twoDayPairing() + "\n" + twoDayPairing());
    EXPECT_EQ(again.pairingsAdded, 0);
    EXPECT_EQ(again.pairingsAlreadyLogged, 2);
    EXPECT_EQ(log().count(), 3);
    EXPECT_EQ(log().at(2).values(), before);
    // Importing for another position does not make the pairing a new one.
    EXPECT_EQ(import(twoDayPairing(), "FO").segmentsAdded, 0);
}

TEST_F(PairingImport, AnArrivalAtTheBaseAfterMidnightIsOnTheNextDay) {
    import(QStringList{header("2000", "MAR05"),
                       segment({"05", "900", "LGA", "1800", "LAX", "2000", " 5.00", " 3.05", "N9"}),
                       segment({"", "901", "LAX", "2305", "LGA", "0100", " 1.55", "", "N9", " ", "12.00"})}
               .join('\n'));
    ASSERT_EQ(log().count(), 2);
    // Departure at 2305 and arrival at 0100 cross midnight, so the arrival belongs to 6 March.
    // Going back the 115 minutes of block leads to 2305 on 5 March again.
    EXPECT_EQ(log()[2][f.arrivalStamp], minuteStamp(dayNumber({2024, 3, 6}), "0100"));
    EXPECT_EQ(log()[2][f.departureStamp], log()[2][f.arrivalStamp] - 115);
}

TEST_F(PairingImport, TripDaysRunOnIntoTheNextMonthAndMidnightArrivalsCount) {
    import(QStringList{header("P777", "MAR30"),
                       segment({"30", "1", "LGA", "0700", "BOS", "0800", " 1.00", "", "N1", " ", " 2.00"}),
                       layover("BOS", "20.00"),
                       segment({"01", "2", "BOS", "0700", "MIA", "0000", " 3.00", "", "N1", "D", " 5.00"})}
               .join('\n'));
    ASSERT_EQ(log().count(), 2);
    // The rest of 20 hours gets 120 minutes added here, unlike the 90 in the two-day pairing.
    EXPECT_EQ(log()[1][f.turnMinutes], 20 * 60 + 120);
    // Day 01 after a start on 30 March means 1 April. The 31st lies between, so this is trip day 3
    // and not 2.
    EXPECT_EQ(log()[2][f.tripDay], 3);
    EXPECT_EQ(log()[2][f.date], QDate(2024, 4, 1));
    EXPECT_TRUE(log()[2][f.deadhead]);
}

TEST_F(PairingImport, BadTextGivesAMessageAndNoHalfImport) {
    EXPECT_EQ(import({}).summary().left(25), "No pairing was found in t");
    // A header whose month cannot be read is counted in the report and not dropped silently.
    EXPECT_EQ(import(header("9999", "XYZ01")).pairingsUnreadable, 1);
    // Cut short after its header and in the middle of a line.
    import(twoDayPairing().left(twoDayPairing().indexOf("ORD") + 10));
    // The cut falls after the arrival time and before the block column, and the segment is still
    // logged.
    EXPECT_EQ(log().count(), 1);
    // A fixed seed gives the same damage in each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int round = 0; round < 40; ++round) {
        QString noise = twoDayPairing();
        // Sixty characters are overwritten in a valid printout, so much of its structure survives
        // and reaches the deeper parsing. The byte strings below are noise from start to end.
        for (int k = 0; k < 60; ++k)
            noise[random.bounded(noise.size())] = QChar(random.bounded(1, 0x2FF));
        import(noise);
        QByteArray bytes(2000, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        import(QString::fromLatin1(bytes));
    }
    // Whatever rows the noise produced, a negative duty share is accepted on deadheads alone.
    for (Record record : log())
        EXPECT_EQ(record[f.dutyShare] >= 0 || record[f.deadhead], true);
}

TEST(LogTimes, ConversionsOfTheLog) {
    // Day 1 is 1 January 2013. The eleven years up to 2024 have 4017 days, two of them leap days,
    // which makes 1 January 2024 day 4018.
    EXPECT_EQ(dayNumber({2012, 12, 31}), 0);
    EXPECT_EQ(dayNumber({2024, 1, 1}), 4018);
    EXPECT_EQ(minuteStamp(1, "0000"), 0);
    EXPECT_EQ(minuteStamp(4018, "0715"), 1440 * 4017 + 435);
    // Point, colon or no separator at all are read alike, with the last two digits as minutes.
    const std::pair<const char*, int> minutes[]{
        {" 2.15", 135}, {"12.05", 725}, {"0715", 435}, {"02.15", 135}, {"0000", 0},       {"2359", 1439},
        {"4.15", 255},  {"4:15", 255},  {".45", 45},   {" 0.45", 45},  {"1234.30", 74070}};
    for (const auto& [text, expected] : minutes)
        EXPECT_EQ(blockMinutes(text), expected) << text;
    EXPECT_EQ(addBlockTimes(" 0.00", " 2.15"), " 2.15");
    // Minutes carry into hours, as 50 + 20 gives one hour and 10 minutes. Hours below ten keep a
    // blank in front so that the columns line up.
    EXPECT_EQ(addBlockTimes(" 9.50", " 1.20"), "11.10");
    EXPECT_EQ(addBlockTimes(" 5.45", " 0.45"), " 6.30");
    EXPECT_EQ(addBlockTimes(" 9.30", " 0.30"), "10.00");
    EXPECT_EQ(durationText(74070), "1234.30");
}

TEST(PairingLines, KindsOfLine) {
    EXPECT_TRUE(isSegment(segment({"05", "1", "LGA", "0700", "ORD", "0000", " 2.30", " 1.00", "N1"})));
    // An arrival of 0000 is a valid time, but a slash among its digits disqualifies the line.
    EXPECT_FALSE(isSegment(segment({"05", "1", "LGA", "0700", "ORD", "09/0", " 2.30", " 1.00", "N1"})));
    EXPECT_TRUE(isDayEnd(segment({"", "1", "LGA", "0700", "ORD", "0930", " 2.30", "", "N1", " ", " 6.00"})));
    EXPECT_TRUE(isLayover(layover("DEN", "17.30")));
    EXPECT_TRUE(isCrew("B  NAME   REG   "));
    // Each of the three line endings splits once, and the empty line between c and d is kept,
    // which makes five.
    EXPECT_EQ(pairingLines("a\r\nb\rc\n\nd").size(), 5);
    // Both column numbers are inclusive, and text that ends early is filled with blanks to the
    // full width of five.
    EXPECT_EQ(columns("abc", 2, 6), "bc   ");
}

} // namespace
} // namespace nb::pilotlog
