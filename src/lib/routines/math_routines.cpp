/*
 * Registers the script routines for arithmetic, statistics and unit conversions, each group in its
 * own category. Fixed numbers of arguments go mostly straight to the math functions. The
 * statistics take an open list of script values, which is first reduced to its numbers and then
 * handed to the shared statistics functions. The random routines draw a new fraction at each call
 * from a source held by reference, which has to outlive them.
 */
#include "lib/integers/whole_numbers.h"
#include "lib/math/minutes_seconds.h"
#include "lib/math/powers.h"
#include "lib/routines/routine_groups.h"
#include "lib/statistics.h"
#include "lib/units.h"
#include "platform/core/rounding.h"
#include "platform/desktop/random.h"
#include "platform/script/routines.h"

#include <algorithm>

namespace nb::lib {
namespace {

// In meters per second, and exact, because the meter is defined through this number.
constexpr double speedOfLight = 299'792'458;

// A flag chooses the direction and a number gives the amount. From 5, .T. leads to 4, .F. to 6 and
// the number 3 to 8. The flag has to be tested first, since the last line reads the step as a
// number.
double stepped(double value, const Value& step) {
    if (step.isFlag())
        return step.flag() ? value - 1 : value + 1;
    return value + step.number();
}

// Keeps the numbers in their order and skips every other value, without converting texts or flags.
std::vector<double> numbersAmong(Arguments values) {
    std::vector<double> numbers;
    for (const Value& value : values) {
        if (value.isNumber())
            numbers.push_back(value.number());
    }
    return numbers;
}

// Cuts the list at the first value that is no number, whereas the median and the range skip such
// values and read on. For 2, 4, a text and 9 the mean is 3, but the median is 4. A list that
// starts with something else has no numbers left and gives 0.
double meanOfLeadingNumbers(Arguments values) {
    return mean(numbersAmong({values.begin(), std::ranges::find_if_not(values, &Value::isNumber)}));
}

double medianOfNumbers(Arguments values) {
    return median(numbersAmong(values));
}

// Counts only after other values are dropped, so one number beside a text still gives an empty
// result rather than 0. For 3, a text and 8 the result is 5.
std::optional<double> rangeOfNumbers(Arguments values) {
    const std::vector<double> numbers = numbersAmong(values);
    return numbers.size() < 2 ? std::nullopt : std::optional(range(numbers));
}

void addArithmetic(const Routines::Category& math) {
    math.add("Quotient(x, y)", quotient, "The integer part of x / y; 0 when y is 0.");
    math.add("q(x, y)", quotient, "Short for Quotient.");
    math.add("XtotheY(x, y)", power, "x to the power y. With a fractional y, the result has the sign of x.");
    math.add("RTP(x, y)", positivePower, "A positive x raised to the power y.");
    math.add("NthRoot(x, n)", nthRoot, "The n-th root of x; x itself when there is none.");
    math.add(
        "SQR(x)", [](double x) { return x * x; }, "x squared.");
    math.add(
        "Cube(x)", [](double x) { return x * x * x; }, "x cubed.");
    math.add("CubeRoot(x)", cubeRoot, "The cube root of x.");
    math.add("Integer(x)", integerPart, "x without its fraction.");
    math.add("LN(x)", naturalLog, "The natural logarithm; x itself when it is not positive.");
    math.add("LogBaseN(x, base)", logarithm, "The logarithm of x to a base; 0 when there is none.");
    math.add("FutValFixed(amount, percent, years)", compounded, "What an amount grows to at a yearly rate.");
    math.add("HeronArea(a, b, c)", heronArea, "The area of the triangle with these three sides.");
    // Registered through stepped, because the second argument may be a flag or a number.
    math.add("nInc(value, step)", stepped, "The value plus the step: 1 when left out, -1 for .T.");
    math.add(
        "CV()", [] { return speedOfLight; }, "The speed of light in meters per second.");
}

void addStatistics(const Routines::Category& statistics, Random& random) {
    statistics.add("AVG(numbers)", meanOfLeadingNumbers,
                   "The mean, up to the first value that is no number.");
    statistics.add("Median(numbers)", medianOfNumbers, "The middle one of the numbers.");
    statistics.add("Range(numbers)", rangeOfNumbers,
                   "The largest minus the smallest of two or more numbers.");
    // The fraction is drawn inside the callback, so each call gets a new one; drawn outside, it
    // would repeat the same result.
    statistics.add(
        "RANDX(bound)", [&random](double bound) { return randomUpTo(bound, random.fraction()); },
        "A random whole number from 0 to the bound, at most 99.");
    statistics.add(
        "RandBtwn(n)", [&random](double n) { return randomBetween(n, random.fraction()); },
        "A random whole number from 1 to n - 2.");
}

void addConversions(const Routines::Category& units) {
    units.add("Convert(code, value)", convert, "The value in another unit; 0 for an unknown code.");
    // In these formats the two digits after the point are seconds, not a decimal fraction. 125
    // seconds are 2 minutes and 5 seconds, hence 2.05, while 2.3 stands for 2.30, or 2 minutes and
    // 30 seconds.
    units.add("sectommss(seconds)", secondsToMmss, "Seconds as minutes.seconds: 125 gives 2.05.");
    units.add("mmsstosec(mmss)", mmssToSeconds, "Minutes.seconds as seconds: 2.05 gives 125.");
    units.add("mintommss(minutes)", minutesToMmss, "Minutes as minutes.seconds: 2.5 gives 2.3.");
    units.add("mmsstomin(mmss)", mmssToMinutes, "Minutes.seconds as minutes: 2.3 gives 2.5.");
}

} // namespace

void addMathRoutines(Routines& routines, Random& random) {
    addArithmetic(routines.category("Numbers"));
    addStatistics(routines.category("Statistics"), random);
    addConversions(routines.category("Conversions"));
}

} // namespace nb::lib
