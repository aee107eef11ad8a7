/*
 * Checks the conversion bars against factors worked out separately from the definitions of the
 * units. The text of a prompt is the specification: promised() splits it at the arrow, looks up
 * both units in referenceUnits() and computes the expected result, with temperatures going through
 * kelvin instead. One test runs through all bars with a loose tolerance; the other finds bars by
 * prompt through barOf() and holds them to nearly exact numbers. A bar with a new unit needs an
 * entry in the table under its category's title.
 */
#include "memory/menus/conversion_bars.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <map>

namespace nb::memory {

namespace {

/// Each unit of a category in the category's base unit, from the definitions of the units.
using Units = std::map<QString, double>;

// A value converts by multiplying with the source factor and dividing by the target's: 3 miles are
// 3 * 1609.344 / 1000 = 4.828 kilometers. Only the ratio counts, so each category can have its own
// base.
const std::map<QString, Units>& referenceUnits() {
    constexpr double foot = 0.3048;
    constexpr double mile = 1609.344;
    constexpr double pound = 0.45359237;
    constexpr double gravity = 9.80665;
    constexpr double hour = 3600;
    constexpr double inchOfMercury = 3386.389;
    // About 1.3558 joules; horsepower below is 550 of these per second, about 745.7 watts.
    constexpr double footPound = foot * pound * gravity;
    // Keys must match the titles and prompts letter for letter, case included, which is why some
    // units stand here under several spellings. The table is built once, on the first call.
    static const std::map<QString, Units> units{
        {"M-Distance",
         {{"Feet", foot}, {"Miles", mile}, {"Kilometers", 1000}, {"Meters", 1}, {"Yards", 0.9144}}},
        {"M-Length", {{"inches", 0.0254}, {"cm", 0.01}, {"feet", foot}, {"meters", 1}, {"yards", 0.9144}}},
        // Newtons stand for the weight of a mass.
        {"M-Weight",
         {{"oz", pound / 16},
          {"grams", 0.001},
          {"lbs", pound},
          {"carats", 0.0002},
          {"kg", 1},
          {"Neutons", 1 / gravity}}},
        // Power is energy per second, so watts sit beside joules.
        {"M-Energy",
         {{"btu", 1055.05585262},
          {"watt-hr", hour},
          {"calories", 4.1868},
          {"ft-lb", footPound},
          {"kcal", 4186.8},
          {"Kcal", 4186.8},
          {"Kw-hr", 1000 * hour},
          {"electron volts", 1.602176634e-19},
          {"jules", 1},
          {"joules", 1},
          {"horsepower", 550 * footPound},
          {"Kw", 1000},
          {"watts", 1}}},
        {"M-Speed/Velocity",
         {{"fps", foot},
          {"meters/sec", 1},
          {"mph", mile / hour},
          {"kph", 1000 / hour},
          {"miles/sec", mile},
          {"miles/min", mile / 60}}},
        {"M-Volume",
         {{"gallons", 3.785411784},
          {"liters", 1},
          {"oz", 3.785411784 / 128},
          {"quarts", 3.785411784 / 4},
          {"ml", 0.001},
          {"cubic inches", 0.016387064}}},
        {"M-Time",
         {{"days", 24 * hour},
          {"sec", 1},
          {"min", 60},
          {"years", 365 * 24 * hour},
          {"hours", hour},
          {"hr", hour}}},
        {"M-Area",
         {{"acre", 43560 * foot * foot},
          {"sqft", foot * foot},
          {"sq meters", 1},
          {"sq yards", 0.83612736},
          {"sq miles", mile * mile},
          {"sq mile", mile * mile},
          {"sq km", 1e6}}},
        {"M-Force",
         {{"dyne", 1e-5},
          {"neuton", 1},
          {"kg-f", gravity},
          {"kip", 1000 * pound * gravity},
          {"lbft", pound * gravity}}},
        {"M-Pressure",
         {{"bar", 1e5},
          {"psi", pound * gravity / (0.0254 * 0.0254)},
          {"hpa", 100},
          {"inhg", inchOfMercury},
          {"ihhg", inchOfMercury},
          {"ingh", inchOfMercury},
          {"millibar", 100}}},
    };
    return units;
}

double toKelvin(const QString& unit, double value) {
    // 212 F gives 180 * 5 / 9 + 273.15 = 373.15. A unit other than F or C is taken to be kelvin
    // already.
    if (unit == "F")
        return (value - 32) * 5 / 9 + 273.15;
    return unit == "C" ? value + 273.15 : value;
}

double fromKelvin(const QString& unit, double kelvin) {
    if (unit == "F")
        return (kelvin - 273.15) * 9 / 5 + 32;
    return unit == "C" ? kelvin - 273.15 : kelvin;
}

/// What a prompt such as "Miles -> Kilometers" promises for a value.
double promised(const QString& category, const QString& prompt, double value) {
    // simplified() strips the spaces about the arrow, so "lbs-> Neutons" yields the same units as
    // "lbs -> Neutons". A prompt with no arrow gives an empty second unit, since value() tolerates
    // a missing index.
    const QStringList sides = prompt.split("->");
    const QString from = sides.value(0).simplified();
    const QString to = sides.value(1).simplified();
    // Temperature scales differ in their zero point, so a single factor cannot convert them.
    if (category == "M-Temperature")
        return fromKelvin(to, toKelvin(from, value));
    // at() throws std::out_of_range for a category that the table lacks.
    const Units& units = referenceUnits().at(category);
    EXPECT_TRUE(units.contains(from) && units.contains(to)) << prompt.toStdString();
    // The check above does not end the function, so an unknown unit still needs a result. NAN
    // makes the caller's comparison fail as well, as it is near no number.
    return units.contains(from) && units.contains(to) ? value * units.at(from) / units.at(to) : NAN;
}

// Returns the first match in popup order, or null when no bar has the prompt.
const ConversionBar* barOf(const QString& prompt) {
    for (const ConversionPopup& category : conversionPopups())
        for (const auto& group : category.groups)
            for (const ConversionBar& conversion : group)
                if (prompt == conversion.prompt)
                    return &conversion;
    return nullptr;
}

} // namespace

TEST(CellMenuTest, EveryConversionDoesWhatItsPromptSays) {
    // The library keeps a few short factors, such as 1.36 joules to the foot-pound.
    constexpr double tolerance = 0.005;
    int bars = 0;
    for (const ConversionPopup& category : conversionPopups()) {
        for (const auto& group : category.groups) {
            for (const ConversionBar& conversion : group) {
                ++bars;
                // The margin is relative, so an expected value near zero would leave almost no
                // room. 100 degrees stays clear of that, giving 212 F from C or about 37.8 C from
                // F. For 3 miles in kilometers the margin is about 0.024.
                const double value = category.title == QString("M-Temperature") ? 100 : 3;
                const double expected = promised(category.title, conversion.prompt, value);
                EXPECT_NEAR(conversion.function()(value), expected, std::abs(expected) * tolerance)
                    << category.title << ": " << conversion.prompt;
            }
        }
    }
    // Shows that the loops really reached the bars; adding or removing a bar means changing this
    // count.
    EXPECT_EQ(bars, 146);
}

// The expected numbers use the library's own rounded factors, such as 4.45 newtons to the pound,
// so the margin can be one part in a billion. Pairs such as oz and carats run both ways, which
// would expose a factor applied in the wrong direction.
TEST(CellMenuTest, MendedConversionsGiveTheirUnits) {
    const struct {
        const char* prompt;
        double value, expected;
    } cases[] = {
        {"oz -> carats", 1, 141.748},
        {"carats -> oz", 141.748, 1},
        {"carats -> grams", 5, 1},
        {"grams -> carats", 1, 5},
        {"hours -> min", 2, 120},
        {"min -> hours", 90, 1.5},
        {"lbs-> Neutons", 10, 44.5},
        {"Neutons -> lbs", 44.5, 10},
        {"lbft -> neuton", 10, 44.5},
        {"neuton -> lbft", 44.5, 10},
        {"inches -> yards", 72, 2},
        {"sq km -> sq meters", 2, 2e6},
        {"sq meters -> sq km", 2e6, 2},
        {"acre -> sq meters", 1, 4046.8564224},
        {"sq meters -> acre", 4046.8564224, 1},
        {"sq miles -> sqft", 1, 27878400},
    };
    for (const auto& test : cases) {
        const ConversionBar* conversion = barOf(test.prompt);
        // Ends the test here, before a null pointer would be followed.
        ASSERT_NE(conversion, nullptr) << test.prompt;
        EXPECT_NEAR(conversion->function()(test.value), test.expected, 1e-9 * test.expected) << test.prompt;
    }
}

} // namespace nb::memory
