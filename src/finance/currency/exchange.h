#pragma once

#include <QString>

/// The arithmetic of the currency window, without its boxes.
namespace nb::finance {

/// An amount and its cents box, which steps the hundredths.
struct AmountWithCents {
    double amount = 0;
    int cents = 0;
};

/// The cents box that goes with an amount the user typed.
int centsOf(double amount);

/// What a change of the cents box to `cents` makes of the pair: past 99 it carries into the whole
/// part, below 0 it borrows from it.
AmountWithCents stepCents(double amount, int cents);

/// The two lines of a fuel price per liter in US dollars per US gallon, for `liters` liters.
struct FuelPrice {
    QString perGallon;
    QString forLiters;
};

/// `pricePerLiter` is in a currency of which a US dollar buys `perDollar` units.
FuelPrice fuelPrice(double pricePerLiter, double perDollar, double liters);

} // namespace nb::finance
