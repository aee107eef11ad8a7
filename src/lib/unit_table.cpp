/*
 * Holds the fixed table of unit conversions and hands it out as a read-only span. Each row joins a
 * code, a category, two units and a rule of up to four numbers; units and categories are named
 * constants, so rows that share one also share its spelling. findConversion searches the rows by
 * code, and Conversion::apply runs the rule as minus, times, over, plus. The search needs the rows
 * in ascending order of code, which a compile-time check enforces. The table is constant, so
 * nothing has to be set up before its first use.
 */
#include "lib/units.h"

#include <algorithm>

namespace nb::lib {
namespace {

// A category belongs to a row, not to a unit, so one unit can stand under several: footPounds is
// under Energy with joules and under Force with kilogramForceMetres.
constexpr auto temperature = "Temperature";
// The Distance rows are those with miles at one end; feet to miles is Distance, while feet to
// metres is Length.
constexpr auto distance = "Distance";
constexpr auto length = "Length";
constexpr auto weight = "Weight";
// Takes in the rows between units of power too, such as horsepower to watts.
constexpr auto energy = "Energy";
constexpr auto speed = "Speed/Velocity";
constexpr auto volume = "Volume";
constexpr auto time = "Time";
constexpr auto area = "Area";
constexpr auto force = "Force";
constexpr auto pressure = "Pressure";

// Code 1 turns 212 into (212 - 32) * 5 / 9 = 100. Code 140 adds 273.15 to that in the same rule
// and gives 373.15, so no second lookup is needed.
constexpr Unit fahrenheit{"Fahrenheit", "F"};
constexpr Unit celsius{"Celsius", "C"};
// Codes 3 and 4 only shift the value; their times and over keep the default of 1.
constexpr Unit kelvins{"Kelvins", "K"};
// The factor depends on the code: 10 miles are 16.1 kilometres by code 5, while the speed code 51
// turns 10 mph into 16.0934 km/h.
constexpr Unit miles{"Miles", "mi"};
constexpr Unit kilometres{"Kilometers", "km"};
constexpr Unit feet{"Feet", "ft"};
// Codes 93 and 112 both lead from metres to miles. For 1609.35 metres the first gives 1 and the
// second, with 3.28 feet to the metre, about 0.99975.
constexpr Unit metres{"Meters", "m"};
constexpr Unit yards{"Yards", "yd"};
constexpr Unit inches{"Inches", "in"};
constexpr Unit centimetres{"Centimeters", "cm"};
// Used for weight and, in codes 25, 26, 216 and 217, for force against newtons. As a weight, 10
// kilograms are 22 pounds by code 23 and 22.0462 by code 76.
constexpr Unit kilograms{"Kilograms", "kg"};
constexpr Unit pounds{"Pounds", "lb"};
constexpr Unit ounces{"Ounces", "oz"};
constexpr Unit grams{"Grams", "g"};
// An ounce is 141.748 carats by code 128, but 28.3495 * 5 = 141.7475 when converted through grams.
constexpr Unit carats{"Carats", "ct"};
constexpr Unit newtons{"Newtons", "N"};
constexpr Unit poundsForce{"Pounds-Force", "lbf"};
// Code 104 divides by 0.138255, so 1 becomes about 7.233 foot-pounds; code 105 multiplies by the
// same number and leads back.
constexpr Unit kilogramForceMetres{"Kilogram-Force Meters", "kgfm"};
constexpr Unit footPounds{"Foot-Pounds", "ftlb"};
constexpr Unit kilogramsForce{"Kilograms-Force", "kgf"};
constexpr Unit dynes{"Dynes", "dyn"};
constexpr Unit kips{"Kips", "kip"};
// Codes 27 and 124 agree: 2 horsepower are 1491.4 watts or 1.4914 kilowatts.
constexpr Unit horsepower{"Horsepower", "hp"};
constexpr Unit watts{"Watts", "W"};
constexpr Unit joules{"Joules", "J"};
constexpr Unit footPoundsPerSecond{"Foot-Pounds per Second", "ftlb/s"};
// Codes 37 and 39 use the same digits a thousand apart, so watt-hours and kilowatt-hours stay in
// step.
constexpr Unit btu{"Btu", "Btu"};
constexpr Unit electronVolts{"Electron-Volts", "eV"};
constexpr Unit wattHours{"Watt-Hours", "Wh"};
constexpr Unit kilowattHours{"Kilowatt-Hours", "kWh"};
constexpr Unit calories{"Calories", "cal"};
// Reaches calories only by way of Btu: 3.96567 * 252.164 is just under 1000.
constexpr Unit kilocalories{"Kilocalories", "kcal"};
constexpr Unit kilowatts{"Kilowatts", "kW"};
// Codes 49 and 50 carry both numbers of the fraction instead of a rounded quotient: 60 mph become
// 60 * 5280 / 3600 = 88 feet per second, and 88 leads back to 60.
constexpr Unit milesPerHour{"Miles per Hour", "mph"};
constexpr Unit feetPerSecond{"Feet per Second", "ft/s"};
constexpr Unit kilometresPerHour{"Kilometers per Hour", "km/h"};
constexpr Unit metresPerSecond{"Meters per Second", "m/s"};
constexpr Unit milesPerSecond{"Miles per Second", "mi/s"};
constexpr Unit milesPerMinute{"Miles per Minute", "mi/min"};
// Only a target, in code 60; no row leads back from it.
constexpr Unit metresPerMinute{"Meters per Minute", "m/min"};
// Only a source, in code 160.
constexpr Unit kilometresPerSecond{"Kilometers per Second", "km/s"};
constexpr Unit knots{"Knots", "kt"};
constexpr Unit gallons{"Gallons", "gal"};
// Code 62, which the header names litresToGallons, divides by the number that code 61 multiplies
// by, so 3.78541 litres are 1 gallon.
constexpr Unit litres{"Liters", "L"};
constexpr Unit quarts{"Quarts", "qt"};
// Codes 69, 70, 73 and 74 all derive from 33.81408 ounces to the litre, so a result in millilitres
// is a thousand times the one in litres. A change to that number has to reach all four.
constexpr Unit fluidOunces{"Fluid Ounces", "floz"};
constexpr Unit millilitres{"Milliliters", "mL"};
constexpr Unit cubicInches{"Cubic Inches", "cuin"};
constexpr Unit days{"Days", "day"};
constexpr Unit seconds{"Seconds", "sec"};
// The short factors of codes 202 and 203 show in the result: 1440 minutes are 0.99936 days and
// 525600 minutes are 0.99864 years.
constexpr Unit minutes{"Minutes", "min"};
// Code 201 multiplies by 0.0417, so 24 hours give 1.0008 days.
constexpr Unit hours{"Hours", "hr"};
// The length of a year varies with the code. Code 86 counts 365.25 days, whereas 83, 205 and 206
// count 365: 31536000 / 86400 = 365, 8760 / 24 = 365 and 525600 / 1440 = 365.
constexpr Unit years{"Years", "yr"};
// Code 209 multiplies by 0.111, so 9 square feet give 0.999 square yards.
constexpr Unit squareFeet{"Square Feet", "sqft"};
constexpr Unit squareMetres{"Square Meters", "sqm"};
// For 640 acres, code 208 gives exactly 1 square mile and code 98 about 0.9999993.
constexpr Unit acres{"Acres", "acre"};
constexpr Unit squareMiles{"Square Miles", "sqmi"};
// Codes 101 and 214 lead to the same unit with different precision: 100 square kilometres are
// 38.61018768 or 38.61 square miles.
constexpr Unit squareKilometres{"Square Kilometers", "sqkm"};
// Only a target, in codes 207 and 209.
constexpr Unit squareYards{"Square Yards", "sqyd"};
constexpr Unit poundsPerSquareInch{"Pounds per Square Inch", "psi"};
constexpr Unit bars{"Bars", "bar"};
constexpr Unit inchesOfMercury{"Inches of Mercury", "inHg"};
constexpr Unit hectopascals{"Hectopascals", "hPa"};
// Shares the factor 33.8639 with hectopascals, so 30 inches of mercury read 1015.917 in both
// units.
constexpr Unit millibars{"Millibars", "mbar"};

// About 1609.344, derived from the feet-to-metres factor so that the speed codes 53, 55, 56 and 60
// agree with codes 57 and 58. Code 92 keeps its own 1609.35.
constexpr double metresPerMile = 5280 / 3.28084;

// The members not named keep their defaults: nothing is subtracted or added, and the divisor is 1.
constexpr ConversionRule times(double factor) {
    return {.times = factor};
}

// Lets a reverse row repeat the number of its forward row instead of a rounded reciprocal. The
// divisor must not be 0.
constexpr ConversionRule over(double divisor) {
    return {.over = divisor};
}

// Users' formulas name these codes and rely on their results, so a rounded factor stays rounded,
// and some pairs of units have two codes.
constexpr Conversion table[] = {
    {1, temperature, fahrenheit, celsius, {.minus = 32, .times = 5, .over = 9}},
    {2, temperature, celsius, fahrenheit, {.times = 1.8, .plus = 32}},
    {3, temperature, celsius, kelvins, {.plus = 273.15}},
    {4, temperature, kelvins, celsius, {.minus = 273.15}},
    {5, distance, miles, kilometres, times(1.61)},
    {6, distance, kilometres, miles, over(1.61)},
    {7, length, feet, metres, over(3.28084)},
    {8, length, metres, feet, times(3.28084)},
    {9, distance, feet, miles, over(5280)},
    {10, distance, miles, feet, times(5280)},
    {11, distance, yards, miles, over(1760)},
    {12, distance, miles, yards, times(1760)},
    {13, length, yards, feet, times(3)},
    {14, length, yards, inches, times(36)},
    {15, length, yards, metres, over(1.09361)},
    {16, length, metres, yards, times(1.09361)},
    {17, length, feet, inches, times(12)},
    {18, length, inches, feet, over(12)},
    {19, length, metres, inches, times(39.37)},
    {20, length, inches, metres, over(39.37)},
    {21, length, inches, centimetres, times(2.54)},
    {22, length, centimetres, inches, over(2.54)},
    {23, weight, kilograms, pounds, times(2.2)},
    {24, weight, pounds, kilograms, over(2.2)},
    {25, force, kilograms, newtons, times(9.8345)},
    {26, force, newtons, kilograms, over(9.8345)},
    {27, energy, horsepower, watts, times(745.7)},
    {28, energy, watts, horsepower, over(745.7)},
    {29, energy, footPounds, joules, times(1.36)},
    {30, energy, joules, footPounds, over(1.36)},
    {31, energy, watts, footPoundsPerSecond, times(0.738)},
    {32, energy, footPoundsPerSecond, watts, over(0.738)},
    {33, energy, btu, joules, times(1054)},
    {34, energy, joules, btu, over(1054)},
    {35, energy, electronVolts, joules, times(1.6e-19)},
    {36, energy, joules, electronVolts, over(1.6e-19)},
    {37, energy, btu, wattHours, times(0.2931)},
    {38, energy, wattHours, btu, over(0.2931)},
    {39, energy, btu, kilowattHours, times(0.0002931)},
    {40, energy, kilowattHours, btu, over(0.0002931)},
    {41, energy, btu, footPounds, times(778.169)},
    {42, energy, footPounds, btu, over(778.169)},
    {43, energy, btu, calories, times(252.164)},
    {44, energy, calories, btu, over(252.164)},
    {45, force, poundsForce, newtons, times(4.45)},
    {46, force, newtons, poundsForce, over(4.45)},
    {47, energy, kilocalories, btu, times(3.96567)},
    {48, energy, btu, kilocalories, over(3.96567)},
    {49, speed, milesPerHour, feetPerSecond, {.times = 5280, .over = 3600}},
    {50, speed, feetPerSecond, milesPerHour, {.times = 3600, .over = 5280}},
    {51, speed, milesPerHour, kilometresPerHour, times(1.60934)},
    {52, speed, kilometresPerHour, milesPerHour, over(1.60934)},
    {53, speed, milesPerHour, metresPerSecond, {.times = metresPerMile, .over = 3600}},
    {54, speed, metresPerSecond, milesPerHour, times(3.28084 * 3600 / 5280)},
    {55, speed, metresPerSecond, milesPerSecond, over(metresPerMile)},
    {56, speed, milesPerSecond, metresPerSecond, times(metresPerMile)},
    {57, speed, feetPerSecond, metresPerSecond, over(3.28084)},
    {58, speed, metresPerSecond, feetPerSecond, times(3.28084)},
    {59, speed, milesPerHour, milesPerMinute, over(60)},
    {60, speed, milesPerMinute, metresPerMinute, times(metresPerMile)},
    {61, volume, gallons, litres, times(3.78541)},
    {62, volume, litres, gallons, over(3.78541)},
    {63, volume, gallons, quarts, times(4)},
    {64, volume, quarts, gallons, over(4)},
    {65, volume, gallons, fluidOunces, times(128)},
    {66, volume, fluidOunces, gallons, over(128)},
    {67, volume, litres, quarts, times(1.05669)},
    {68, volume, quarts, litres, over(1.05669)},
    {69, volume, fluidOunces, litres, over(33.81408)},
    {70, volume, litres, fluidOunces, times(33.81408)},
    {71, volume, quarts, fluidOunces, times(32)},
    {72, volume, fluidOunces, quarts, over(32)},
    {73, volume, fluidOunces, millilitres, times(1000 / 33.81408)},
    {74, volume, millilitres, fluidOunces, over(1000 / 33.81408)},
    {75, weight, pounds, kilograms, over(2.20462)},
    {76, weight, kilograms, pounds, times(2.20462)},
    {77, time, days, seconds, times(86400)},
    {78, time, seconds, days, over(86400)},
    {79, time, seconds, minutes, over(60)},
    {80, time, minutes, seconds, times(60)},
    {81, time, hours, seconds, times(3600)},
    {82, time, seconds, hours, over(3600)},
    {83, time, years, seconds, times(31536000)},
    {84, time, seconds, years, over(31536000)},
    {86, time, years, days, times(365.25)},
    {87, time, days, years, over(365.25)},
    {88, weight, pounds, ounces, times(16)},
    {89, weight, ounces, pounds, over(16)},
    {90, weight, ounces, grams, times(28.3495)},
    {91, weight, grams, ounces, over(28.3495)},
    {92, distance, miles, metres, times(1609.35)},
    {93, distance, metres, miles, over(1609.35)},
    {94, area, squareFeet, squareMetres, times(0.09290304)},
    {95, area, squareMetres, squareFeet, times(10.763910417)},
    {96, area, squareFeet, acres, times(0.0000229568)},
    {97, area, acres, squareFeet, times(43560)},
    {98, area, acres, squareMiles, times(0.0015624989)},
    {99, area, squareMiles, acres, times(640.00046695)},
    {100, area, squareMiles, squareKilometres, times(2.58999)},
    {101, area, squareKilometres, squareMiles, times(0.3861018768)},
    {102, time, hours, minutes, times(60)},
    {103, time, minutes, hours, over(60)},
    {104, force, kilogramForceMetres, footPounds, over(0.138255)},
    {105, force, footPounds, kilogramForceMetres, times(0.138255)},
    {106, force, newtons, kilogramsForce, over(9.80665)},
    {107, force, kilogramsForce, newtons, times(9.80665)},
    {108, force, newtons, dynes, times(100000)},
    {109, force, dynes, newtons, over(100000)},
    {110, force, newtons, kips, over(4448.222)},
    {111, force, kips, newtons, times(4448.222)},
    {112, distance, metres, miles, times(3.28 / 5280)},
    {113, speed, knots, milesPerHour, times(1.15078)},
    {114, speed, milesPerHour, knots, over(1.15078)},
    {115, speed, metresPerSecond, kilometresPerHour, times(3.6)},
    {116, pressure, poundsPerSquareInch, bars, over(14.5038)},
    {117, pressure, bars, poundsPerSquareInch, times(14.5038)},
    {118, pressure, inchesOfMercury, poundsPerSquareInch, over(2.036)},
    {119, pressure, poundsPerSquareInch, inchesOfMercury, times(2.036)},
    {120, pressure, hectopascals, inchesOfMercury, over(33.8639)},
    {121, pressure, inchesOfMercury, hectopascals, times(33.8639)},
    {122, pressure, inchesOfMercury, millibars, times(33.8639)},
    {123, pressure, millibars, inchesOfMercury, over(33.8639)},
    {124, energy, horsepower, kilowatts, times(0.7457)},
    {125, energy, kilowatts, horsepower, over(0.7457)},
    {126, weight, grams, carats, times(5)},
    {127, weight, carats, grams, over(5)},
    {128, weight, ounces, carats, times(141.748)},
    {129, weight, carats, ounces, over(141.748)},
    {140, temperature, fahrenheit, kelvins, {.minus = 32, .times = 5, .over = 9, .plus = 273.15}},
    {141, temperature, kelvins, fahrenheit, {.minus = 273.15, .times = 1.8, .plus = 32}},
    {160, speed, kilometresPerSecond, kilometresPerHour, times(3600)},
    {161, speed, milesPerMinute, milesPerHour, times(60)},
    {162, speed, milesPerSecond, milesPerHour, times(3600)},
    {200, time, days, minutes, times(1440)},
    {201, time, hours, days, times(0.0417)},
    {202, time, minutes, days, times(0.000694)},
    {203, time, minutes, years, times(0.0000019)},
    {205, time, years, hours, times(8760)},
    {206, time, years, minutes, times(525600)},
    {207, area, acres, squareYards, times(4840)},
    {208, area, acres, squareMiles, over(640)},
    {209, area, squareFeet, squareYards, times(0.111)},
    {210, area, squareFeet, squareKilometres, over(10763910)},
    {211, area, squareFeet, squareMiles, times(0.0000000359)},
    {212, area, squareKilometres, squareFeet, times(10763910)},
    {213, area, squareKilometres, acres, times(247.105)},
    {214, area, squareKilometres, squareMiles, times(0.3861)},
    {215, area, squareMetres, squareMiles, times(0.0000003861)},
    {216, force, kilograms, newtons, times(9.8)},
    {217, force, newtons, kilograms, over(9.8)},
    {218, area, acres, squareKilometres, over(247.105)},
    {219, area, squareMiles, squareKilometres, over(0.3861)},
    {220, area, squareMiles, acres, times(640)},
    {221, area, squareMiles, squareFeet, over(0.0000000359)},
    {222, speed, milesPerHour, milesPerSecond, over(3600)},
    {223, volume, cubicInches, litres, times(0.0163871)},
    {224, volume, litres, cubicInches, over(0.0163871)},
};
// findConversion uses a binary search, so a row out of order stops the build here. Gaps between
// codes are fine; equal codes would pass, and the search would return the first of them.
static_assert(std::ranges::is_sorted(table, {}, &Conversion::code));

} // namespace

std::span<const Conversion> conversions() {
    // The span refers to static storage and stays valid for the whole run.
    return table;
}

} // namespace nb::lib
