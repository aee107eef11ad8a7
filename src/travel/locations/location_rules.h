#pragma once

#include "lib/math/geography.h"

#include <QString>

#include <functional>

namespace nb::travel {

/// A new location's name as it is stored: proper case, and after a comma upper case ("New York, NY").
QString capitalisedName(const QString& typed);

/// Latitude and longitude in ten characters each with up to six decimals, joined by ",".
QString coordinatesText(lib::Place place);

/// What routes and saved pairs are given for a location: its coordinates when it is named Home, else
/// its trimmed name.
QString placeText(const QString& name, lib::Place place);

/// The first identifier proposed from the name that is not in use, then "XXX", then "X01", "X02"….
QString newIdentifier(const QString& name, const std::function<bool(const QString&)>& inUse);

} // namespace nb::travel
