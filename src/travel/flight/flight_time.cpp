/*
 * Estimates flight times from distance, airspeed and wind, and words them for display. flightTimes
 * works out the leg against the wind and the leg with it, then picks one by the wind's direction.
 * Figures that cannot be worked out stay empty, and both text functions show those as "--". The
 * speed must be above 0, because it is a divisor.
 */
#include "travel/flight/flight_time.h"

#include "platform/core/rounding.h"

#include <cmath>

namespace nb::travel {
namespace {

constexpr int minutesPerHour = 60;
const QString noFigure = "--";

int wholeMinutes(double hours) {
    return static_cast<int>(roundTo(std::abs(hours) * minutesPerHour));
}

QString twoDigits(int minutes) {
    return QString("%1").arg(minutes, 2, 10, QChar('0'));
}

} // namespace

FlightTimes flightTimes(double miles, double speed, double knots, Wind wind) {
    const double windMiles = knots * milesPerKnot;
    FlightTimes times;
    times.withoutWind = miles / speed + approachHours;
    // A headwind as strong as the aircraft's speed would mean dividing by 0 or less. For 500 miles
    // at 500 mph, 100 knots is 115.078 mph, so this leg takes 500 / 384.922 = 1.299 hours.
    const std::optional<double> against =
        speed > windMiles ? std::optional(miles / (speed - windMiles)) : std::nullopt;
    const double with = miles / (speed + windMiles);
    if (wind == Wind::Tailwind)
        times.withWind = with + approachHours;
    else if (against)
        times.withWind = *against + approachHours;
    // Approach time is in neither leg here; it would cancel out in the difference.
    if (against)
        times.windSpread = *against - with;
    if (times.withWind)
        times.windEffect = *times.withWind - times.withoutWind;
    return times;
}

QString hoursAndMinutesText(std::optional<double> hours) {
    if (!hours)
        return noFigure;
    // Rounding comes before the split into hours and minutes, so 1.9999 hours reads "2 hr : 00
    // min" and not 60 minutes past 1.
    const int total = wholeMinutes(*hours);
    const QString minutes = twoDigits(total % minutesPerHour) + " min";
    return total >= minutesPerHour ? QString::number(total / minutesPerHour) + " hr : " + minutes : minutes;
}

QString shortHoursText(std::optional<double> hours, bool withSign) {
    if (!hours)
        return noFigure;
    const int total = wholeMinutes(*hours);
    // Only a value of exactly 0 goes without its sign: a few seconds keep theirs, shown as ":00".
    QString text = withSign && *hours != 0 ? (*hours < 0 ? "-" : "+") : "";
    if (total >= minutesPerHour)
        text += QString::number(total / minutesPerHour);
    return text + ":" + twoDigits(total % minutesPerHour);
}

} // namespace nb::travel
