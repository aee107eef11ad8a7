/*
 * Checks the integer functions of the library: number bases, bit rotation, primes and sequences.
 * Most tests hand formula text to the fixture, which evaluates the formulas in order in one
 * interpreter, so a row may read a table that an earlier row moved or filled. One test skips the
 * interpreter and compares the prime sieve with the primality test directly.
 */
#include "lib/integers/primes.h"
#include "library_fixture.h"

namespace nb::lib {
namespace {

TEST_F(Library, ConvertsNumberBases) {
    // Sign and fraction are dropped, so -6.9 becomes 6, which is 110. Zero gives empty text, not
    // "0".
    expectTexts({
        {"DECTOBINc(-6.9)", "110"},
        {"DECTOBINc('12')", "1100"},
        {"DECTOBINc(.T.)", "1"},
        {"DECTOBINc(0) + DecimalToHex(0)", ""},
        {"DecimalToHex(-255)", "FF"},
        {"DecimalToHex(9007199254740991)", "1FFFFFFFFFFFFF"},
    });
    // A number is rounded before its digits are read: 101.4 becomes 101, but 101.9 becomes 102,
    // which is not binary and gives 0.
    expectExactly({
        {"DECTOBIN(5)", 101},
        {"BINTODEC(101.4)", 5},
        {"BINTODEC(101.9)", 0},
        {"BINTODEC('11.01')", 3},
        {"BINTODEC(' 11')", 0},
        {"BINTODEC('1.1E+05')", 5},
        {"CBINTODEC(' 1,010.11')", 10},
        {"CBINTODEC('102')", 0},
        {"BINTODEC(DECTOBINc(9007199254740991))", 9007199254740991},
        {"cGetHexValue('-ffH')", 255},
        {"cGetHexValue('1G2')", 18},
    });
    // This is 2^53, one past the last value accepted above; beyond it a double can't hold every
    // whole number.
    expectErrors({"DECTOBINc(9007199254740992)"});
    expectTrue({"lIsHexStr('-1ah')", "!lIsHexStr('12D')", "!IsHexStr('1a')", "lIsDecimalStr('101d')",
                "!lIsDecimalStr('12H')", "!lIsDecimalStr('-5')", "IsBinary(101.7)", "!IsBinary(-1)",
                "IsBinaryStr('')"});
}

TEST_F(Library, WorksOnBits) {
    // Turns wrap at the length: 7 places on five digits are 2, so 10110 goes through 01011 to
    // 10101.
    expectTexts({
        {"cBitNot('10x')", "011"},
        {"SanitizeBinary('0001011')", "1011"},
        {"SanitizeBinary('000')", ""},
        {"RotateString('1011D', 1, .T.)", "0111"},
        {"RotateString('10110', 7)", "10101"},
        {"RotateString('abcde', -1, .T.)", "eabcd"},
        {"RotateString('H', 1)", ""},
    });
    expectExactly({{"nRotate(6, 1, .T.)", 101}, {"nRotate(110, 1, .T.)", 101}, {"nRotate(100, 1, .T.)", 1}});
}

TEST_F(Library, FindsPrimes) {
    // GETPRIME looks strictly below its argument, so 3 gives 2 and 3.5 gives 3. 341550071728321 is
    // composite, yet passes strong probable-prime tests to the bases 2 through 17.
    expectExactly({
        {"Primen(1)", 2},
        {"PRIME(1000000.9)", 15485863},
        {"Primes.prime", 15485863},
        {"Primes5m.prime", 2},
        {"Primen(5000000)", 86028121},
        {"Primen(0) + Primen(5000001)", 0},
        {"IsPrime(-96.6)", 1},
        {"LISPRIME(96.6)", 0},
        {"IsPrime(86028157)", 1},
        {"IsPrime(86028159)", 0},
        {"IsPrime(9007199254740881)", 1},
        {"IsPrime(341550071728321)", 0},
        {"GETPRIME(1)", 2},
        {"GETPRIME(3)", 2},
        {"GETPRIME(3.5)", 3},
        {"GETPRIME(86028120)", 86028113},
        {"GETPRIME(1E20)", 86028121},
        {"LISPRIME(GETPRIME(0))", 1},
    });
    expectTrue({"IsPrime(1000, .T.)"});
    EXPECT_EQ(shown, QStringList{"Prime Result|\"1,000\" IS NOT Prime"});
}

TEST(Primes, TheSieveAndTheTestAgreeAcrossSegments) {
    Primes primes;
    EXPECT_EQ(primes.nth(25), 97);
    // Measured before the loop asks for larger primes, so it bounds what a small request costs.
    EXPECT_LT(primes.bytesUsed(), 100'000U);
    int place = 0;
    for (int number = 0; number < 600'000; ++number) {
        if (isPrime(number)) {
            // A prime missed by either side shifts every later place, so the first mismatch ends
            // the test.
            ASSERT_EQ(primes.nth(++place), number);
        }
    }
}

TEST_F(Library, FollowsSequences) {
    // FIB(79) would pass 2^53 and gives 1 instead. MaxHailStone picks 7 although 9 takes more
    // steps: both climb to 52, and the first one stands. SumDigits repeats until one digit is
    // left: 9875, 29, 11, 2.
    expectExactly({
        {"FACT(4.5)", 24},
        {"FAC(-2)", 1},
        {"FACTORIAL(30)", 265252859812191058636308480000000.0},
        {"FACTORIAL(31)", 31},
        {"Fibonacci(10)", 55},
        {"Fibonacci(-3)", -3},
        {"Fibonacci(2.5)", 0.5},
        {"FIB(78)", 8944394323791464},
        {"FIB(79)", 1},
        {"HAILSTONE(2.5)", 8.5},
        {"THREEXPLUSONE(-3)", -8},
        {"HSN(1)", 3},
        {"HSN(27)", 111},
        {"HSN(-5)", 1},
        {"HSN(989345275647)", 1348},
        {"HSN(2^100)", 100},
        {"MaxHailStone(1, 10)", 7},
        {"GCD(-12.5, 18)", 6},
        {"LCM(-4, 6)", 12},
        {"LCM(0, 5)", 0},
        {"SumDigits(9875)", 2},
        {"SumDigits(18)", 9},
        {"SumDigits(-15)", -15},
        {"SumAlphaStr('Hello')", 7},
        {"SumAlphaStr('Hello 2!', .T.)", 54},
    });
    EXPECT_EQ(shown, QStringList{"Max Factorial is 30|2"});
    EXPECT_EQ(store.table("Fibonoci").last().value("nfn").number(), 8944394323791464);
    expectTrue({"ISEVEN(-4)", "ISODD(-3)", "ISODD(2.5)"});
    expectErrors({"MaxHailStone(1, 5000)", "Fibonacci(1E15)"});
}

} // namespace
} // namespace nb::lib
