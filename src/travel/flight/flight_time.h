#pragma once

#include <QString>

#include <optional>

namespace nb::travel {

/// Hours added to every flight for approach and landing: 12 minutes.
constexpr double approachHours = 0.2;
constexpr double milesPerKnot = 1.15078;
constexpr double exactMilesPerKilometre = 0.621371;

enum class Wind { Headwind, Tailwind };

/// The estimates of one flight, in hours. A figure that needs the leg against a wind at or above the
/// aircraft's speed has none.
struct FlightTimes {
    std::optional<double> withWind;
    double withoutWind = 0;
    /// Against the wind less with it.
    std::optional<double> windSpread;
    /// With the wind less without it.
    std::optional<double> windEffect;
};

/// Take-off to touch-down over `miles` at `speed` miles an hour, with a wind of `knots`.
FlightTimes flightTimes(double miles, double speed, double knots, Wind wind);

/// "2 hr : 45 min", or "45 min" under an hour.
QString hoursAndMinutesText(std::optional<double> hours);
/// "2:25", or ":35" under an hour; with `withSign`, "+" or "-" before any time but exactly 0.
QString shortHoursText(std::optional<double> hours, bool withSign = false);

} // namespace nb::travel
