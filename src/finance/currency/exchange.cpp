/*
 * Splits amounts into a whole part and cents, carries between the two, and turns a price per liter
 * into dollars per gallon. It works on plain numbers and keeps no state.
 */
#include "finance/currency/exchange.h"

#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <cmath>

namespace nb::finance {
namespace {

constexpr double litersPerGallon = 3.78541;
constexpr int fuelFigureRoom = 5;
// The whole part carries no further, so that the box keeps within its picture.
constexpr double highestToCarry = 99998;

QString fuelFigure(double value) {
    return fixedText(value, 2, fuelFigureRoom).trimmed();
}

} // namespace

int centsOf(double amount) {
    // Rounding comes before the cast because 12.34 - 12 falls just short of 0.34, and the cast
    // alone would give 33.
    return static_cast<int>(roundTo(100 * (amount - std::floor(amount))));
}

// For example, 12.99 stepped to 100 cents gives 13 and 0, and 13 stepped to -1 gives 12.99 and 99.
// From 99998 up, a step past 99 leaves the amount as it is.
AmountWithCents stepCents(double amount, int cents) {
    const double whole = std::floor(amount);
    if (cents >= 100)
        return {amount < highestToCarry ? whole + 1 : amount, 0};
    if (cents <= -1)
        return {amount > 0 ? roundTo(whole - 1 + 0.99, 2) : amount, 99};
    return {roundTo(whole + cents / 100.0, 2), cents};
}

// The rate is a divisor, so it must not be 0. At 1.50 per liter and 0.75 per dollar, a liter costs
// $2.00 and a gallon $7.57, and 10 liters come to 2.64 gal = $20.00.
FuelPrice fuelPrice(double pricePerLiter, double perDollar, double liters) {
    const double gallonsPerLiter = 1 / litersPerGallon;
    const double dollarsPerLiter = pricePerLiter / perDollar;
    return {"$" + fuelFigure(dollarsPerLiter / gallonsPerLiter) + " USD/gal",
            fuelFigure(liters * gallonsPerLiter) + " gal = $" + fuelFigure(liters * dollarsPerLiter)};
}

} // namespace nb::finance
