/*
 * Holds the table of unit conversions behind the memory's conversion menu and turns an entry into
 * a function on a cell value. An entry carries either a code of the conversion library or, with
 * code 0, a plain factor. The table is built once, on first use, and handed out as a read-only
 * view, so references to its entries stay good for the rest of the program. A menu can thus keep a
 * reference to an entry and ask for its function only when the bar is clicked.
 */
#include "memory/menus/conversion_bars.h"

#include "lib/units.h"

namespace nb::memory {

namespace {

// The international acre. One constant serves both directions, multiplied for acres to square
// metres and divided for the way back, so the two bars agree: 2 acres give 8093.7128448 square
// metres.
constexpr double squareMetresPerAcre = 4046.8564224;
constexpr double squareMetresPerSquareKilometre = 1e6;
// 5280 feet squared.
constexpr double squareFeetPerSquareMile = 27878400;
constexpr double inchesPerYard = 36;

// Code 0 is what makes function() use the factor, so a library code must never be put here.
ConversionBar times(const char* prompt, double factor) {
    return {prompt, 0, factor};
}

// For pairs whose constant is known the other way round. The reciprocal is stored, so function()
// needs just a multiplication: with 36 inches to the yard, 72 inches become 72 * (1 / 36), which
// is 2 yards.
ConversionBar over(const char* prompt, double divisor) {
    return {prompt, 0, 1 / divisor};
}

// A static local is initialised on the first call, so the table is ready even for a caller that
// runs during static initialisation. It must stay const and static, because the views and
// references given out point into it.
const std::vector<ConversionPopup>& popups() {
    // The braces nest as category, groups, bars. Each code belongs to its prompt and not to its
    // place, so bars can be reordered or regrouped as long as the pair stays together. Entries
    // with a code leave the factor at 0, which is then not read. The same code may appear under
    // two titles, as 45 and 46 do under M-Weight and M-Force.
    static const std::vector<ConversionPopup> all{
        {"M-Temperature",
         {{{"F -> C", 1}, {"C -> F", 2}},
          {{"F -> K", 140}, {"K -> F", 141}},
          {{"C -> K", 3}, {"K -> C", 4}}}},
        {"M-Distance",
         {{{"Feet -> Miles", 9}, {"Miles -> Feet", 10}},
          {{"Miles -> Kilometers", 5}, {"Kilometers -> Miles", 6}},
          {{"Miles -> Meters", 92}, {"Meters -> Miles", 93}},
          {{"Miles -> Yards", 12}, {"Yards -> Miles", 11}}}},
        {"M-Length",
         {{{"inches -> cm", 21}, {"cm -> inches", 22}},
          {{"inches -> feet", 18}, {"feet -> inches", 17}},
          {{"inches -> meters", 20}, {"meters -> inches", 19}},
          {over("inches -> yards", inchesPerYard), {"yards -> inches", 14}},
          {{"feet -> meters", 7}, {"meters -> feet", 8}},
          {{"yards -> meters", 15}, {"meters -> yards", 16}}}},
        {"M-Weight",
         {{{"oz -> grams", 90}, {"grams -> oz", 91}},
          {{"oz -> lbs", 89}, {"lbs -> oz", 88}},
          {{"oz -> carats", 128}, {"carats -> oz", 129}},
          {{"lbs -> kg", 75}, {"kg -> lbs", 76}},
          {{"lbs-> Neutons", 45}, {"Neutons -> lbs", 46}},
          {{"kg -> Neutons", 25}, {"Neutons -> kg", 26}},
          {{"carats -> grams", 127}, {"grams -> carats", 126}}}},
        {"M-Energy",
         {{{"btu -> watt-hr", 37},
           {"btu -> calories", 43},
           {"btu -> ft-lb", 41},
           {"btu -> kcal", 48},
           {"btu -> Kw-hr", 39}},
          {{"calories -> btu", 44},
           {"electron volts -> jules", 35},
           {"ft-lb -> btu", 42},
           {"ft-lb -> joules", 29},
           {"ft-lb -> watts", 32}},
          {{"horsepower ->  Kw", 124}, {"horsepower -> watts", 27}},
          {{"joules -> btu", 34}, {"joules -> electron volts", 36}, {"joules -> ft-lb", 30}},
          {{"Kcal -> btu", 47}, {"Kw-hr -> btu", 40}, {"watt-hr -> btu", 38}},
          {{"Kw -> horsepower", 125}, {"watts -> ft-lb", 31}, {"watts -> horsepower", 28}}}},
        {"M-Speed/Velocity",
         {{{"fps -> meters/sec", 57}, {"fps -> mph", 50}, {"kph -> mph", 52}},
          {{"meters/sec -> fps", 58},
           {"meters/sec -> kph", 115},
           {"meters/sec -> miles/sec", 55},
           {"meters/sec -> mph", 54}},
          {{"miles/sec -> meters/sec", 56}, {"miles/sec -> miles/min", 161}, {"miles/sec -> mph", 162}},
          {{"mph -> fps", 49}, {"mph -> kph", 51}, {"mph -> meters/sec", 53}, {"mph -> miles/min", 59}}}},
        {"M-Volume",
         {{{"gallons -> liters", 61}, {"gallons -> oz", 65}, {"gallons -> quarts", 63}},
          {{"liters -> gallons", 62}, {"liters -> oz", 70}, {"liters -> quarts", 67}, {"ml -> oz", 74}},
          {{"oz ->gallons", 66}, {"oz -> liters", 69}, {"oz -> ml", 73}, {"oz -> quarts", 72}},
          {{"quarts -> gallons", 64}, {"quarts -> liters", 68}, {"quarts -> oz", 71}},
          {{"cubic inches -> liters", 223}, {"liters -> cubic inches", 224}}}},
        {"M-Time",
         {{{"days -> sec", 77}, {"days -> min", 200}, {"days -> years", 87}},
          {{"hours -> min", 102}, {"hours -> sec", 81}, {"hours -> days", 201}},
          {{"min -> sec", 80}, {"min -> hours", 103}, {"min -> days", 202}, {"min -> years", 203}},
          {{"sec -> min", 79}, {"sec -> hr", 82}, {"sec -> days", 78}, {"sec -> years", 84}},
          {{"years -> days", 86}, {"years -> hr", 205}, {"years -> min", 206}, {"years -> sec", 83}}}},
        {"M-Area",
         {{{"acre -> sqft", 97},
           times("acre -> sq meters", squareMetresPerAcre),
           {"acre -> sq yards", 207},
           {"acre -> sq miles", 208},
           {"acre -> sq km", 218}},
          {{"sqft -> acre", 96},
           {"sqft -> sq meters", 94},
           {"sqft -> sq yards", 209},
           {"sqft -> sq km", 210},
           {"sqft -> sq miles", 211}},
          {times("sq km -> sq meters", squareMetresPerSquareKilometre),
           {"sq km -> sqft", 212},
           {"sq km -> acre", 213},
           {"sq km -> sq miles", 214}},
          {{"sq meters -> sqft", 95},
           over("sq meters -> sq km", squareMetresPerSquareKilometre),
           over("sq meters -> acre", squareMetresPerAcre),
           {"sq meters -> sq mile", 215}},
          {{"sq miles -> acre", 99},
           {"sq miles -> sq km", 219},
           times("sq miles -> sqft", squareFeetPerSquareMile)}}},
        {"M-Force",
         {{{"dyne -> neuton", 109}, {"kg-f -> neuton", 107}, {"kip -> neuton", 111}, {"lbft -> neuton", 45}},
          {{"neuton -> dyne", 108},
           {"neuton -> kg-f", 106},
           {"neuton -> kip", 110},
           {"neuton -> lbft", 46}}}},
        {"M-Pressure",
         {{{"bar -> psi", 117}, {"hpa -> inhg", 120}},
          {{"inhg -> hpa", 121}, {"ihhg -> millibar", 122}, {"ingh -> psi", 118}},
          {{"millibar -> inhg", 123}, {"psi -> bar", 116}, {"psi -> inhg", 119}}}},
    };
    return all;
}

} // namespace

// The result captures its number by value and so does not depend on the bar it came from. A
// conversion that needs an offset, such as F to C, cannot be written as a factor and has to go
// through a library code.
CellFunction ConversionBar::function() const {
    if (code == 0)
        return [factor = factor](double value) { return value * factor; };
    return [code = code](double value) { return lib::convert(code, value); };
}

// The span owns nothing; it stays valid because the vector behind it is static and never changes.
std::span<const ConversionPopup> conversionPopups() {
    return popups();
}

} // namespace nb::memory
