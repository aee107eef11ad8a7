/*
 * Builds the Conversions pad, a popup of popups that ends with a bar for the currency window.
 * Plain unit conversions come from rows of prompt and number, which one helper turns into bars;
 * time, base and angle conversions are written out because they reach the calculator by other
 * calls. Nothing is computed here: each bar passes a number, code or name on through Bars. The
 * number mode is checked once, on the whole pad, and not in the single bars.
 */
#include "app/menu/bars.h"
#include "app/menu/pads.h"

namespace nb::app::menu {
namespace {

/// A bar of a conversion popup: a number is one of the library's conversions; separators stand
/// where the prompt is empty.
struct Conversion {
    // Must point to a string, never null, since conversionPopup reads its first character to tell
    // a bar from a separator.
    const char* prompt = "";
    // Read only when the prompt is not empty, so its value in a separator row has no effect.
    int number = 0;
};

// Makes one popup from its rows, in the order given. The rows are read during the call and nothing
// keeps the list, so a braced list written in the call is enough.
MenuItem conversionPopup(const Bars& bars, QString prompt, char access,
                         std::initializer_list<Conversion> rows) {
    Menu items;
    // The row "Miles -> Kilometers", 5 becomes a bar that calls convertByNumber(5), while a gap
    // has an empty prompt and becomes a separator. The prompt is only shown; the number alone
    // decides what is converted, so the two must be kept in step by hand.
    for (const Conversion& row : rows)
        items.push_back(*row.prompt ? bars.converts(row.prompt, row.number) : separator());
    return popup(std::move(prompt), std::move(items)).access(access);
}

// Both members keep their defaults, and the empty prompt is what makes conversionPopup draw a
// separator.
constexpr Conversion gap{};

// Mixes two kinds of bar, which is why it does not use conversionPopup. The clock notations, such
// as hh.mm and mm.ss, go through shows with a text code, while conversions between plain units go
// through converts with a number. "Minutes -> Seconds" thus passes 80, but "minutes -> mm.ss"
// passes "min-mmss". A new bar has to use the call that knows its conversion.
MenuItem timePopup(const Bars& bars) {
    return popup("Time",
                 {
                     bars.converts("Hours -> Minutes", 102),
                     bars.converts("Minutes -> Hours", 103),
                     separator(),
                     // Ctrl+M shows and hides the functions window, from the Math pad.
                     bars.shows("hh.mm -> minutes", "hr.mm-m"),
                     bars.shows("minutes -> hh.mm", "m-hr.hr").key("Ctrl+H"),
                     separator(),
                     bars.shows("minutes -> mm.ss", "min-mmss"),
                     bars.shows("mm.ss -> minutes", "mmss-min"),
                     separator(),
                     bars.shows("seconds -> mm.ss", "sec-mm.ss"),
                     bars.shows("mm.ss -> seconds", "mm.ss-sec"),
                     separator(),
                     bars.converts("Minutes -> Seconds", 80),
                     bars.converts("Seconds -> Minutes", 79),
                     separator(),
                     bars.converts("Hours -> Seconds", 81),
                     bars.converts("Seconds -> Hours", 82),
                     separator(),
                     bars.converts("Days -> Seconds", 77),
                     bars.converts("Seconds -> Days", 78),
                     separator(),
                     bars.converts("Years -> Seconds", 83),
                     bars.converts("Seconds -> Years", 84),
                     separator(),
                     bars.converts("Years -> Days", 86),
                     bars.converts("Days -> Years", 87),
                 })
        .access('T');
}

// Hexadecimal and binary take different routes. The hex bars call the main window's BaseConvert
// member and name the direction in its argument, while the binary bars apply a unary operation of
// the calculator and need no argument.
MenuItem basePopup(const Bars& bars) {
    return popup("Base",
                 {
                     bars.calls("Decimal -> Hex", "BaseConvert", {"DecToHex"}).access('H'),
                     bars.calls("Hex -> DeCimal", "BaseConvert", {"HexToDec"}).access('C'),
                     separator(),
                     bars.unary("Decimal -> Binary", "DECTOBIN"),
                     bars.unary("Binary -> Decimal", "BTOD"),
                 })
        .access('B');
}

// The angle bars convert through a display code. The coordinate bars use opensAnother, so they
// stay enabled while a converter is already open and are disabled only when its module is not
// known to the registry.
MenuItem trigPopup(const Bars& bars) {
    // The coordinate converters open a further window each time.
    return popup("TriG",
                 {
                     bars.shows("Radians -> Degrees", "RadToDeg").access('R'),
                     bars.shows("Degrees -> Radians", "DegToRad").access('D'),
                     separator(),
                     bars.opensAnother("Polar -> Rectangular...", "polartorect").access('P'),
                     bars.opensAnother("RecTangular -> Polar", "recttopolar").access('T'),
                 })
        .access('G');
}

// The popups appear in the order of this list. The numbers follow no rule that could be used to
// work one out from another: "Miles -> Kilometers" is 5 and its reverse 6, but "N -> lbf" is 46
// and its reverse 45, and "mph -> miles/sec" is 222 against 162. Look each one up before adding a
// row. The pair 45 and 46 serves twice, for lbs and N under Weight and for lbf and N under Force,
// so changing either conversion alters bars in both popups.
Menu unitPopups(const Bars& bars) {
    return {
        conversionPopup(bars, "Temperature", 'T',
                        {{"Farenheit -> Celcius", 1},
                         {"Celcius -> Farenheit", 2},
                         gap,
                         {"Celcius -> Kelvin", 3},
                         {"Kelvin -> Celcius", 4},
                         gap,
                         {"Farenheit -> Kelvin", 140},
                         {"Kelvin -> Farenheit", 141}}),
        conversionPopup(bars, "Distance/Length", 'D',
                        {{"Miles -> Kilometers", 5},
                         {"Kilometers -> Miles", 6},
                         {"Miles -> Meters", 92},
                         {"Meters -> Miles", 93},
                         gap,
                         {"Feet -> Miles", 9},
                         {"Miles -> Feet", 10},
                         gap,
                         {"Yards -> Miles", 11},
                         {"Miles -> Yards", 12},
                         gap,
                         {"Feet -> Meters", 7},
                         {"Meters -> Feet", 8},
                         gap,
                         {"Yards -> Feet", 13},
                         {"Yards -> Inches", 14},
                         {"Yards -> Meters", 15},
                         {"Meters -> Yards", 16},
                         gap,
                         {"Feet -> Inches", 17},
                         {"Inches -> Feet", 18},
                         {"Meters -> Inches", 19},
                         {"Inches -> Meters", 20},
                         gap,
                         {"Inches -> cm", 21},
                         {"cm -> Inches", 22}}),
        conversionPopup(bars, "Speed (Velocity)", 'S',
                        {{"mph -> kph", 51},
                         {"kph -> mph", 52},
                         gap,
                         {"mph -> fps", 49},
                         {"fps -> mph", 50},
                         gap,
                         {"mph -> meters/sec", 53},
                         {"meters/sec -> mph", 54},
                         gap,
                         {"fps -> meters/sec", 57},
                         {"meters/sec -> fps", 58},
                         gap,
                         {"mph -> miles/min", 59},
                         {"mph -> miles/sec", 222},
                         {"miles/sec -> mph", 162},
                         {"miles/min -> mph", 161},
                         gap,
                         {"meters/sec -> miles/sec", 55},
                         {"miles/sec -> meters/sec", 56}}),
        conversionPopup(bars, "Weight", 'W', {{"lbs -> kg", 75},       {"kg -> lbs", 76},       gap,
                                              {"lb -> oz", 88},        {"oz -> lb", 89},        gap,
                                              {"oz -> gram", 90},      {"gram -> oz", 91},      gap,
                                              {"lbs -> N", 45},        {"N -> lbs", 46},        gap,
                                              {"kg -> N", 25},         {"N -> kg", 26},         gap,
                                              {"carrat -> gram", 127}, {"gram -> carrat", 126}, gap,
                                              {"carrat -> oz", 129},   {"oz -> carrat", 128}}),
        conversionPopup(bars, "Volume", 'V',
                        {{"Gallons -> Liters", 61},
                         {"Liters -> Gallons", 62},
                         gap,
                         {"Gallons -> Quarts", 63},
                         {"Quarts -> Gallons", 64},
                         gap,
                         {"Gallons -> Ounces", 65},
                         {"Ounces -> Gallons", 66},
                         gap,
                         {"Quarts -> Liters", 68},
                         {"Liters -> Quarts", 67},
                         gap,
                         {"Ounces -> Liters", 69},
                         {"Liters -> Ounces", 70},
                         gap,
                         {"Ounces -> Quarts", 72},
                         {"Quarts -> Ounces", 71},
                         gap,
                         {"Ounces -> ml", 73},
                         {"ml -> Ounces", 74},
                         gap,
                         {"Cubic Inches -> Liters", 223},
                         {"Liters -> Cubic Inches", 224}}),
        conversionPopup(bars, "Area", 'A',
                        {{"Square feet -> Square meter", 94},
                         {"Square meter -> Square feet", 95},
                         gap,
                         {"Acre -> Square feet", 97},
                         {"Square feet -> Acre", 96},
                         gap,
                         {"Acre -> Square Mile", 208},
                         {"Square Mile -> Acre", 99},
                         gap,
                         {"Square mile -> Square KM", 219},
                         {"Square KM -> Square mile", 214}}),
        timePopup(bars),
        basePopup(bars),
        trigPopup(bars),
        conversionPopup(bars, "Energy", 'E', {{"Watt -> Hp", 28},      {"Hp -> Watt", 27},      gap,
                                              {"KW -> Hp", 125},       {"Hp -> KW", 124},       gap,
                                              {"Joule -> Ft-lb", 30},  {"Ft-lb -> Joule", 29},  gap,
                                              {"Btu -> Watt-hr", 37},  {"Watt-hr -> Btu", 38},  gap,
                                              {"Btu -> Kw-hr", 39},    {"Kw-hr -> Btu", 40},    gap,
                                              {"Btu -> Joule", 33},    {"Joule -> Btu", 34},    gap,
                                              {"Joule -> eV", 36},     {"eV -> Joule", 35},     gap,
                                              {"Btu -> Ft-lb", 41},    {"Ft-lb -> Btu", 42},    gap,
                                              {"Btu -> Cal", 43},      {"Cal -> Btu", 44},      gap,
                                              {"Watt -> Ft-lb/s", 31}, {"Ft-lb/s -> Watt", 32}, gap,
                                              {"Kcal -> Btu", 47},     {"Btu -> Kcal", 48}}),
        conversionPopup(bars, "Force", 'F',
                        {{"N -> lbf", 46},
                         {"lbf -> N", 45},
                         gap,
                         {"N -> kgf", 106},
                         {"kgf -> N", 107},
                         gap,
                         {"Dyn -> N", 109},
                         {"N -> Dyn", 108},
                         gap,
                         {"Kip -> N", 111},
                         {"N -> Kip", 110}}),
        conversionPopup(bars, "Pressure", 'P',
                        {{"Bar -> PSI", 117},
                         {"PSI -> Bar", 116},
                         gap,
                         {"inHg -> PSI", 118},
                         {"PSI -> inHg", 119},
                         gap,
                         {"hPa -> inHg", 120},
                         {"inHg -> hPA", 121},
                         gap,
                         {"inHg -> millibar", 122},
                         {"millibar -> inHg", 123}}),
    };
}

} // namespace

// The condition on the pad is true in Time and in Binary mode, so the whole pad is available only
// in Decimal mode. The bars inside rely on this and carry no mode test of their own. A conversion
// that should work in another mode would need a place outside this pad or a different condition
// here.
MenuItem conversionsPad(const Bars& bars) {
    // Held in a local that is not const, so that one more bar can be appended and the list then
    // moved into the pad.
    Menu popups = unitPopups(bars);
    // Made with opens, so unlike the coordinate converters this bar is disabled while its window
    // is open. It passes no place, and the window is opened without position arguments.
    popups.push_back(bars.opens("Currency", "currencyconvertrt").access('C'));
    return popup("Conversions", std::move(popups)).key("Alt+C").disabledWhen(bars.timeOrBinary());
}

} // namespace nb::app::menu
