#pragma once

#include "platform/ui/controls.h"

namespace nb::travel {

/// The boxes that turn a latitude and a longitude between degrees, minutes and seconds with a
/// hemisphere and signed decimal degrees, both ways.
class DegreeConverter {
public:
    explicit DegreeConverter(Window& window);

    /// The latitude's "S"/"N" list and the longitude's "W"/"E" list, from 1.
    int latitudeSide() const { return latitudeSide_.index(); }
    int longitudeSide() const { return longitudeSide_.index(); }
    void setSides(int latitude, int longitude);

    void toDecimal();
    void toDegrees();
    /// Takes a saved location's coordinates and turns them into degrees, minutes and seconds.
    void takePoint(double latitude, double longitude);

    TextBox latitudeDegrees;
    TextBox latitudeMinutes;
    TextBox latitudeSeconds;
    DropDown latitudeSide_;
    TextBox longitudeDegrees;
    TextBox longitudeMinutes;
    TextBox longitudeSeconds;
    DropDown longitudeSide_;
    NumberBox latitude;
    NumberBox longitude;
    Key toDecimalKey;
    Key toDegreesKey;
    Key firstPointKey;
    Key secondPointKey;
};

} // namespace nb::travel
