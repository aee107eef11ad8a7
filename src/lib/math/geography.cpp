/*
 * Converts between written degrees, minutes and seconds and decimal degrees, and measures
 * distances over a spherical earth. Latitudes and longitudes are taken in degrees, and the sign
 * carries the hemisphere. The distance comes from the haversine formula in miles, and the
 * kilometre form only converts that result.
 */
#include "lib/math/geography.h"

#include "lib/math/trigonometry.h"
#include "lib/units.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>

namespace nb::lib {
namespace {

constexpr double earthRadiusInMiles = 3958.7558657440545;
constexpr double minutesPerDegree = 60;
constexpr double secondsPerMinute = 60;
constexpr double secondsPerDegree = minutesPerDegree * secondsPerMinute;

double haversine(double degrees) {
    const double sine = std::sin(toRadians(degrees) / 2);
    return sine * sine;
}

QString wholeDigits(double value, int atLeast) {
    return fixedText(integerPart(value)).rightJustified(atLeast, u'0');
}

} // namespace

double dmsToDegrees(QString text) {
    constexpr int decimals = 3;
    text.remove(u' ');
    const auto field = [&text](int index) { return text.section(u'.', index, index); };
    // "40.26.46N" gives 26 / 60 + 46 / 3600 = 0.4461, rounded to 0.446, so the result is 40.446.
    // Taking two characters cuts the letter off the seconds.
    const double fraction = leadingNumber(field(1).left(2)) / minutesPerDegree +
                            leadingNumber(field(2).left(2)) / secondsPerDegree;
    const double degrees = leadingNumber(field(0)) + roundTo(fraction, decimals);
    return text.endsWith(u'S') || text.endsWith(u'W') ? -degrees : degrees;
}

AngleParts degreesToDms(double degrees, Coordinate coordinate) {
    // Rounding the total before splitting it lets a carry reach the minutes and degrees: 59.9999
    // becomes 216000 seconds and shows 60, 00, 00, not 60 in the seconds. The sign is dropped here
    // and returned as the flag.
    const double seconds = roundTo(std::abs(degrees) * secondsPerDegree);
    return {wholeDigits(seconds / secondsPerDegree, coordinate == Coordinate::Latitude ? 1 : 2),
            wholeDigits(modulo(seconds, secondsPerDegree) / secondsPerMinute, 2),
            wholeDigits(modulo(seconds, secondsPerMinute), 2), degrees < 0};
}

double greatCircleMiles(Place from, Place to) {
    const double narrowing = cosDegrees(from.latitude) * cosDegrees(to.latitude);
    const double sum =
        haversine(to.latitude - from.latitude) + narrowing * haversine(to.longitude - from.longitude);
    // Between opposite points, rounding can take the sum past 1.
    const double share = std::clamp(sum, 0.0, 1.0);
    // The arc tangent gives half the angle between the places, hence the 2. Opposite points have a
    // share of 1, which gives pi / 2 and about 12,437 miles.
    return earthRadiusInMiles * 2 * std::atan2(std::sqrt(share), std::sqrt(1 - share));
}

double greatCircleKilometres(Place from, Place to) {
    return convert(milesToKilometres, greatCircleMiles(from, to));
}

} // namespace nb::lib
