/*
 * Converts a value by looking up its code in two constant tables. The factor table is searched
 * first: a code in a row's first column multiplies by the factor, one in its second column divides
 * by it. The formula table follows, for conversions with an offset or a change of notation. The
 * first match decides, so a code added to either table must be new to both.
 */
#include "calc/engine/functions/conversions.h"

#include "lib/math/minutes_seconds.h"
#include "lib/math/trigonometry.h"

namespace nb::calc {

namespace {

/// A factor with the code that multiplies by it and the code that divides by it.
struct Factor {
    const char* multiplying;
    const char* dividing;
    double value;
};

// Marks a direction that a row does not offer, so a row may only multiply or only divide.
// "mph-mpm" stands in a dividing column: 120 becomes 120 / 60 = 2.
constexpr const char* none = nullptr;

// Quotients need a floating-point operand, since 5280 / 3600 in integers would be 1. Where the two
// directions have rows of their own, going there and back need not restore the value: 43560 by
// "sqft-acre" gives about 0.999998, while 1 by "acre-sqft" gives 43560.
constexpr Factor factors[] = {
    // Length and distance
    {"mi-km", "km-mi", 1.61},
    {"me-ft", "ft-me", 3.28084},
    {"mi-ft", "ft-mi", 5280},
    {"mi-yd", "yd-mi", 1760},
    {"yf", none, 3},
    {"yd-in", none, 36},
    {"yd-me", none, 36.0 / 39.37},
    {"me-yd", none, 39.37 / 36},
    {"ft-in", "in-ft", 12},
    {"met-in", "in-met", 39.37},
    {"in-cm", "cm-in", 2.54},
    {"miles-met", "met-miles", 1609.35},

    // Mass and force
    {"kg-lb", "lb-kg", 2.2},
    {"lb-oz", "oz-lb", 16},
    {"oz-gm", "gm-oz", 28.3495},
    {"kg-n", "n-kg", 4.45 * 2.21},
    {"lbf-N", "N-lbf", 4.45},
    {none, "n-lbf", 0.138255},
    {"kgf-N", "N-kgf", 9.80665},
    {"N-Dyn", "Dyn-N", 100000},
    {"Kip-N", "N-Kip", 4448.222},

    // Power and energy
    {"hp-watt", "watt-hp", 745.7},
    {"hp-kwatt", "kwatt-hp", 0.7457},
    {"ftlb-j", "j-ftlb", 1.36},
    {"watt-ftlb", "ftlb-watt", 0.738},
    {"btu-j", "j-btu", 1054},
    {"mev-j", "j-mev", 1.6e-13},
    {"btu-watthr", "watthr-btu", 0.2931},
    {"btu-kwhr", "kwhr-btu", 0.2931 / 1000},
    {"btu-ftlb", "ftlb-btu", 778.169},
    {"btu-cal", "cal-btu", 252.164},
    {"Kcal-btu", "btu-Kcal", 3.96567},

    // Speed
    {"mph-fps", none, 5280.0 / 3600},
    {"fps-mph", none, 3600.0 / 5280},
    {"mph-kph", "kph-mph", 1.60934},
    {"mph-met/s", none, 5280.0 / (3600 * 3.28084)},
    {"met/s-mph", none, 3600 * 3.28084 / 5280},
    {"met/s-miles/s", none, 3.28084 / 5280},
    {"miles/s-met/s", none, 5280.0 / 3.28084},
    {"met/s-f/s", "f/s-met/s", 3.28084},
    {none, "mph-mpm", 60},
    {"miles/s-mph", "mph-mps", 3600},
    {"miles/min-mph", none, 60},

    // Volume
    {"gal-lit", "lit-gal", 3.78541},
    {"gal-qt", "qt-gal", 4},
    {"gal-oz", "oz-gal", 128},
    {"lit-qt", "qt-lit", 1.05669},
    {"lit-oz", "oz-lit", 32 * 1.05669},
    {"qt-oz", "oz-qt", 32},
    {"oz-ml", "ml-oz", 1000.0 / (32 * 1.05669)},

    // Time
    {"days-sec", "sec-days", 86400},
    {"min-sec", "sec-mmin", 60},
    {"hrs-sec", "sec-hrs", 3600},
    {"yr-sec", "sec-yr", 31536000},
    {"year-days", "days-year", 365.25},
    {"hr-min", "min-hr", 60},

    // Area
    {"sqft-sqme", none, 0.09290304},
    {"sqme-sqft", none, 10.763910417},
    {"sqft-acre", none, 0.0000229568},
    {"acre-sqft", none, 43560},
    {"acre-sqmi", none, 0.0015624989},
    {"sqmi-acre", none, 640.00046695},
    {"sqmi-sqkm", none, 2.58999},
    {"sqkm-sqmi", none, 0.3861018768},

    // Angle and pressure
    {"bar-psi", "psi-bar", 14.5038},
    {"psi-inHg", "inHg-psi", 2.036},
    {"inHg-hpa", "hpa-inHg", 33.86},
    {"inHg-mb", "mb-inHg", 33.8639},
};

/// A conversion that is more than a factor.
struct Formula {
    const char* code;
    double (*convert)(double);
};

// Each entry is a plain function pointer, so a lambda here cannot capture anything. As an example,
// "f-c" turns 212 into 180 * 5 / 9 = 100, and "c-f" turns 100 back into 212.
constexpr Formula formulas[] = {
    {"f-c", [](double x) { return (x - 32) * (5.0 / 9); }},
    {"c-f", [](double x) { return x * 1.8 + 32; }},
    {"c-k", [](double x) { return x + 273.15; }},
    {"k-c", [](double x) { return x - 273.15; }},
    {"min-mmss", lib::minutesToMmss},
    {"mmss-min", lib::mmssToMinutes},
    {"sec-mm.ss", lib::secondsToMmss},
    {"mm.ss-sec", lib::mmssToSeconds},
    // Hours and minutes relate as minutes and seconds do.
    {"m-hr.hr", lib::secondsToMmss},
    {"hr.mm-m", lib::mmssToSeconds},
    {"RadToDeg", lib::toDegrees},
    {"DegToRad", lib::toRadians},
};

} // namespace

double convertedByCode(const QString& code, double value) {
    const auto is = [&code](const char* candidate) {
        // The null test keeps an empty code from matching an absent direction. The comparison must
        // respect case, because "N-lbf" and "n-lbf" divide by different factors.
        return candidate != none && code == QLatin1String(candidate);
    };
    for (const Factor& factor : factors) {
        if (is(factor.multiplying))
            return value * factor.value;
        // One row serves both ways: 10 by "mi-km" gives 16.1, and 16.1 by "km-mi" gives 16.1 /
        // 1.61 = 10.
        if (is(factor.dividing))
            return value / factor.value;
    }
    for (const Formula& formula : formulas) {
        if (is(formula.code))
            return formula.convert(value);
    }
    return value;
}

} // namespace nb::calc
