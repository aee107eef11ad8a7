/*
 * Registers the script routines for primes, sequences and divisibility under one category. Many
 * names go straight to a number function, while small adapters handle what a script expects
 * besides: boxes, notices, rounding and fallback values. The prime list is a table in the store,
 * and looking up a prime moves that table's current row. Callbacks hold the store and the random
 * source by reference, so both have to outlive the routines, but they keep their own copy of the
 * host.
 */
#include "lib/display_format.h"
#include "lib/integers/primes.h"
#include "lib/integers/whole_numbers.h"
#include "lib/reference_tables.h"
#include "lib/routines/routine_groups.h"
#include "lib/text/phrases.h"
#include "platform/core/rounding.h"
#include "platform/desktop/random.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"

#include <cmath>

namespace nb::lib {
namespace {

// Drops the sign and rounds before testing, so -7.2 is tested as 7 and counts as prime. Without
// the box the result is 1 or 0. With it the result is true whatever the answer, which is then only
// in the box.
Value testPrime(double number, bool show, const Host& host) {
    const double whole = roundTo(std::abs(number));
    const bool prime = isPrime(whole);
    if (!show)
        return prime ? 1 : 0;
    const QString digits = formatNumber(whole, {.commas = host.showsCommas(), .decimals = 0});
    host.showBrief("Prime Result", quoted(digits) + (prime ? " IS Prime" : " IS NOT Prime"));
    return true;
}

// The row number serves as the rank of the prime, so no search is needed. The row is checked
// before the move: a place outside the table gives 0 and leaves the current row where it was.
double goToPrime(Table& primes, double place) {
    const int number = clampedInt(place);
    if (!primes.has(number))
        return 0;
    primes.goTo(number);
    return primes.current()[primeTable.prime];
}

// When factorial has no result, a notice names the limit and n itself comes back. A script that
// passes 31 sees the notice and gets 31, not 0 or an error.
double factorialOrNotice(double n, const Host& host) {
    constexpr double noticeSeconds = 2;
    const std::optional<double> product = factorial(n);
    if (!product)
        host.showNotice(QString("Max Factorial is %1").arg(largestFactorial), noticeSeconds);
    return product.value_or(n);
}

// Drops the fraction of a place within the list, so 7.9 gives the 7th number. A place below 1
// gives 0, and one past the list is replaced by 1, which yields the first number.
double listedFibonacci(double place) {
    if (place < 1)
        return 0;
    return fibonacci(place <= exactFibonacciCount ? integerPart(place) : 1);
}

// The plain sum of XYZ is 24 + 25 + 26 = 75; without plainSum its digits are added again, 7 + 5 =
// 12 and 1 + 2 = 3.
double sumOfLetters(QStringView text, bool plainSum) {
    return plainSum ? letterSum(text) : digitalRoot(letterSum(text));
}

void addPrimes(const Routines::Category& integers, Store& store, Random& random, const Host& host) {
    const auto nthPrime = [&store](double place) { return goToPrime(store[primeTable], place); };
    integers.add("Primen(n)", nthPrime, "The n-th prime, for n up to 5,000,000; otherwise 0.");
    integers.add("PRIME(n)", nthPrime, "The same as Primen.");
    // Tests x as it stands, unlike IsPrime: 7.2 gives 0 here and 1 there.
    integers.add(
        "LISPRIME(x)", [](double x) { return isPrime(x) ? 1 : 0; }, "1 when x is exactly a prime, else 0.");
    integers.add(
        "IsPrime(x, show)", [host](double x, bool show) { return testPrime(x, show, host); },
        "1 when the rounded size of x is a prime, else 0. With show, a box tells the answer.");
    integers.add(
        "GETPRIME(x)",
        [&random](double x) {
            // Zero and negative numbers both take the random path. The random number is just a
            // starting point, since primeBelow then steps down to a prime, as it does from 10 to
            // 7.
            return primeBelow(x > 0 ? x : randomBetween(Primes::largest, random.fraction()));
        },
        "The largest prime below x, up to 86,028,121; a random prime for 0.");
}

void addSequences(const Routines::Category& integers, const Host& host) {
    // One callback serves all three names, so they share the limit and the notice.
    const auto product = [host](double n) { return factorialOrNotice(n, host); };
    integers.add("FACTORIAL(n)", product, "1 × 2 × … × n, for n up to 30.");
    integers.add("FACT(n)", product, "Short for FACTORIAL.");
    integers.add("FAC(n)", product, "Short for FACTORIAL.");
    // This name calls fibonacci directly, while FIB goes through listedFibonacci with its own
    // rules for places outside the list.
    integers.add("Fibonacci(n)", fibonacci, "The n-th Fibonacci number.");
    integers.add("FIB(n)", listedFibonacci, "The n-th of the first 78 Fibonacci numbers; 1 beyond them.");
    integers.add("THREEXPLUSONE(n)", hailstoneStep, "One hailstone step: 3n + 1 for an odd n, else n / 2.");
    integers.add("HAILSTONE(n)", hailstoneStep, "The same as THREEXPLUSONE.");
    integers.add("HailstoneNumber(x)", hailstoneLength, "The number of hailstone steps from x down to 1.");
    integers.add("HSN(x)", hailstoneLength, "Short for HailstoneNumber.");
    integers.add("MaxHailStone(x, steps)", firstLongerHailstone,
                 "The first number from x on that takes more hailstone steps than that.");
}

void addDivisibility(const Routines::Category& integers) {
    integers.add("IsWholeNumber(x)", isWhole, "True when x has no fraction.");
    integers.add("ISEVEN(x)", isEven, "True when x is even.");
    integers.add("ISODD(x)", isOdd, "True when x is not even.");
    integers.add("GCD(a, b)", greatestCommonDivisor, "The greatest common divisor.");
    integers.add("LCM(a, b)", leastCommonMultiple, "The least common multiple.");
    integers.add("SumDigits(n)", digitalRoot, "The digits of n summed until one digit is left.");
    integers.add("SumAlphaStr(text, plainSum)", sumOfLetters,
                 "The letters (A is 1) and digits summed down to one digit, or with plainSum just once.");
}

} // namespace

void addIntegerRoutines(Routines& routines, Store& store, Random& random, const Host& host) {
    const auto integers = routines.category("Whole Numbers");
    addPrimes(integers, store, random, host);
    addSequences(integers, host);
    addDivisibility(integers);
}

} // namespace nb::lib
