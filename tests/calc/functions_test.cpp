/*
 * Runs unary operations, user functions and unit conversions on the active value and checks the
 * result, the messages and the tape line. An operation that cannot give a usable number leaves the
 * value as it was, and the tests tell the ways this shows: a message, an error on the display, an
 * exception or nothing but the unchanged value.
 */
#include "keyed_calculator.h"

#include "platform/core/error.h"

namespace nb::calc {
namespace {

TEST(UnaryOperations, WholeResultsAreExact) {
    // Compared with no tolerance, so rounding noise fails: a LOG of 1000 a hair below 3 would be
    // cut to 2 by INT. The factorial drops the fraction, 4.7 becoming 4 and giving 24, and
    // RETISPRIME takes -96.6 as 97. In the last case SQRT touches only the operand 9, so the sum
    // is 2 + 3.
    expectValues({
        {"4.7 !", 24},
        {"_3 !", 1},
        {"18 !", 6402373705728000},
        {"1000 LOG INT", 3},
        {"64 CUBRT INT", 4},
        {"15 INVLOG", 1e15},
        {"8 LOGN", 3},
        {"3 INVLOGN", 8},
        {"2.5 Round", 3},
        {"4.35 PCT", 435},
        {"Deg 30 SIN", 0.5},
        {"Deg 90 COS", 0},
        {"Deg 90 SECANT", 0},
        {"Deg 90 COT", 0},
        {"Deg 2 ASEC", 60},
        {"5 DECTOBIN", 101},
        {"1010 BTOD", 10},
        {"100 PRIMEX", 97},
        {"_96.6 RETISPRIME", 1},
        {"PICKPRIME", 97},
        {"RAND()", 5e9},
        {"5 INCX", 6},
        {"Binary 101 SQR", 25},
        {"2 + 9 SQRT =", 5},
    });
}

TEST(UnaryOperations, MatchTheTables) {
    // The expected numbers are rounded to seven decimals, hence the tolerance.
    expectValues(
        {
            {"_1 RTDN", 302.7042205},
            {"1 SIN", 0.8414710},
            {"2 LN", 0.6931472},
            {"_2.75 MANT", -0.75},
            {"2 ACSC", 0.5235988},
            {"1 ATAN2", 0.7615942},
            {"2 ACOTH", 0.5493061},
            {".5 ASECH", 1.3169579},
        },
        1e-7);
}

TEST(UnaryOperations, OutsideTheDomainTheValueStays) {
    expectValues({
        {"_4 SQRT", -4},
        {"LN", 0},
        {"_2 LOG", -2},
        {"INV", 0},
        {".5 ACOSH", 0.5},
        {"2 ATANH", 2},
        {".5 ACOTH", 0.5},
        {"2 ASECH", 2},
        {".5 ACSC", 0.5},
        {"1000 EXP", 1000},
        {"Deg 90 TAN", 90},
        {"100 LOG10", 100},
        {"3 NOSUCH", 3},
    });
    // The refused factorial leaves 19, which is in turn outside the range of ASIN, so one key
    // sequence yields both messages before the prime check.
    const KeyedCalculator keyed("19 ! ASIN 1009 ISPRIME");
    EXPECT_EQ(keyed.said, (QStringList{"Max factorial input is 18 in basic calculator",
                                       "Valid input range is -1 to 1", "\"1,009\" IS Prime"}));
}

TEST(UnaryOperations, AResultThatIsNotFiniteIsAnErrorAndTheValueStays) {
    constexpr auto tooLarge = "Error: Result too large!";
    constexpr auto invalid = "Error: Invalid input!";
    const std::tuple<const char*, double, const char*, const char*> cases[] = {
        {"999 EXP", 999, "Exp(999) =", tooLarge},
        {"1e200 CUBE", 1e200, "Cube(1.00000000E+200) =", tooLarge},
        {"_1 LN", -1, "Ln(-1) =", invalid},
        {"LOG", 0, "Log(0) =", invalid},
    };
    // The error replaces only the displayed text; the level still holds the old number. The
    // logarithm of 0 counts as invalid input, not as too large a result.
    for (const auto& [keys, kept, caption, error] : cases) {
        const KeyedCalculator keyed(keys);
        EXPECT_EQ(keyed.value(), kept) << keys;
        EXPECT_EQ(keyed.shortTape(), std::string(caption) + '|' + error + '|') << keys;
        EXPECT_EQ(keyed.display(), error) << keys;
        EXPECT_TRUE(keyed.state().levels.active().display.isError) << keys;
    }

    KeyedCalculator keyed("10");
    // 10 * 1e308 exceeds the largest double and becomes infinite, so user functions go through the
    // same check.
    keyed.calculator.applyUserFunction("Huge", [](double x) { return x * 1e308; });
    EXPECT_EQ(keyed.value(), 10);
    EXPECT_EQ(keyed.shortTape(), "10|Udf[Huge(10)] =|Error: Result too large!|");
}

TEST(UnaryOperations, APrimePickerClosedWithoutAChoiceChangesNothing) {
    KeyedCalculator keyed("5");
    // Cancelling must leave the 5 still being typed, with nothing on the tape; the later choice
    // therefore reads Pickprime(5).
    keyed.picksPrime = false;
    keyed.press("PICKPRIME");
    EXPECT_EQ(keyed.value(), 5);
    EXPECT_TRUE(keyed.calculator.isTyping());
    EXPECT_EQ(keyed.state().parameters.pickedPrime, 0);
    EXPECT_EQ(keyed.tape, "");
    keyed.picksPrime = true;
    EXPECT_EQ(keyed.press("PICKPRIME").value(), 97);
    EXPECT_EQ(keyed.shortTape(), "Pickprime(5) = 97|");
}

TEST(UnaryOperations, AreNamedOnTheTape) {
    // The tape names the base or step in use, as in Log2(8) and Incx(5,1), and marks angles in
    // degrees with D, whether they go in or come out.
    expectTapes({
        {"Deg 90 SIN ASIN", "Sin(90D) = 1|Asin(1) = 90D|"},
        {"5 INCX", "Incx(5,1) = 6|"},
        {"8 LOGN", "Log2(8) = 3|"},
        {"PI 4 SQRT", "Pi = 3|[New Calc]|Sqrt(4) = 2|"},
    });
}

TEST(UserFunctions, AFailureLeavesTheValue) {
    KeyedCalculator keyed("4");
    keyed.calculator.applyUserFunction("Half", [](double x) { return x / 2; });
    // The exception reaches the caller, and neither the value 2 from Half nor the tape may show a
    // trace of the failed call.
    EXPECT_THROW(keyed.calculator.applyUserFunction("Bad", [](double) -> double { throw Error("No."); }),
                 Error);
    EXPECT_EQ(keyed.value(), 2);
    EXPECT_EQ(keyed.shortTape(), "4|Udf[Half(4)] = 2|");
}

TEST(Conversions, ByCode) {
    // 2.999 minutes is 2 minutes 59.94 seconds; the seconds round to 60 and must carry, giving 3
    // rather than 2.60. Negative times keep their sign through the split: -90 seconds is -1.30.
    expectValues({
        {"212 @f-c", 100},
        {"_40 @c-f", -40},
        {"10 @kg-lb", 22},
        {"12 @in-ft", 1},
        {"4.45 @N-lbf", 1},
        {"1.30 @hr.mm-m", 90},
        {"2.999 @min-mmss", 3},
        {"_1.5 @min-mmss", -1.3},
        {"_90 @sec-mm.ss", -1.3},
        {"7 @nosuch", 7},
    });
    // Codes are case-sensitive: 4.45 gives 1 with N-lbf but 32.1869 with n-lbf.
    expectValues({{"10 @met/s-mph", 22.3694}, {"4.45 @n-lbf", 32.1869}, {"_125 @m-hr.hr", -2.05}}, 1e-4);
    expectTapes({{"212 @f-c", "Conv[212,f-c] = 100|"}});
}

TEST(Conversions, ByNumberAndBase) {
    KeyedCalculator keyed("100");
    // A number without a conversion changes nothing and leaves no tape line.
    keyed.calculator.convertByNumber(999);
    keyed.calculator.convertByNumber(5);
    keyed.calculator.showInBase(true);
    EXPECT_EQ(keyed.value(), 161);
    EXPECT_EQ(keyed.shortTape(), "Conv[100,mi-km] = 161|Base DecToHex(161)|Cvt = 0x000000A1|");
    keyed.calculator.showInBase(false);
    EXPECT_EQ(keyed.display(), "161");
    // Negative numbers appear as 32-bit two's complement.
    EXPECT_EQ(hexadecimalText(-1), "0xFFFFFFFF");
}

} // namespace
} // namespace nb::calc
