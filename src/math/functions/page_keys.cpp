/*
 * Holds the fixed tables from which the pages' keys are described, and hands them out as spans.
 * The arrays last as long as the program, so a span may be kept. Position carries meaning in two
 * of them: scopes are numbered from 1 in table order, and script commands pick a launcher by its
 * number. Reordering those rows changes what a script's number refers to.
 */
#include "math/functions/page_keys.h"

namespace nb::math {
namespace {

// clang-format off
constexpr ConversionKey firstPage[] = {
    {"fc",     "F <=> C",     "f-c",     "c-f",     "Farenheit", "Celcius"},
    {"lbkg",   "lb <=> kg",   "lb-kg",   "kg-lb",   "lbs",       "kilograms"},
    {"ck",     "C <=> K",     "c-k",     "k-c",     "Celcius",   "Kelvin"},
    {"ozgm",   "oz <=> gm",   "oz-gm",   "gm-oz",   "oz",        "grams"},
    {"mphfps", "mph<=>fps",   "mph-fps", "fps-mph", "miles/hr",  "feet/sec"},
    {"lboz",   "lb <=> oz",   "lb-oz",   "oz-lb",   "lbs",       "oz"},
    {"fphkph", "mi <=> km",   "mi-km",   "km-mi",   "miles",     "kilometers"},
    {"mift",   "mi <=> ft",   "mi-ft",   "ft-mi",   "miles",     "feet"},
    {"ftm",    "ft <=> m",    "ft-me",   "me-ft",   "feet",      "meters"},
    {"ftin",   "ft <=> in",   "ft-in",   "in-ft",   "feet",      "inches"},
    {"ym",     "y <=> m",     "yd-me",   "me-yd",   "yards",     "meters"},
    {"galoz",  "gal <=> oz",  "gal-oz",  "oz-gal",  "gallons",   "ounces"},
    {"incm",   "in <=> cm",   "in-cm",   "cm-in",   "inches",    "centimeters"},
    {"ozml",   "oz <=> ml",   "oz-ml",   "ml-oz",   "ounces",    "milliliters (ml)"},
    {"qtlit",  "qt <=> lit",  "qt-lit",  "lit-qt",  "quarts",    "liters"},
    {"gallit", "gal <=> lit", "gal-lit", "lit-gal", "gallons",   "liters"},
};

// A click uses the first code and a right-click the second: "hp-watt" one way, "watt-hp" back. The
// second is written out because it cannot be derived by swapping the halves: "hr.mm-m" is paired
// with "m-hr.hr". The last two texts name the units in the tooltip, in the direction of the click.
constexpr ConversionKey secondPage[] = {
    {"hmmin",   "h:mm <=> m",    "hr.mm-m",    "m-hr.hr",    "hours.minutes",   "minutes"},
    {"hpwatt",  "hp <=> watt",   "hp-watt",    "watt-hp",    "horsepower",      "watts"},
    {"nlbf",    "N <=> lbf",     "N-lbf",      "lbf-N",      "Neutons",         "lb-feet"},
    {"mminsec", "m <=> m:ss",    "min-mmss",   "mmss-min",   "minutes.minutes", "minutes.seconds"},
    {"jftlb",   "J <=> ft-lb",   "j-ftlb",     "ftlb-j",     "Joules",          "ft-lb"},
    {"dynn",    "Dyn <=> N",     "Dyn-N",      "N-Dyn",      "Dynes",           "Neutons"},
    {"sminsec", "s <=> m.ss",    "sec-mm.ss",  "mm.ss-sec",  "seconds",         "minutes.seconds"},
    {"btuwhr",  "btu <=> whr",   "btu-watthr", "watthr-btu", "Btu",             "watt-hours"},
    {"sqmac",   "sqm <=> ac",    "sqmi-acre",  "acre-sqmi",  "Square miles",    "Acres"},
    {"daysec",  "day <=> sec",   "days-sec",   "sec-days",   "day(s)",          "seconds"},
    {"btuftlb", "btu <=> ft-lb", "btu-ftlb",   "ftlb-btu",   "btu",             "ft-lb"},
    {"sqfsm",   "sqf <=> sm",    "sqft-sqme",  "sqme-sqft",  "Square Feet",     "Square Meters"},
    {"hpainhg", "hPA<=>inHg",    "hpa-inHg",   "inHg-hpa",   "hPA",             "inches Hg"},
    {"psibar",  "psi <=> bar",   "psi-bar",    "bar-psi",    "PSI",             "BAR"},
    {"kcalbtu", "Kcal <=> btu",  "Kcal-btu",   "btu-Kcal",   "Kilo-calories",   "Btu"},
    {"sqmsk",   "sqm <=> sk",    "sqmi-sqkm",  "sqkm-sqmi",  "Square Miles",    "Square Kilometers"},
};

// The first text is the key's name, which SciFmFn compares without regard to case, and the second
// is what the key shows. A script therefore asks for "stdev" and not for "Std Dev".
constexpr StatisticKey statistics[] = {
    {"Sum",      "Sum",     "SUM",    "Sum"},
    {"Mean",     "Mean",    "AVG",    "Mean"},
    {"StDev",    "Std Dev", "SDEV",   "Standard Deviation"},
    {"Variance", "Var",     "VAR",    "Variance"},
    {"Min",      "Min",     "MIN",    "Min"},
    {"Max",      "Max",     "MAX",    "Max"},
    {"Med",      "Med",     "MEDIAN", "Median"},
    {"Range",    "Range",   "RANGE",  "Range"},
    {"Count",    "Count",   "COUNT",  "Count"},
};

// The domains are the memory's: all 1, checked 2, non-zero 3, unchecked 4.
constexpr StatisticScope scopes[] = {
    {"All", "All Values",       "All",       "All",     1},
    {"Ck",  "Checked Values",   "Checked",   "Chkd",    2},
    {"Un",  "Uncheckd Values",  "UnChecked", "UnChkd",  4},
    {"Nz",  "Non Zero Values",  "Non-Zero",  "NonZero", 3},
};

// EnableButton counts these rows from 1, so number 7 means the row at index 6, "CConvert", whose
// close key is "CloseCC". New rows belong at the end, or the numbers in use shift. The first six
// open beside the calculator, and the last two where their windows choose. A line break in a
// caption splits it over two lines.
constexpr LauncherKey launchers[] = {
    {"Payment",  "Payment",                 "Calculate Loan Payment", "payment", "oPmnt", true,
     "ClosePmt", "Close Payment Window"},
    {"FutVal",   "Future Val\nFixed Amt",   "Calculate the future value (FV) of a fixed amount", "futval", "oFv",
     true, "CloseFV", "Close Future Value Window"},
    {"DiscAnn",  "Disc Value\nof Annuity",  "Calculate the discounted value (present value) of an annuity", "pva",
     "oPv", true, "ClosePVA", "Close Discounted Value of Annuity Window"},
    {"LoanAff",  "Loan Afford",             "Calculate Loan Affordability", "loanaff", "oLaff", true,
     "CloseLAF", "Close Loan Affordability Window"},
    {"NPV",      "Net Present\nValue",      "Calclate the new present value (NPV) of a future amount", "pval",
     "oPval", true, "CloseNPV", "Close Present Value Window"},
    {"FVPI",     "FV of Perdc\nInvestment",
     "Calculate the future value (FV) of a periodic investment with a given rate of return", "fvpi", "oFva",
     true, "CloseFVPI", "Close Future Value of Periodic Investment Window"},
    {"CConvert", "Currency Convrert",       "Open Real Time Currency Conversion Calculator", "currencyconvertrt",
     "oCurrencyConvert", false, "CloseCC", "Close Converter Window"},
    {"Stocks",   "Stocks",                  "Open Stock Tracking Screen", "stockprices5", "oStockPrices", false,
     "CloseStockPrices", ""},
};
// clang-format on

} // namespace

// The number counts the conversion pages, not the pages of the window. Anything but 1 gives the
// second table, so a window page number passed here raises no error.
std::span<const ConversionKey> conversionKeys(int page) {
    if (page == 1)
        return firstPage;
    return secondPage;
}

std::span<const StatisticKey> statisticKeys() {
    return statistics;
}

// Scope s is the row at index s - 1. Its domain is a separate number: scope 3, the unchecked
// cells, has domain 4, and scope 4, the non-zero cells, has domain 3. Take the domain from the row
// and never from the position.
std::span<const StatisticScope> statisticScopes() {
    return scopes;
}

// Compares without regard to case or outer blanks, against the position and the short caption. "
// CK " and "2" both give 2, and "3" means the unchecked cells although their domain is 4. The
// longer words of the table are not compared, so "Checked" falls through to 1.
int scopeOfWord(const QString& word) {
    const QString plain = word.trimmed().toLower();
    // The bound is the number of rows in the scope table and has to grow with it.
    for (int position = 1; position <= 4; ++position) {
        if (plain == QString::number(position) || plain == QString(scopes[position - 1].caption).toLower())
            return position;
    }
    return 1;
}

std::span<const LauncherKey> launcherKeys() {
    return launchers;
}

} // namespace nb::math
