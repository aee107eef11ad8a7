/*
 * Feeds strings of keys to a calculator and compares the value, the tape, the messages and the
 * enabled keys that result. The keys are separated by blanks, and a leading underscore makes a
 * number negative. Operators wait on numbered levels until one that binds no tighter, a closing
 * bracket or the equals key applies them. The last tests replay a pending calculation into another
 * calculator and change an operator that is still waiting.
 */
#include "keyed_calculator.h"

#include <cmath>

namespace nb::calc {
namespace {

TEST(Precedence, OperatorsBindAndGroup) {
    // Equal operators group from the left, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64. The equals key closes a
    // bracket left open, and an operator after it goes on from the result: 5 * 4 = 20. A bracket
    // typed straight after a digit is passed over, which makes 5 ( 3 the number 53.
    expectValues({
        {"2 + 3 * 4 =", 14},
        {"8 - 3 - 2 =", 3},
        {"2 ^ 3 ^ 2 =", 64},
        {"2 * ( 3 + 4 ) =", 14},
        {"2 * ( 3 + 4 =", 14},
        {"2 + 3 = * 4 =", 20},
        {"1 + 2 * 3 ^ 2 E 0 - 4 =", 15},
        {"2 + 3 * 4 )", 14},
        {"5 ( 3", 53},
    });
}

TEST(Precedence, EachOperatorComputes) {
    // The remainder takes the sign of the divisor, so -7 % 3 is 2, while whole division cuts
    // towards zero, so -7 : 2 is -3. In the last case 10 to the 400th does not fit a double, yet
    // 1e-300 times it does and must come out as 1e100.
    expectValues({
        {"7 % 3 =", 1},
        {"_7 % 3 =", 2},
        {"7 % _3 =", -2},
        {"7.5 % 2 =", 1.5},
        {"_7 : 2 =", -3},
        {"7 : 0 =", 0},
        {"_27 ~ 3 =", -3},
        {"3 E _1 =", 0.3},
        {"0 ^ _1 =", 0},
        {"2 E 999 =", 2},
        {"0 E 400 =", 0},
        {"1e300 INV E 400 =", 1e100},
    });
}

TEST(Precedence, WholeResultsComeOutWhole) {
    // Plain doubles would miss several of these: .3 / .1 falls just below 3, so cutting it would
    // give 2 and leave a remainder near .1. The last two cases guard the other side, as a real
    // half and a real 1e-12 must not be rounded away.
    expectValues({
        {"1 E 14 - 99999999999999 =", 1},
        {"1.1 E 2 =", 110},
        {"4.35 * 100 =", 435},
        {".1 + .2 - .3 =", 0},
        {".3 % .1 =", 0},
        {".3 : .1 =", 3},
        {"999999999999999 / 2 =", 499999999999999.5},
        {"1 + 1 E _12 =", 1 + 1e-12},
    });
}

TEST(Precedence, StepsReachTheTape) {
    // An intermediate result, IRes, is written when a tighter operator or a bracket is worked out
    // before the end. A digit typed after a result starts a new calculation, but an operator would
    // carry on with it.
    expectTapes({
        {"2 + 3 * 4 =", "2|[L1] +|3|[L2] *|4|IRes = 12|=|14|"},
        {"( 1 + 2 =", "(|1|[L1] +|2|)|IRes = 3|=|"},
        {"2 * ( 3 + 4 ) =", "2|[L1] *|(|3|[L2] +|4|)|IRes = 7|=|14|"},
        {"5 =", "5|"},
        {"1 + 1 = 7 + Clr 8 =", "1|[L1] +|1|=|2|[New Calc]|7|[L1] +|[CLR]|8|"},
        {"8 / 0 + ", "8|[L1] /|0|Error: Divide by zero!|IRes = 8|[L1] +|"},
    });
    const QString blanks(17, ' ');
    const QString plus = "[L1]" + QString(36, ' ') + "+\n";
    // With no second operand the tape gets a blank line in its place, and the result is the 2
    // already there.
    EXPECT_EQ(KeyedCalculator("2 + =").tape, blanks + "2\n" + plus + blanks + " \n=\n" + blanks + "2\n");
}

TEST(Precedence, DivisionByZeroKeepsTheLeftOperand) {
    const KeyedCalculator keyed("8 / 0 =");
    EXPECT_EQ(keyed.value(), 8);
    EXPECT_EQ(keyed.state().levels.at(2).display.text, "Error: Divide by zero!");
    EXPECT_TRUE(keyed.state().levels.at(2).display.isError);
}

TEST(Precedence, AResultTooLargeKeepsTheLeftOperandAndSaysSo) {
    // Both operands fit a double here but their result does not. The left operand stays as the
    // value, and the message goes on the tape between the equals sign and the intermediate result.
    const KeyCase<double> cases[] = {
        {"1e300 * 1e300 =", 1e300},
        {"1e308 + 1e308 =", 1e308},
        {"_1e308 - 1e308 =", -1e308},
        {"10 E 400 =", 10},
        {"1e300 / .0000000001 =", 1e300},
        {"3 ^ 1000 =", 3},
        {"_10 ^ 999 =", -10},
        {".5 ^ _2000 =", 0.5},
    };
    for (const auto& [keys, kept] : cases) {
        const KeyedCalculator keyed(keys);
        EXPECT_EQ(keyed.value(), kept) << keys;
        EXPECT_EQ(keyed.state().levels.at(2).display.text, "Error: Result too large!") << keys;
        EXPECT_TRUE(keyed.state().levels.at(2).display.isError) << keys;
        EXPECT_TRUE(keyed.shortTape().find("|=|Error: Result too large!|IRes = ") != std::string::npos)
            << keyed.shortTape();
    }
}

TEST(Precedence, ACalculationGoesOnFromTheKeptOperand) {
    // The first sum fails at 2 ^ 1024 and goes on with the kept 2, giving 3. The power just below
    // it still fits a double and must not be refused.
    expectValues({{"2 ^ 1024 + 1 =", 3}, {"2 ^ 1023 =", std::ldexp(1.0, 1023)}});
}

TEST(Precedence, TheLimitsCompleteTheCalculation) {
    // The waiting plus and the open brackets fill the stack, so the multiplication finds no room.
    // The calculation is completed without it as 1 + 2 = 3.
    KeyedCalculator fullStack("1 + ( ( ( ( ( ( ( ( ( ( ( ( 2 *");
    EXPECT_EQ(fullStack.said, QStringList{"Max Op Level Reached!"});
    EXPECT_EQ(fullStack.value(), 3);

    KeyedCalculator ninthLevel("1 + 1 * 1 ^ 1 E ( 0 + 0 * 1 ^ ( 1 + 1 -");
    EXPECT_EQ(ninthLevel.calculator.level(), 9);
    EXPECT_TRUE(ninthLevel.said.isEmpty());
    // The minus took the level of the plus it applied, but a multiplication would need a tenth
    // level. Everything is worked out instead: the inner bracket gives 1, the outer one 0 + 0 * 1
    // = 0, and 1 + 1 * 1 ^ (1 E 0) = 2.
    ninthLevel.press("1 *");
    EXPECT_EQ(ninthLevel.said.size(), 1);
    EXPECT_EQ(ninthLevel.value(), 2);
}

TEST(KeyStates, FollowTheCalculation) {
    using enum CalcKey;
    // The keys are pressed on a new calculator in every case. Point, for example, is off after 1.
    // and comes back once Back has removed the point, or once SQR has turned the entry into a
    // result.
    const struct {
        const char* keys;
        CalcKey key;
        bool enabled;
    } cases[] = {
        {"", Clear, false},
        {"", Recall, false},
        {"", Back, false},
        {"", Reciprocal, false},
        {"", CloseBracket, false},
        {"5 %", Equals, false},
        {"5 % 2", Equals, true},
        {"5 % 2 Ce", Equals, false},
        {"5 % 2 +", CloseBracket, true},
        {"8 / ( 2 + 0", CloseBracket, true},
        {"8 / 0 =", Add, true},
        {"8 / Clr", CloseBracket, false},
        {"0 / 8 Swap", Equals, false},
        {"Binary 1 % 1", Equals, true},
        {"Binary 1 % 1", Divide, false},
        {"(", OpenBracket, false},
        {"( 1 +", OpenBracket, true},
        {"( 1 + 2 )", CloseBracket, false},
        {"1.", Point, false},
        {"1. Back", Point, true},
        {"1.5 SQR", Point, true},
        {"Time Decimal", Point, true},
        {"Binary", Point, false},
        {"Binary", HigherDigits, false},
        {"5 Back", ClearEntry, false},
        {"5 Back", Back, false},
        {"5 +", ClearEntry, false},
        {"5 +", Swap, true},
        {"_4", SquareRoot, false},
        {"Time Binary", SquareRoot, false},
        {"Time Decimal", Pi, true},
    };
    for (const auto& [keys, key, enabled] : cases)
        EXPECT_EQ(KeyedCalculator(keys).calculator.isEnabled(key), enabled) << '"' << keys << '"';
}

TEST(PendingCalculation, ReplayRebuildsEveryBracket) {
    KeyedCalculator restored;
    // One bracket here is already closed and one still open, and both must survive: 2 * ((3 + 4) +
    // 5) is 24, while losing the open one would give 19.
    restored.calculator.replay(KeyedCalculator("2 * ( ( 3 + 4 ) + 5").calculator.pendingCalculation(),
                               Taping::Silent);
    EXPECT_EQ(restored.shortTape(), "");
    EXPECT_EQ(restored.press("=").value(), 24);
    EXPECT_TRUE(KeyedCalculator("0").calculator.pendingCalculation().empty());
}

TEST(PendingCalculation, AChangedOperatorAppliesWhatNowBindsTighter) {
    KeyedCalculator keyed("2 + 3 * 4");
    // Once the plus is a multiplication, it no longer waits for the one after it. 2 * 3 is applied
    // at once, which leaves 6 * 4 for the equals key.
    keyed.calculator.changeOperator(1, Operator::Multiply);
    EXPECT_EQ(keyed.state().levels.at(1).value, 6);
    EXPECT_EQ(keyed.shortTape(), "2|[L1] +|3|[L2] *|4|L1 + to *|");
    EXPECT_EQ(keyed.press("=").value(), 24);

    KeyedCalculator timed("Time ( 2.00 + ( 1.00 * 4");
    // In Time mode the 4 now counts as minutes: 1.00 less 4 minutes is 0.56, and 2.00 more makes
    // 2.56. Both brackets must stay open through the change.
    timed.calculator.changeOperator(2, Operator::Subtract);
    EXPECT_EQ(timed.state().operators.openBrackets(), 2);
    EXPECT_EQ(timed.press("=").display(), "2.56");
}

} // namespace
} // namespace nb::calc
