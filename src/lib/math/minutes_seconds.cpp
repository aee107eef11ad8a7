/*
 * Converts times between seconds or minutes and the minutes.seconds form, with the minute
 * functions built on the second ones.
 */
#include "lib/math/minutes_seconds.h"

#include "platform/core/rounding.h"

#include <cmath>

namespace nb::lib {
namespace {

constexpr double secondsPerMinute = 60;
/// The seconds take the first two decimals.
constexpr double secondsScale = 100;

} // namespace

double secondsToMmss(double seconds) {
    const double minutes = integerPart(seconds / secondsPerMinute);
    // For 125 this is (2 * 100 + 5) / 100 = 2.05.
    return (minutes * secondsScale + std::fmod(seconds, secondsPerMinute)) / secondsScale;
}

double mmssToSeconds(double mmss) {
    const double minutes = integerPart(mmss);
    // In binary, 2.05 * 100 falls just short of 205, so the product is tidied before the 200 for
    // the minutes comes off.
    const double seconds = asWritten(mmss * secondsScale) - minutes * secondsScale;
    return minutes * secondsPerMinute + seconds;
}

double minutesToMmss(double minutes) {
    return secondsToMmss(roundTo(minutes * secondsPerMinute));
}

double mmssToMinutes(double mmss) {
    return mmssToSeconds(mmss) / secondsPerMinute;
}

} // namespace nb::lib
