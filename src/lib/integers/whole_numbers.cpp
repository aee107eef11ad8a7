#include "lib/integers/whole_numbers.h"

#include "platform/core/decimal.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace nb::lib {
namespace {

/// Hailstones climb to about the square of their start, far beyond 64 bits.
__extension__ using Hailstone = unsigned __int128;

constexpr int hailstoneCandidates = 1'000'000;

} // namespace

bool isEven(double x) {
    return modulo(x, 2) == 0;
}

bool isOdd(double x) {
    return !isEven(x);
}

std::optional<double> factorial(double n) {
    if (n > largestFactorial)
        return std::nullopt;
    long double product = 1;
    for (int factor = 2; factor <= n; ++factor)
        product *= factor;
    return static_cast<double>(product);
}

double greatestCommonDivisor(double a, double b) {
    a = std::abs(integerPart(a));
    b = std::abs(integerPart(b));
    while (b > 0)
        a = std::exchange(b, std::fmod(a, b));
    return a;
}

double leastCommonMultiple(double a, double b) {
    if (a == 0 || b == 0)
        return 0;
    return integerPart(std::abs(a) / greatestCommonDivisor(a, b)) * std::abs(b);
}

double digitalRoot(double n) {
    if (n <= 9)
        return n;
    // Summing digits keeps the remainder by 9, and so does dropping zeros at the end.
    return static_cast<double>((Decimal::of(integerPart(n)).digits - 1) % 9 + 1);
}

double letterSum(QStringView text) {
    double total = 0;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code >= u'A' && code <= u'Z')
            total += code - u'A' + 1;
        else if (code >= u'a' && code <= u'z')
            total += code - u'a' + 1;
        else if (code >= u'0' && code <= u'9')
            total += code - u'0';
    }
    return total;
}

double fibonacci(double n) {
    if (n <= 1)
        return n;
    // The recurrence of a fraction ends on a fraction, so that is where the climb begins.
    double current = isWhole(n) ? 1 : n - integerPart(n);
    double previous = current - 1;
    for (int place = 1; place < n && std::isfinite(current); ++place)
        previous = std::exchange(current, current + previous);
    return current;
}

double hailstoneStep(double n) {
    return isOdd(n) ? 3 * n + 1 : n / 2;
}

double hailstoneLength(double start) {
    start = roundTo(start);
    if (start < 1 || !std::isfinite(start))
        return 1;
    // Beyond 53 bits a double ends in zeros, each of which is one halving.
    int steps = std::max(std::ilogb(start) + 1 - std::numeric_limits<double>::digits, 0);
    auto stone = static_cast<Hailstone>(std::ldexp(start, -steps));
    do {
        // 3n + 1 is even, so the halving that follows is taken with it, without a branch.
        const auto odd = static_cast<int>(stone & 1);
        stone = (stone >> 1) + ((stone + 1) & -static_cast<Hailstone>(odd));
        steps += 1 + odd;
    } while (stone > 1);
    return steps;
}

double firstLongerHailstone(double start, double steps) {
    for (int offset = 0; offset < hailstoneCandidates; ++offset) {
        if (hailstoneLength(start + offset) > steps)
            return start + offset;
    }
    throw Error("None of the " + groupedText(hailstoneCandidates) + " numbers from " + shortestText(start) +
                " on takes more than " + shortestText(steps) + " steps.");
}

double randomUpTo(double bound, double draw) {
    constexpr double largest = 99;
    return integerPart(draw * (integerPart(std::clamp(bound, 0.0, largest)) + 1));
}

double randomBetween(double n, double draw) {
    return std::abs(integerPart((n - 2) * draw + 1));
}

} // namespace nb::lib
