#include "travel/flight/flight_time.h"

#include <gtest/gtest.h>

namespace nb::travel {
namespace {

struct Expected {
    Wind wind;
    double knots;
    const char* withWind;
    const char* spread;
    const char* withoutWind;
    const char* effect;
};

TEST(FlightTime, AThousandMilesAtFourHundredFifty) {
    const Expected cases[] = {
        {Wind::Headwind, 50, "2 hr : 45 min", ":35", "2:25", "+:20"},
        {Wind::Tailwind, 50, "2 hr : 10 min", ":35", "2:25", "-:15"},
        {Wind::Headwind, 0, "2 hr : 25 min", ":00", "2:25", ":00"},
        // A wind as fast as the aircraft leaves no leg against it.
        {Wind::Headwind, 391.04, "--", "--", "2:25", "--"},
        {Wind::Tailwind, 400, "1 hr : 18 min", "--", "2:25", "-1:07"},
    };
    for (const Expected& expected : cases) {
        const FlightTimes times = flightTimes(1000, 450, expected.knots, expected.wind);
        EXPECT_EQ(hoursAndMinutesText(times.withWind), expected.withWind) << expected.knots;
        EXPECT_EQ(shortHoursText(times.windSpread), expected.spread) << expected.knots;
        EXPECT_EQ(shortHoursText(times.withoutWind), expected.withoutWind) << expected.knots;
        EXPECT_EQ(shortHoursText(times.windEffect, true), expected.effect) << expected.knots;
    }
}

TEST(FlightTime, TimeTextsRoundToTheMinute) {
    EXPECT_EQ(hoursAndMinutesText(2.75), "2 hr : 45 min");
    EXPECT_EQ(hoursAndMinutesText(0.75), "45 min");
    EXPECT_EQ(hoursAndMinutesText(1), "1 hr : 00 min");
    EXPECT_EQ(shortHoursText(2.42), "2:25");
    EXPECT_EQ(shortHoursText(0.58), ":35");
    EXPECT_EQ(shortHoursText(-0.25, true), "-:15");
    EXPECT_EQ(shortHoursText(0, true), ":00");
    EXPECT_EQ(shortHoursText(3.0 / 3600, true), "+:00") << "a few seconds keep their sign";
    EXPECT_EQ(shortHoursText(-3.0 / 3600, true), "-:00");
}

} // namespace
} // namespace nb::travel
