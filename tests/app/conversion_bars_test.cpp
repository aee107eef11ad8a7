// Every conversion bar of the main menu, held against the units that its prompt names.

#include "app/menu/bars.h"
#include "app/menu/pads.h"
#include "calc/engine/calculator.h"
#include "calc/window/main_window.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

namespace nb::app::menu {
namespace {

// Units by their definitions.
constexpr double mile = 1609.344, foot = 0.3048, yard = 0.9144, inch = 0.0254;
constexpr double pound = 0.45359237, ounce = pound / 16, carat = 0.0002, kilogramForce = 9.80665;
// Forces are in newtons: a pound-force is about 4.448 and a kip about 4448.
constexpr double poundForce = pound * kilogramForce, kip = 1000 * poundForce;
// Volumes are in litres. A fluid ounce is about 0.02957 litres, so two of them are 2000 *
// fluidOunce, about 59.1 millilitres.
constexpr double gallon = 3.785411784, quart = gallon / 4, fluidOunce = gallon / 128;
// The inch is in metres, so its cube is in cubic metres; the factor 1000 makes it litres, about
// 0.01639.
constexpr double cubicInch = inch * inch * inch * 1000;
// Areas are in square metres, which is why the rows for square kilometres divide by 1e6: two
// square miles are about 5.18.
constexpr double acre = 43560 * foot * foot, squareMile = mile * mile;
// Times are in seconds. The year has 365.25 days, so two years are 730.5 days.
constexpr double hour = 3600, day = 86400, year = 365.25 * day;
constexpr double horsepower = 550 * foot * poundForce, footPound = foot * poundForce;
// Energies are in joules. Watt-hours come from dividing by the seconds of an hour: two Btu are
// 2110.1 / 3600, about 0.586.
constexpr double btu = 1055.05585262, calorie = 4.1868, electronVolt = 1.602176634e-19;
// Pressures are in pascals: one psi is about 6894.8. A bar is 1e5 and a hectopascal 100, so two
// bars are 200000 / 6894.8, about 29.0 psi.
constexpr double psi = poundForce / (inch * inch), inchOfMercury = 3386.389;

/// The shipped factors are rounded to three or four figures, and a few to a value of their own
/// (9.8345 newtons to the kilogram). A wrong unit or direction is off by far more.
constexpr double shippedPrecision = 5e-3;

// The number placed in the calculator and the number it must show after the bar has acted.
struct Expected {
    double given;
    double result;
};

/// What each bar makes of a value, in the prompt's own direction.
std::map<QString, Expected> expectations() {
    // The keys must equal the menu prompts letter for letter, odd spellings and capitals included,
    // because the lookup is exact. In the rows for hh.mm and mm.ss the decimals are sixtieths and
    // not a fraction: 2.3 is 2 hours 30 minutes, or 150 minutes, and 90.5 minutes become 90.3.
    return {
        {"Farenheit -> Celcius", {212, 100}},
        {"Celcius -> Farenheit", {100, 212}},
        {"Celcius -> Kelvin", {100, 373.15}},
        {"Kelvin -> Celcius", {373.15, 100}},
        {"Farenheit -> Kelvin", {212, 373.15}},
        {"Kelvin -> Farenheit", {373.15, 212}},
        {"Miles -> Kilometers", {2, 2 * mile / 1000}},
        {"Kilometers -> Miles", {2, 2000 / mile}},
        {"Miles -> Meters", {2, 2 * mile}},
        {"Meters -> Miles", {2, 2 / mile}},
        {"Feet -> Miles", {2, 2 * foot / mile}},
        {"Miles -> Feet", {2, 2 * mile / foot}},
        {"Yards -> Miles", {2, 2 * yard / mile}},
        {"Miles -> Yards", {2, 2 * mile / yard}},
        {"Feet -> Meters", {2, 2 * foot}},
        {"Meters -> Feet", {2, 2 / foot}},
        {"Yards -> Feet", {2, 6}},
        {"Yards -> Inches", {2, 72}},
        {"Yards -> Meters", {2, 2 * yard}},
        {"Meters -> Yards", {2, 2 / yard}},
        {"Feet -> Inches", {2, 24}},
        {"Inches -> Feet", {24, 2}},
        {"Meters -> Inches", {2, 2 / inch}},
        {"Inches -> Meters", {2, 2 * inch}},
        {"Inches -> cm", {2, 5.08}},
        {"cm -> Inches", {5.08, 2}},
        {"mph -> kph", {2, 2 * mile / 1000}},
        {"kph -> mph", {2, 2000 / mile}},
        {"mph -> fps", {2, 2 * mile / foot / hour}},
        {"fps -> mph", {2, 2 * foot * hour / mile}},
        {"mph -> meters/sec", {2, 2 * mile / hour}},
        {"meters/sec -> mph", {2, 2 * hour / mile}},
        {"fps -> meters/sec", {2, 2 * foot}},
        {"meters/sec -> fps", {2, 2 / foot}},
        {"mph -> miles/min", {120, 2}},
        {"mph -> miles/sec", {7200, 2}},
        {"miles/sec -> mph", {2, 7200}},
        {"miles/min -> mph", {2, 120}},
        {"meters/sec -> miles/sec", {2, 2 / mile}},
        {"miles/sec -> meters/sec", {2, 2 * mile}},
        {"lbs -> kg", {2, 2 * pound}},
        {"kg -> lbs", {2, 2 / pound}},
        {"lb -> oz", {2, 32}},
        {"oz -> lb", {32, 2}},
        {"oz -> gram", {2, 2000 * ounce}},
        {"gram -> oz", {2, 0.002 / ounce}},
        {"lbs -> N", {2, 2 * poundForce}},
        {"N -> lbs", {2, 2 / poundForce}},
        {"kg -> N", {2, 2 * kilogramForce}},
        {"N -> kg", {2, 2 / kilogramForce}},
        {"carrat -> gram", {5, 1}},
        {"gram -> carrat", {1, 5}},
        {"carrat -> oz", {2, 2 * carat / ounce}},
        {"oz -> carrat", {2, 2 * ounce / carat}},
        {"Gallons -> Liters", {2, 2 * gallon}},
        {"Liters -> Gallons", {2, 2 / gallon}},
        {"Gallons -> Quarts", {2, 8}},
        {"Quarts -> Gallons", {8, 2}},
        {"Gallons -> Ounces", {2, 256}},
        {"Ounces -> Gallons", {256, 2}},
        {"Quarts -> Liters", {2, 2 * quart}},
        {"Liters -> Quarts", {2, 2 / quart}},
        {"Ounces -> Liters", {2, 2 * fluidOunce}},
        {"Liters -> Ounces", {2, 2 / fluidOunce}},
        {"Ounces -> Quarts", {64, 2}},
        {"Quarts -> Ounces", {2, 64}},
        {"Ounces -> ml", {2, 2000 * fluidOunce}},
        {"ml -> Ounces", {2, 0.002 / fluidOunce}},
        {"Cubic Inches -> Liters", {2, 2 * cubicInch}},
        {"Liters -> Cubic Inches", {2, 2 / cubicInch}},
        {"Square feet -> Square meter", {2, 2 * foot * foot}},
        {"Square meter -> Square feet", {2, 2 / (foot * foot)}},
        {"Acre -> Square feet", {2, 87120}},
        {"Square feet -> Acre", {87120, 2}},
        {"Acre -> Square Mile", {1280, 2}},
        {"Square Mile -> Acre", {2, 1280}},
        {"Square mile -> Square KM", {2, 2 * squareMile / 1e6}},
        {"Square KM -> Square mile", {2, 2e6 / squareMile}},
        {"Hours -> Minutes", {2, 120}},
        {"Minutes -> Hours", {90, 1.5}},
        {"hh.mm -> minutes", {2.3, 150}},
        {"minutes -> hh.mm", {150, 2.3}},
        {"minutes -> mm.ss", {90.5, 90.3}},
        {"mm.ss -> minutes", {1.3, 1.5}},
        {"seconds -> mm.ss", {90, 1.3}},
        {"mm.ss -> seconds", {1.3, 90}},
        {"Minutes -> Seconds", {2, 120}},
        {"Seconds -> Minutes", {120, 2}},
        {"Hours -> Seconds", {2, 2 * hour}},
        {"Seconds -> Hours", {7200, 2}},
        {"Days -> Seconds", {2, 2 * day}},
        {"Seconds -> Days", {2 * day, 2}},
        {"Years -> Seconds", {2, 2 * year}},
        {"Seconds -> Years", {2 * year, 2}},
        {"Years -> Days", {2, 730.5}},
        {"Days -> Years", {730.5, 2}},
        {"Radians -> Degrees", {std::numbers::pi, 180}},
        {"Degrees -> Radians", {180, std::numbers::pi}},
        {"Watt -> Hp", {2, 2 / horsepower}},
        {"Hp -> Watt", {2, 2 * horsepower}},
        {"KW -> Hp", {2, 2000 / horsepower}},
        {"Hp -> KW", {2, 2 * horsepower / 1000}},
        {"Joule -> Ft-lb", {2, 2 / footPound}},
        {"Ft-lb -> Joule", {2, 2 * footPound}},
        {"Btu -> Watt-hr", {2, 2 * btu / hour}},
        {"Watt-hr -> Btu", {2, 2 * hour / btu}},
        {"Btu -> Kw-hr", {2, 2 * btu / hour / 1000}},
        {"Kw-hr -> Btu", {2, 2000 * hour / btu}},
        {"Btu -> Joule", {2, 2 * btu}},
        {"Joule -> Btu", {2, 2 / btu}},
        {"Joule -> eV", {2, 2 / electronVolt}},
        {"eV -> Joule", {2, 2 * electronVolt}},
        {"Btu -> Ft-lb", {2, 2 * btu / footPound}},
        {"Ft-lb -> Btu", {2, 2 * footPound / btu}},
        {"Btu -> Cal", {2, 2 * btu / calorie}},
        {"Cal -> Btu", {2, 2 * calorie / btu}},
        {"Watt -> Ft-lb/s", {2, 2 / footPound}},
        {"Ft-lb/s -> Watt", {2, 2 * footPound}},
        {"Kcal -> Btu", {2, 2000 * calorie / btu}},
        {"Btu -> Kcal", {2, 2 * btu / calorie / 1000}},
        {"N -> lbf", {2, 2 / poundForce}},
        {"lbf -> N", {2, 2 * poundForce}},
        {"N -> kgf", {2, 2 / kilogramForce}},
        {"kgf -> N", {2, 2 * kilogramForce}},
        {"Dyn -> N", {2, 2e-5}},
        {"N -> Dyn", {2, 2e5}},
        {"Kip -> N", {2, 2 * kip}},
        {"N -> Kip", {2, 2 / kip}},
        {"Bar -> PSI", {2, 2e5 / psi}},
        {"PSI -> Bar", {2, 2 * psi / 1e5}},
        {"inHg -> PSI", {2, 2 * inchOfMercury / psi}},
        {"PSI -> inHg", {2, 2 * psi / inchOfMercury}},
        {"hPa -> inHg", {2, 200 / inchOfMercury}},
        {"inHg -> hPA", {2, 2 * inchOfMercury / 100}},
        {"inHg -> millibar", {2, 2 * inchOfMercury / 100}},
        {"millibar -> inHg", {2, 200 / inchOfMercury}},
    };
}

/// The bars below a popup that act, without the window bars.
void collect(const MenuItem& item, std::vector<const MenuItem*>& bars) {
    // Walks the tree depth first and flattens it into one list. The list holds pointers into the
    // items, so the menu must stay alive and unchanged while it is used.
    for (const MenuItem& inner : item.items) {
        // The popup test comes first: a popup is entered even if it is disabled, and is itself
        // never listed.
        if (inner.isPopup())
            collect(inner, bars);
        else if (!inner.isSeparator() && !inner.isDisabled)
            bars.push_back(&inner);
    }
}

// The check runs both ways: a bar without an expectation fails, and so does an expectation that no
// bar used up.
TEST(ConversionBars, GiveWhatTheirPromptsSay) {
    test::TestProgram test;
    calc::MainWindow& window = calc::mainWindow(test.context());
    const Bars bars(window);
    // Held in a variable for the whole test, because the collected bars point into it.
    const MenuItem pad = conversionsPad(bars);
    std::vector<const MenuItem*> conversions;
    collect(pad, conversions);

    std::map<QString, Expected> expected = expectations();
    for (const MenuItem* bar : conversions) {
        // These bars have no row in the table. A row added for one would stay unused and be
        // reported at the end.
        if (bar->prompt.contains("Hex") || bar->prompt.contains("Binary"))
            continue;
        const auto found = expected.find(bar->prompt);
        if (found == expected.end()) {
            // The failure is noted and the loop goes on, so one run names each prompt that has no
            // row.
            ADD_FAILURE() << "No expectation for " << bar->prompt.toStdString();
            continue;
        }
        // Clearing first keeps the result of the previous bar from reaching this one.
        window.calculator().clearAll();
        window.calculator().place(found->second.given);
        // The bars were built on this window, so the action works on the calculator that has just
        // been filled and is read next.
        bar->action();
        // The tolerance is relative, since the results run from about 3e-19 to beyond 1e19: 100
        // may be off by 0.5, and 2 by 0.01. An expected result of 0 would leave no tolerance at
        // all.
        EXPECT_NEAR(window.calculator().value(), found->second.result,
                    std::abs(found->second.result) * shippedPrecision)
            << bar->prompt.toStdString();
        // Each row serves once. A second bar with the same prompt would find none and fail.
        expected.erase(found);
    }
    // What is left was matched by no bar, for example because a prompt was renamed or its bar
    // disabled.
    for (const auto& [prompt, unused] : expected)
        ADD_FAILURE() << "No bar for " << prompt.toStdString();
}

// The bars include the popups, so the counts overlap: entries that are not popups number bars less
// popups.
struct Census {
    int bars = 0;
    int popups = 0;
    int separators = 0;
};

// Adds to the census it is given, both for nested menus and from one call to the next, so the
// caller starts with zeros.
void count(const Menu& items, Census& census) {
    for (const MenuItem& item : items) {
        // Disabled entries count as bars here, whereas collect() leaves them out.
        if (item.isSeparator())
            ++census.separators;
        else
            ++census.bars;
        // A popup has already been counted as a bar above. It now counts as a popup too, and its
        // own items follow.
        if (item.isPopup()) {
            ++census.popups;
            count(item.items, census);
        }
    }
}

TEST(MainMenu, HoldsEveryBar) {
    test::TestProgram test;
    const Bars bars(calc::mainWindow(test.context()));
    const Menu pads = mainMenu(bars);
    Census census;
    // Only what lies below the pads is counted; the pads themselves are checked by their number
    // alone. One census gathers the sums over the whole menu.
    for (const MenuItem& pad : pads)
        count(pad.items, census);
    EXPECT_EQ(pads.size(), 7U);
    // The 261 bars include the 21 popups, which leaves 240 other entries. Adding one plain bar
    // raises only this number; adding a popup raises this one and the next.
    EXPECT_EQ(census.bars, 261);
    EXPECT_EQ(census.popups, 21);
    EXPECT_EQ(census.separators, 94);
}

} // namespace
} // namespace nb::app::menu
