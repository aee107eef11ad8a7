/*
 * Calls user-defined formulas through UDFX, then checks the trial that judges a formula and the
 * padding of a caption. The fixture writes formulas straight into the slot table, and a call makes
 * its slot current, so scripts that assign UDF.cfndef edit the slot called last. Several tests
 * change a formula or routine between two calls, which shows that nothing prepared for an earlier
 * call may outlive such a change.
 */
#include "expr/udf/user_functions.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "support/test_program.h"
#include "tools/udf_table.h"

#include <gtest/gtest.h>

namespace nb::expr {

using tools::udfSlots;
using tools::udfTable;
namespace {

class UserFunctionCalls : public testing::Test {
protected:
    // Marks the slot as defined too, because a call to an undefined slot gives 0 whatever its
    // argument.
    void define(int slot, const QString& formula) {
        program.context().store[udfTable][slot].set({{udfTable.defined, true}, {udfTable.formula, formula}});
    }
    // Reads the result as a number; tests that expect text compare the value of evaluate()
    // directly.
    double udfx(const QString& call) { return program.evaluate(call).number(); }

    test::TestProgram program;
};

// A formula that fails gives back its argument, so slot 2 turns 7 into 7, while slots 9, 25 and 0
// give 0. Slot 4 calls itself without end and yields 5 itself, not 5 plus the ones of the nested
// calls.
TEST_F(UserFunctionCalls, NeverFailAndGiveTheArgumentWhenTheFormulaDoes) {
    define(1, "x^2 + 1");
    define(2, "NoSuchRoutine(x)");
    define(3, "UDFX(1, x) * 2");
    define(4, "UDFX(4, x) + 1");
    const struct {
        const char* call;
        double expected;
    } cases[] = {
        {"UDFX(1, 3)", 10}, {"UDFX(2, 7)", 7},  {"UDFX(9, 7)", 0}, {"UDFX(25, 7)", 0},
        {"UDFX(0, 7)", 0},  {"UDFX(3, 2)", 10}, {"UDFX(4, 5)", 5}, {"UDFX(1, 2) + UDFX(4, 1)", 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(udfx(c.call), c.expected) << c.call;
    EXPECT_EQ(program.context().store[udfTable].currentNumber(), 4);
}

// Slot 5 is current after the first calls, so the script's assignments reach it. With 'x * 10' b
// is 10; '2*(x' cannot be parsed, so d is the argument 4; 'x - 1' then makes e 3.
TEST_F(UserFunctionCalls, FollowAFormulaThatIsChangedBetweenCalls) {
    define(5, "x + 1");
    EXPECT_EQ(udfx("UDFX(5, 1)"), 2);
    define(5, "x + 2");
    EXPECT_EQ(udfx("UDFX(5, 1)"), 3);

    // A script edits the slot that the last call left current, in the same run as the calls.
    program.run("a = UDFX(5, 1)\nUDF.cfndef = 'x * 10'\nb = UDFX(5, 1)\nUDF.cfndef = ''\nc = UDFX(5, 1)\n"
                "UDF.cfndef = '2*(x'\nd = UDFX(5, 4)\nUDF.cfndef = 'x - 1'\ne = UDFX(5, 4)");
    const struct {
        const char* name;
        double expected;
    } results[] = {{"a", 3}, {"b", 10}, {"c", 0}, {"d", 4}, {"e", 3}};
    for (const auto& each : results)
        EXPECT_EQ(udfx(each.name), each.expected) << each.name;
}

// The first call replaces its own formula while it is running: the inner call gives 2 * 100 and
// the routine adds 1, making 201. The second call finds the new formula and gives 200.
TEST_F(UserFunctionCalls, FollowAFormulaThatRewritesItsOwnSlotAndCallsItAgain) {
    program.run("FUNCTION Rewrite(v)\nUDF.cfndef = 'x * 100'\nRETURN UDFX(7, v) + 1\nENDFUNC");
    define(7, "Rewrite(x)");
    EXPECT_EQ(udfx("UDFX(7, 2)"), 201);
    EXPECT_EQ(udfx("UDFX(7, 2)"), 200);
}

// Slot 1 goes from 4 + 32 to 4 + 48 when Twice is replaced. A routine named Sqrt then takes the
// place of the built-in function even in formulas already used: slot 2 gives -16 + 1 and slot 1
// gives -16 + 48.
TEST_F(UserFunctionCalls, FollowTheRoutinesThatTheFormulaCalls) {
    define(1, "SQRT(x) + Twice(x)");
    program.run("FUNCTION Twice(v)\nRETURN v * 2\nENDFUNC");
    EXPECT_EQ(udfx("UDFX(1, 16)"), 36);
    program.run("FUNCTION Twice(v)\nRETURN v * 3\nENDFUNC");
    EXPECT_EQ(udfx("UDFX(1, 16)"), 52);
    define(2, "SQRT(x) + 1");
    EXPECT_EQ(udfx("UDFX(2, 16)"), 5);
    program.run("FUNCTION Sqrt(v)\nRETURN -v\nENDFUNC");
    EXPECT_EQ(udfx("UDFX(2, 16)"), -15);
    EXPECT_EQ(udfx("UDFX(1, 16)"), 32);
}

TEST_F(UserFunctionCalls, GiveWhatTheFormulaGivesOfAnyKind) {
    define(1, "IIF(x > 1, 'big', x)");
    define(2, "x + 1");
    EXPECT_EQ(program.evaluate("UDFX(1, 2)"), Value("big"));
    EXPECT_EQ(program.evaluate("UDFX(1, 0.5)"), Value(0.5));
    // Adding 1 to text fails, so the text argument comes back unchanged.
    EXPECT_EQ(program.evaluate("UDFX(2, 'a')"), Value("a"));
    define(3, "x * 1E300");
    // 1E10 * 1E300 is beyond a double; the overflow counts as a failure and gives the argument.
    EXPECT_EQ(program.evaluate("UDFX(3, 1E10)"), Value(1e10));
}

// A value at zero may also be unusable for its size: 1E9 is flagged and 1E8 is not. A syntax error
// or the unknown variable y is a problem and leaves noZero unset, while an unknown routine sets
// both flags without a problem.
TEST(UserFunctionTrial, FlagsFormulasWithoutAUsableValueAtZeroOrBelowIt) {
    test::TestProgram program;
    const struct {
        const char* formula;
        bool noZero;
        bool noNegative;
        bool problem;
    } cases[] = {
        {"x*x", false, false, false},     {"1/x", true, false, false},
        {"LOG10(x)", true, true, false},  {"SQRT(x)", false, true, false},
        {"x + 1E12", true, false, false}, {"\"text\"", false, false, false},
        {"2*(x", false, true, true},      {"Nothing(x)", true, true, false},
        {"y * x", false, true, true},     {"-x - 1E8", false, false, false},
        {"-x - 1E9", true, false, false},
    };
    for (const auto& c : cases) {
        const FormulaTrial trial = tryFormula(program.context().interpreter, c.formula);
        EXPECT_EQ(trial.noZero, c.noZero) << c.formula;
        EXPECT_EQ(trial.noNegative, c.noNegative) << c.formula;
        EXPECT_EQ(!trial.problem.isEmpty(), c.problem) << c.formula;
    }
}

// The text is trimmed, then padded on the left with half the remaining width, rounded down: "abcd"
// leaves 3, so it gets one blank. Nothing is added on the right.
TEST(UserFunctionCaption, IsCentredInSevenCharacters) {
    EXPECT_EQ(centredCaption("abc"), "  abc");
    EXPECT_EQ(centredCaption("abcd"), " abcd");
    EXPECT_EQ(centredCaption("abcdefg"), "abcdefg");
    EXPECT_EQ(centredCaption("  ab "), "  ab");
}

} // namespace
} // namespace nb::expr
