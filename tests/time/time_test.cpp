#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "support/local_zone.h"
#include "support/test_program.h"
#include "time/alarm/alarm_time.h"
#include "time/alarm/chime_phase.h"
#include "time/clocks/clock_face.h"
#include "time/clocks/seconds_bar.h"
#include "time/clocks/stepped_clock.h"
#include "time/datetime/difference_texts.h"
#include "time/difference/clock_time.h"
#include "time/durations/saved_times.h"
#include "time/durations/stored_durations.h"
#include "time/log/billing.h"
#include "time/log/logging.h"
#include "time/log/time_log_tables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimeZone>

namespace nb::time {
namespace {

TEST(ClockTime, TwelveHourTimesGiveTheirTwentyFourHourTexts) {
    const struct {
        TwelveHour time;
        const char* text;
    } cases[]{
        {{12, 0, false}, "0000"}, {{12, 30, true}, "1230"}, {{1, 5, true}, "1305"},
        {{11, 59, true}, "2359"}, {{9, 7, false}, "0907"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(twentyFourHourText(minuteOfDay(time)), text);
        EXPECT_EQ(twelveHour(minuteOfDay(time)), time);
    }
}

TEST(ClockTime, ThePresentTimeGoesToTheNearestMinuteRoundTheClock) {
    EXPECT_EQ(nearestMinute({10, 20, 30}), 10 * 60 + 20);
    EXPECT_EQ(nearestMinute({10, 20, 31}), 10 * 60 + 21);
    EXPECT_EQ(twelveHour(nearestMinute({11, 59, 45})), (TwelveHour{12, 0, true}));
    EXPECT_EQ(nearestMinute({23, 59, 45}), 0);
}

TEST(ClockTime, TheDifferenceRunsForwardIntoTheNextDay) {
    EXPECT_EQ(minutesForward(600, 600), 0);
    EXPECT_EQ(minutesForward(22 * 60, 2 * 60), 4 * 60);
    EXPECT_EQ(minutesForward(601, 600), minutesPerDay - 1);
}

TEST(ClockTime, AddingCarriesDaysAndSubtractingBorrowsThem) {
    const int halfPastEleven = 23 * 60 + 30;
    EXPECT_EQ(added(halfPastEleven, {0, 1, 0}).minuteOfDay, 30);
    EXPECT_EQ(added(halfPastEleven, {0, 1, 0}).days, 1);
    EXPECT_EQ(added(halfPastEleven, {2, 0, 30}).days, 3);
    EXPECT_EQ(added(halfPastEleven, {0, 0, 10}).days, 0);
    EXPECT_EQ(subtracted(15, {0, 0, 30}).minuteOfDay, 23 * 60 + 45);
    EXPECT_EQ(subtracted(15, {0, 0, 30}).days, 1);
    EXPECT_EQ(subtracted(15, {0, 0, 15}).days, 0);
    EXPECT_EQ(subtracted(0, {0, 500, 0}).minuteOfDay, 4 * 60);
    EXPECT_EQ(subtracted(0, {0, 500, 0}).days, 21);
}

TEST(ClockTime, HoursAreWrittenInFullWithTheSign) {
    EXPECT_EQ(hoursAndMinutes(0), "0:00");
    EXPECT_EQ(hoursAndMinutes(-30), "-0:30");
    EXPECT_EQ(hoursAndMinutes(125 * 60 + 10), "125:10");
    EXPECT_EQ(hoursAndMinutes(60000), "1000:00");
    EXPECT_EQ(minutesOfDisplay("-125:10"), 125 * 60 + 10);
    EXPECT_EQ(hoursMinutesSeconds(150 * 3600), "150:00:00");
}

int ticksUntilTheEnd(ChimePhase phase) {
    for (int tick = 1; tick < 1000; ++tick) {
        if (phase.tick() == ChimePhase::Step::End)
            return tick;
    }
    return 0;
}

TEST(ChimePhase, ItGoesOffAfterItsSecondsOrItsChimes) {
    EXPECT_EQ(ticksUntilTheEnd({10, ChimeCount::Seconds, true}), 10);
    EXPECT_EQ(ticksUntilTheEnd({2, ChimeCount::Seconds, true}), 2);
    EXPECT_EQ(ticksUntilTheEnd({10, ChimeCount::Chimes, true}), 28);
    EXPECT_EQ(ticksUntilTheEnd({2, ChimeCount::Chimes, true}), 4);
    EXPECT_EQ(ticksUntilTheEnd({60, ChimeCount::Chimes, true}), 175);
    EXPECT_EQ(ticksUntilTheEnd({2, ChimeCount::Seconds, false}), 0);
}

TEST(ChimePhase, TheDisplayHasFourCharacters) {
    EXPECT_EQ(chimeDisplay(9), "9.00");
    EXPECT_EQ(chimeDisplay(15), "15.0");
    EXPECT_EQ(chimeDisplay(1), "1.00");
}

TEST(Alarm, ItCountsWholeSecondsOfTheWallClock) {
    const QTimeZone zone("Europe/Berlin");
    const auto at = [&zone](QDate day, QTime time) { return QDateTime(day, time, zone); };
    const auto utc = [&zone](QDate day, QTime time) {
        return QDateTime(day, time, Qt::UTC).toTimeZone(zone);
    };
    struct Case {
        const char* what;
        QDateTime armed;
        int alarm;
        QDateTime now;
        qint64 toGo;
    };
    const Case cases[] = {
        {"passed by seconds: tomorrow", at({2025, 3, 1}, {10, 15, 20}), 10 * 3600 + 15 * 60,
         at({2025, 3, 1}, {10, 15, 20}), 86380},
        {"a second begun is not yet gone", at({2025, 3, 1}, {10, 0}), 10 * 3600 + 15 * 60,
         at({2025, 3, 1}, {10, 14, 59, 600}), 1},
        // Clocks go back from 03:00 to 02:00: armed in the first 02:45, it rings at the first 02:50.
        {"the repeated hour, first pass", utc({2025, 10, 26}, {0, 45}), 2 * 3600 + 50 * 60,
         utc({2025, 10, 26}, {0, 45}), 300},
        {"the repeated hour, second pass", utc({2025, 10, 26}, {1, 45}), 2 * 3600 + 50 * 60,
         utc({2025, 10, 26}, {1, 45}), 300},
        // Clocks go on from 02:00 to 03:00: 02:30 is never shown, and the alarm rings at 03:00.
        {"the skipped hour, before", at({2025, 3, 30}, {1, 0}), 2 * 3600 + 30 * 60,
         at({2025, 3, 30}, {1, 59, 59}), 1801},
        {"the skipped hour, after", at({2025, 3, 30}, {1, 0}), 2 * 3600 + 30 * 60, utc({2025, 3, 30}, {1, 0}),
         -1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(secondsToAlarm(c.now, alarmFor(c.armed, c.alarm)), c.toGo);
    }
}

TEST(Alarm, ItRingsWhenTheClockJumpsOverItsTimeAndOnTimeInTheRepeatedHour) {
    const test::LocalZone berlin("Europe/Berlin");
    test::TestProgram app;
    Clock& clock = app.context().desktop.clock;
    const auto local = [](int month, int day, int utcHour, int minute) {
        return QDateTime({2025, month, day}, {utcHour, minute}, Qt::UTC).toLocalTime();
    };
    clock.stopAt(QDateTime({2025, 3, 29}, {2, 30}));
    app.run("TCStartAlarm(1)");
    app.run("oTimeCalc.Command7.Click()");
    app.run("TCSelectCurrentTime(1)");
    clock.stopAt(local(3, 30, 0, 59));
    app.run("TCStartAlarm(1)");
    EXPECT_EQ(app.evaluate("oTimeCalc.Label33.Caption").text(), "1860");
    clock.advance(Milliseconds(60500));
    EXPECT_EQ(app.evaluate("oTimeCalc.Command7.Caption").text(), "Stop Chime");

    app.run("oTimeCalc.Command7.Click()");
    clock.stopAt(QDateTime({2025, 10, 25}, {2, 50}));
    app.run("TCSelectCurrentTime(1)");
    clock.stopAt(local(10, 26, 0, 45));
    app.run("TCStartAlarm(1)");
    EXPECT_EQ(app.evaluate("oTimeCalc.Label33.Caption").text(), "300");
}

TEST(StoredDurations, RecallStepsThroughTheOrderAndDeleteLeavesTheFirst) {
    test::TestProgram app;
    StoredDurations stored(app.context().store[savedTimesTable]);
    for (const Duration& duration : {Duration{0, 2, 30}, Duration{1, 0, 30}, Duration{0, 1, 0}})
        EXPECT_TRUE(stored.save(duration));
    EXPECT_FALSE(stored.save({0, 1, 0}));
    EXPECT_FALSE(stored.save({}));
    EXPECT_EQ(stored.counter(), "3/3");

    stored.putInAscendingOrder();
    EXPECT_EQ(stored.recall(), (Duration{0, 2, 30}));
    EXPECT_EQ(stored.recall(), (Duration{1, 0, 30}));
    EXPECT_EQ(stored.recall(), (Duration{0, 1, 0}));
    EXPECT_EQ(stored.recall(), (Duration{0, 2, 30}));

    EXPECT_EQ(stored.remove({0, 2, 30}), (Duration{1, 0, 30}));
    EXPECT_EQ(stored.counter(), "1/2");
    stored.follow({0, 5, 0});
    EXPECT_EQ(stored.counter(), "0/2");
}

TEST(Alarm, TheRingSoundsAndRepeatsWhileTheChimesLast) {
    test::TestProgram app;
    Sound& sound = app.context().desktop.sound;
    app.run("TCStartTimer(2, .F., .F., 3)");
    app.context().desktop.clock.advance(Milliseconds(2000));
    EXPECT_EQ(sound.lastPlayed(), ":/time/sounds/ring.wav");
    EXPECT_EQ(sound.timesPlayed(), 1);
    app.context().desktop.clock.advance(Milliseconds(5000));
    EXPECT_EQ(sound.timesPlayed(), 3);
}

TEST(Alarm, AUsersOwnRingAndTickSoundsArePlayed) {
    test::TestProgram app;
    const QString ring = QDir(app.context().desktop.folders.working).filePath("Ring07.Wav");
    QFile::copy(":/time/sounds/ring.wav", ring);
    Sound& sound = app.context().desktop.sound;
    app.run("TCStartTimer(2, .F., .T.)");
    app.context().desktop.clock.advance(Milliseconds(1000));
    EXPECT_EQ(sound.lastPlayed(), ":/time/sounds/tick.wav");
    app.context().desktop.clock.advance(Milliseconds(1000));
    EXPECT_EQ(sound.lastPlayed(), ring);
}

TEST(DateTimeDifference, ItIsShownFourWaysWithCommasAndItsSign) {
    const DifferenceTexts long_ = differenceTexts((1234LL * 60 + 5) * 60);
    EXPECT_EQ(long_.seconds, "4,442,700");
    EXPECT_EQ(long_.minutes, "74,045");
    EXPECT_EQ(long_.hoursMinutes, "1,234:05");
    EXPECT_EQ(long_.daysHoursMinutes, "51:10:05");
    const DifferenceTexts back = differenceTexts(-60);
    EXPECT_EQ(back.seconds + back.minutes + back.hoursMinutes + back.daysHoursMinutes, "-60-1-0:01-0:00:01");
    EXPECT_EQ(back.wholeMinutes, 1);
}

TEST(DateTimeDifference, DaysCountByTheCalendar) {
    const QDateTime before({2025, 3, 8}, {12, 0});
    const QDateTime after({2025, 3, 9}, {12, 0});
    EXPECT_EQ(secondsBetween(before, after), 86400);
    EXPECT_EQ(shifted(before, 86400), after);
    EXPECT_EQ(shifted(before, -12 * 3600 - 60), QDateTime({2025, 3, 7}, {23, 59}));
}

TEST(DateTimeDifference, ATimeThatTheClocksSkipCanStillBeSet) {
    const test::LocalZone berlin("Europe/Berlin");
    test::TestProgram app;
    app.run(R"(DOFORM("datetimecalc"))");
    app.run("SetDTCalcDT(1, 2025, 3, 30, 2, 30)");
    app.run("SetDTCalcDT(2, 2025, 3, 30, 3, 45)");
    EXPECT_EQ(app.evaluate("oDateTimeCalc.DT1.Caption").text(), "03/30/2025 02:30");
    EXPECT_EQ(app.evaluate("DTCalcCalc()").number(), 75);
    app.run("oDateTimeCalc.Command28.Click()");
    EXPECT_EQ(app.evaluate("oDateTimeCalc.DT1.Caption").text(), "03/31/2025 02:30");
}

TEST(DateTimeDifference, TheDayKeysMoveTheWallClockByWholeDaysOverASkippedHour) {
    // In this zone the clocks go from 02:00 to 03:00 on March 9, 2025.
    const test::LocalZone newYork("America/New_York");
    test::TestProgram app;
    app.run(R"(DOFORM("datetimecalc"))");
    app.run("SetDTCalcDT(1, 2025, 3, 8, 2, 30)");
    app.run("SetDTCalcDT(2, 2025, 3, 10, 2, 30)");
    app.run("oDateTimeCalc.Command28.Click()");
    EXPECT_EQ(app.evaluate("oDateTimeCalc.DT1.Caption").text(), "03/09/2025 02:30");
    EXPECT_EQ(app.evaluate("oDateTimeCalc.Seconds.Caption").text(), "86,400");
    app.run("oDateTimeCalc.d2down.Click()");
    EXPECT_EQ(app.evaluate("oDateTimeCalc.DT2.Caption").text(), "03/09/2025 02:30");
    EXPECT_EQ(app.evaluate("oDateTimeCalc.Seconds.Caption").text(), "0");
    app.run("oDateTimeCalc.d2up.Click()");
    app.run("oDateTimeCalc.Command27.Click()");
    EXPECT_EQ(app.evaluate("oDateTimeCalc.DT1.Caption").text(), "03/08/2025 02:30");
    EXPECT_EQ(app.evaluate("oDateTimeCalc.Seconds.Caption").text(), "172,800");
}

TEST(TimeLog, AmountsAreCutToWholeCentsWithoutBinaryLoss) {
    EXPECT_EQ(amountInCents(21.00, 180), 6300);
    EXPECT_EQ(amountInCents(9.99, 135), 2247);
    EXPECT_EQ(amountInCents(10, 135), 2250);
    EXPECT_EQ(dollars(123450), "$1,234.50");
    EXPECT_EQ(dollars(0), "$0.00");
}

TEST(TimeLog, AnIntervalKeepsItsSignedTextAndANewCodeStartsAtRateZero) {
    test::TestProgram app;
    Store& store = app.context().store;
    store[codesAndRatesTable].append(
        {{codesAndRatesTable.code, "ABCD"}, {codesAndRatesTable.hourlyRate, 12.5}});
    const Interval back{.minutes = 1440, .hoursMinutes = "-24:00", .code = "ABCD", .purpose = "Back"};
    logInterval(store, back);
    logInterval(store, {.minutes = 30, .hoursMinutes = "0:30", .code = "abcd", .purpose = "Lower"});
    Table& log = store[timeLogTable];
    EXPECT_EQ(log[1][timeLogTable.shown], "    -24:00");
    Table& codes = store[codesAndRatesTable];
    ASSERT_EQ(codes.count(), 2);
    EXPECT_EQ(codes[1][codesAndRatesTable.hourlyRate], 12.5);
    EXPECT_EQ(codes[2][codesAndRatesTable.hourlyRate], 0);
    EXPECT_EQ(minutesOfCode(log, "ABCD"), 1440);
    EXPECT_EQ(minutesOfCode(log, "abcd", StartDates{{2025, 1, 1}, {2025, 1, 2}}), 0);
}

TEST(Clocks, TheResizableFacePointsItsHandsByTheClock) {
    const HandAngles halfPastOne = handAngles({13, 30, 0});
    EXPECT_DOUBLE_EQ(halfPastOne.hour, -45);
    EXPECT_DOUBLE_EQ(halfPastOne.minute, 90);
    EXPECT_DOUBLE_EQ(halfPastOne.second, -90);
}

TEST(Clocks, TheSmallClocksStepQuarterSecondsAndSetThemselvesRightEachMinute) {
    SteppedClock clock({15, 45, 30});
    EXPECT_DOUBLE_EQ(clock.secondAngle(), -90);
    EXPECT_DOUBLE_EQ(clock.minuteAngle(), -183);
    EXPECT_DOUBLE_EQ(clock.hourAngle(), -22.5);
    EXPECT_DOUBLE_EQ(SteppedClock({12, 0, 0}).hourAngle(), -270);
    EXPECT_DOUBLE_EQ(SteppedClock({0, 0, 0}).hourAngle(), 90);

    SteppedClock late({10, 0, 59});
    for (int tick = 0; tick < 4; ++tick)
        EXPECT_FALSE(late.tick({10, 0, 59}));
    EXPECT_DOUBLE_EQ(late.secondAngle(), 90 - 360);
    EXPECT_TRUE(late.tick({10, 1, 7}));
    EXPECT_DOUBLE_EQ(late.seconds(), 7);
}

TEST(Clocks, TheDigitalBarTakesTheMinutesColourAndThenARedThatBrightens) {
    const struct {
        int second, minute;
        double width;
        QColor fill;
    } cases[]{
        {0, 0, 150, {255, 255, 0}}, {0, 13, 150, {255, 0, 255}}, {0, 37, 150, {0, 255, 255}},
        {0, 59, 150, {0, 0, 255}},  {30, 5, 75, {165, 0, 0}},    {59, 5, 147.5, {252, 0, 0}},
    };
    for (const auto& [second, minute, width, fill] : cases) {
        const BarLook look = secondsBar(second, minute);
        EXPECT_DOUBLE_EQ(look.width, width);
        EXPECT_EQ(look.fill, fill);
    }
    EXPECT_EQ(secondsBar(30, 5).border, QColor(128, 64, 64));
    const BarLook draining = secondsBar(1, 5);
    EXPECT_DOUBLE_EQ(draining.width, 150);
    EXPECT_FALSE(draining.fill || draining.border) << "at second 1 the bar keeps the colours it has";
}

} // namespace
} // namespace nb::time
