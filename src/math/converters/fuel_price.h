#pragma once

#include <QString>

namespace nb::math {

inline constexpr double litresPerGallon = 3.78541;

/// US dollars per US gallon for a price per litre, at a rate in local currency per dollar.
double dollarsPerGallon(double pricePerLitre, double rate);

/// A price in a field of five characters with two decimals, giving up decimals to fit; a price too
/// large for the field is written in full.
QString priceText(double price);

} // namespace nb::math
