/*
 * Evaluates script functions line by line against one program and compares each value, covering
 * text variables kept per tab, general text variables kept by number or name, and equation pages
 * read or recalculated from a script. Lines within a test build on each other, since they share
 * the stored variables and the current tab, so their order matters.
 */
#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

/// Each case is a line of script and what it gives, run in order on one program.
struct Step {
    const char* expression;
    Value expected;
};

class StringVariables : public ::testing::Test {
protected:
    void runAll(std::initializer_list<Step> steps) {
        for (const Step& step : steps)
            EXPECT_EQ(program_.evaluate(step.expression), step.expected) << step.expression;
    }
    Table& tabs() { return program_.context().store[equationList]; }

    test::TestProgram program_;
};

TEST_F(StringVariables, TabVariablesAreStoredAndReadOnlyForVariablesOneToFive) {
    // Calls that name no tab work on the current one, here 4. GetStrfromVar also falls back to it
    // for tab 11, and to variable 1 for variable 9, where SV gives nothing.
    tabs().goTo(4);
    runAll({
        {"SaveSV('  rate  ', 2)", 1.0},
        {"SV(2)", "  rate  "},
        {"SV(2, 4)", "  rate  "},
        {"SV(2, 11)", ""},
        {"GetStrfromVar(2, 11)", "  rate  "},
        {"SaveSV('kept', 1, 7)", 1.0},
        {"GetStrfromVar(9, 7)", "kept"},
        // A variable outside 1 to 5 would reach another field: nothing is stored or read.
        {"SaveSV('lost', 6)", 0.0},
        {"SaveSV('lost', 0, 7)", 0.0},
        {"SV(6, 7)", ""},
        {"SV(-4, 7)", ""},
        {"SaveSV(5, 3)", 0.0},
        {"FindSV('rate')", 2.04},
        {"FindSV('Rate')", 0.0},
        {"SwapSV(2, 4, 1, 7)", 1.0},
        {"SV(2, 4) + '|' + SV(1, 7)", "kept|  rate  "},
    });
    // Variables 0 and 6 were refused above, so the neighbouring description field is untouched.
    EXPECT_EQ(tabs().at(7)[equationList.description], "");
    // The calls that name tab 7 make it current, so the table no longer stands on 4.
    EXPECT_EQ(tabs().currentNumber(), 7);
}

// The result is the variable plus the tab in hundredths: variable 3 on tab 10 gives 3.10, which
// stays distinct from 3.01 for tab 1.
TEST_F(StringVariables, FindsTheLastTabAsAHundredth) {
    runAll({{"SaveSV('z', 3, 10)", 1.0}, {"FindSV('z')", 3.1}, {"FindSV('')", 1.01}});
}

// Numbers run up to 1000. SVX ignores case and takes 5 for 'rate', although 1000 is named "Rate".
// SNX searches the contents, so 'abc' is found inside "Prime ABC"; its flag chooses between number
// and name. A swap needs two numbers or two names, and a mixture gives false.
TEST_F(StringVariables, GeneralVariablesGoByNumberOrName) {
    runAll({
        {"SaveSVX('RATE', 'Prime ABC  ', 5)", 1.0},
        {"SaveSVX('Rate', 'other', 1000)", 1.0},
        {"SaveSVX('x', 'y', 1001)", 0.0},
        {"SaveSVX('x', 2, 3)", 0.0},
        {"SVX('rate')", "Prime ABC"},
        {"SVX(1000)", "other"},
        {"SVX(1001)", ""},
        {"SNX('abc', .T.)", 5.0},
        {"SNX('abc', .F.)", "RATE"},
        {"SNX(5, .T.)", "RATE"},
        {"SNX('none', .T.)", 0.0},
        // By name the comparison is exact: "Rate" is variable 1000 only.
        {"SwapSVX('Rate', 'RATE')", 1.0},
        {"SVX(5)", "other"},
        {"SwapSVX(999, 1000)", 1.0},
        {"SVX(999)", "Prime ABC"},
        {"SwapSVX(1, 1001)", 0.0},
        {"SwapSVX(1, 'Rate')", false},
    });
}

// The arguments after the page are pairs of variable and value, counted from the first variable
// right of the equals sign. Thus 1, 2 sets a to 2 and 2, 3 sets b to 3, giving 6; the pairs for 0
// and 3 change nothing.
TEST_F(StringVariables, PagesAreReadAndCalculatedAfresh) {
    Context& context = program_.context();
    EquationBook book(context.store, context.interpreter);
    ASSERT_TRUE(book.process(3, "y = a * b").error.isEmpty());
    book.setSlotValue(3, 2, 4);
    book.setSlotValue(3, 3, 2.5);
    tabs().goTo(5);
    runAll({
        {"ReComputePage(3)", 10.0},
        {"Eq(3, 1)", 10.0},
        {"Eq(3, 11)", 0.0},
        {"Eq(0, 1)", 0.0},
        {"ReCalcPagex(3, 1, 2, 0, 100, 3, 100, 2, 3)", 6.0},
        {"Eq(3, 2) + Eq(3, 3)", 5.0},
    });
    EXPECT_EQ(tabs().at(3)[equationList.shownResult], "6.00");
    // Working on page 3 does not move the current tab.
    EXPECT_EQ(tabs().currentNumber(), 5);
    EXPECT_THROW(program_.evaluate("ReComputePage(11)"), Error);
    ASSERT_TRUE(book.process(4, "y = 1 > 0").error.isEmpty());
    EXPECT_EQ(program_.evaluate("ReCalcPagex(4)"), Value(true));
    EXPECT_EQ(tabs().at(4)[equationList.shownResult], "True");
    // A comparison gives a logical result, and its type is stored beside the shown text.
    EXPECT_EQ(tabs().at(4)[equationList.resultType], "L");
}

} // namespace
} // namespace nb::expr
