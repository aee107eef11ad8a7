/*
 * Registers the language's number functions. Those of one number come from a table of function
 * pointers, and each pointer is given to its routine twice: wrapped as a callable, and bare for
 * compiled arithmetic. MOD(), MIN() and MAX() go through apply(), so they follow the language's
 * own operators. The generator is captured by reference and has to outlive the routines.
 */
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/desktop/random.h"
#include "platform/script/builtins/builtins.h"
#include "platform/script/language/operators.h"
#include "platform/script/routines.h"

#include <cmath>
#include <numbers>

namespace nb::language {
namespace {

constexpr double halfTurn = 180;

/// A function of one number. It gives NaN outside its domain. Where the C library's function is the
/// whole routine, it is named itself, so that compiled arithmetic calls it without a hop on the way.
struct Arithmetic {
    const char* signature;
    // A plain pointer, so an entry cannot carry state: a lambda in the table must not capture
    // anything.
    double (*function)(double);
    const char* help;
};

// LOG and LOG10 test x themselves, because the logarithm of 0 is minus infinity in the C library
// and not NaN. SQRT, ASIN and ACOS already give NaN outside their domain. SIGN subtracts two
// comparisons, so -3 gives 0 - 1 = -1, and NaN gives 0 because both comparisons are false.
constexpr Arithmetic arithmetic[] = {
    {"ABS(x)", [](double x) { return std::abs(x); }, "The number without its sign."},
    {"INT(x)", integerPart, "The number without its fraction."},
    {"CEILING(x)", [](double x) { return std::ceil(x); }, "The next whole number upward."},
    {"FLOOR(x)", [](double x) { return std::floor(x); }, "The next whole number downward."},
    {"SIGN(x)", [](double x) -> double { return (x > 0) - (x < 0); }, "1 above zero, -1 below zero, else 0."},
    {"SQRT(x)", [](double x) { return std::sqrt(x); }, "The square root."},
    {"EXP(x)", ::exp, "e raised to the power x."},
    {"LOG(x)", [](double x) { return x > 0 ? std::log(x) : NAN; }, "The natural logarithm."},
    {"LOG10(x)", [](double x) { return x > 0 ? std::log10(x) : NAN; }, "The logarithm to base 10."},
    {"SIN(radians)", ::sin, "The sine of an angle in radians."},
    {"COS(radians)", ::cos, "The cosine of an angle in radians."},
    {"TAN(radians)", ::tan, "The tangent of an angle in radians."},
    {"ASIN(x)", ::asin, "The arc sine, in radians."},
    {"ACOS(x)", ::acos, "The arc cosine, in radians."},
    {"ATAN(x)", ::atan, "The arc tangent, in radians."},
    {"DTOR(degrees)", [](double x) { return x / halfTurn * std::numbers::pi; }, "Degrees as radians."},
    {"RTOD(radians)", [](double x) { return x / std::numbers::pi * halfTurn; }, "Radians as degrees."},
};

/// The value that beats all the others by that comparison.
Value extreme(Operator beats, Value best, Arguments others) {
    // The first value comes as a parameter of its own, so an empty rest means that the script
    // passed just one.
    if (others.empty())
        throw Error("MIN() and MAX() need at least two values.");
    for (const Value& other : others) {
        // The best value changes only when another one beats it, so the first of several equals
        // stays. MIN(2, 1, 1) goes from 2 to the first 1 and keeps it.
        if (apply(beats, other, best).flag())
            best = other;
    }
    return best;
}

// The range is checked here because QColor reports no error for a part outside it, but becomes an
// invalid colour. Testing the smallest and the largest part covers all three.
QColor rgb(int red, int green, int blue) {
    constexpr int brightest = 255;
    if (std::min({red, green, blue}) < 0 || std::max({red, green, blue}) > brightest)
        throw Error("The arguments of RGB() must lie between 0 and 255.");
    return {red, green, blue};
}

} // namespace

void addNumberBuiltIns(Routines& routines, Random& random) {
    const QString category = "Numbers";
    for (const Arithmetic& each : arithmetic) {
        routines.add({.call = Callable(each.signature, each.function),
                      .category = category,
                      .help = each.help,
                      .arithmetic = each.function});
    }

    const auto numbers = routines.category(category);
    // Without the second argument, the number is rounded to a whole one.
    numbers.add(
        "ROUND(x, decimals)",
        [](double x, std::optional<int> decimals) { return roundTo(x, decimals.value_or(0)); },
        "The number rounded to that many decimals, halves away from zero.");
    // Using the operator itself keeps the function and the operator in agreement, whatever the
    // divisor.
    numbers.add(
        "MOD(x, divisor)", [](double x, double divisor) { return apply(Operator::Remainder, x, divisor); },
        "The remainder of a division, with the divisor's sign.");
    numbers.add(
        "MIN(a, b, ...)",
        [](const Value& first, Arguments others) { return extreme(Operator::Less, first, others); },
        "The smallest of two or more numbers, texts or dates.");
    numbers.add(
        "MAX(a, b, ...)",
        [](const Value& first, Arguments others) { return extreme(Operator::Greater, first, others); },
        "The largest of two or more numbers, texts or dates.");
    numbers.add(
        "PI()", [] { return std::numbers::pi; }, "The ratio of a circle's circumference to its diameter.");
    // The vertical part comes first, as in std::atan2: ATN2(1, 0) is half of pi, and ATN2(0, 1) is
    // 0.
    numbers.add(
        "ATN2(y, x)", [](double y, double x) { return std::atan2(y, x); },
        "The angle of the point (x, y), in radians from -pi to pi.");
    // A seed is accepted but not needed: the one generator is seeded when the program starts.
    numbers.add(
        "RAND()", [&random](std::optional<double>) { return random.fraction(); },
        "A random number from 0 up to, but not including, 1.");
    numbers.add("RGB(red, green, blue)", rgb, "The number of a colour, from three parts of 0 to 255.");
}

} // namespace nb::language
