#pragma once

#include <QString>

namespace nb::lib {

/// A point of the globe in decimal degrees; north and east are positive.
struct Place {
    double latitude = 0;
    double longitude = 0;
};

/// Which of a place's two angles is meant.
enum class Coordinate { Latitude, Longitude };

/// An angle as the boxes of the distance window show it.
struct AngleParts {
    /// At least one digit for a latitude and two for a longitude.
    QString degrees;
    /// Two digits each.
    QString minutes;
    QString seconds;
    bool southOrWest = false;
};

/// Decimal degrees, to three decimals, from a text such as "40.26.46N"; "S" and "W" are negative.
double dmsToDegrees(QString text);

/// Splits decimal degrees, to the nearest second.
AngleParts degreesToDms(double degrees, Coordinate coordinate);

/// The great-circle distance in statute miles.
double greatCircleMiles(Place from, Place to);

/// `greatCircleMiles` at the 1.61 kilometres a mile of the conversion table.
double greatCircleKilometres(Place from, Place to);

} // namespace nb::lib
