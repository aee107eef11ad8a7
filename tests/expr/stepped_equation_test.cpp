#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/nested_run.h"
#include "expr/equations/single_run.h"
#include "expr/tables/result_tables.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace nb::expr {
namespace {

constexpr int outerPasses = 3;
/// More than a block of rows, so that blocks follow on from one another and grow.
constexpr int innerPasses = 300;
constexpr double innerStep = 0.1;

/// An equation of x and y, named in that order, with its value by mathematics. `previous` is the result
/// before it, for the equations that read it; `calls` counts the evaluations, for the one whose routine
/// counts them.
struct Case {
    const char* equation;
    std::function<double(double x, double y, double previous, int calls)> expected;
};

const Case cases[] = {
    {"r = x*x - 3*y", [](double x, double y, double, int) { return x * x - 3 * y; }},
    {"r = sqrt(x + y*y) / (x + 0.5)",
     [](double x, double y, double, int) { return std::sqrt(x + y * y) / (x + 0.5); }},
    {"r = (-x + y) ^ 3 + sin(y)",
     [](double x, double y, double, int) { return std::pow(-x + y, 3) + std::sin(y); }},
    // These depend on the row before and must go row by row.
    {"r = r + x * y", [](double x, double y, double previous, int) { return previous + x * y; }},
    {"r = x + bump(y)", [](double x, double y, double, int calls) { return x + (y + calls); }},
};

class SteppedEquation : public ::testing::Test {
protected:
    SteppedEquation() {
        app_.context().interpreter.run(
            "counted = 0\n"
            "FUNCTION bump(v)\ncounted = counted + 1\nRETURN v + counted\nENDFUNC");
    }

    Store& store() { return app_.context().store; }

    void prepare(const Case& c, bool restores) {
        ASSERT_TRUE(book_.process(1, c.equation).error.isEmpty()) << c.equation;
        Table& names = store()[variableNames];
        names.at(2).set({{variableNames.tab, 1.0}, {variableNames.step, 1.0}});
        names.at(3).set(
            {{variableNames.tab, 2.0}, {variableNames.step, innerStep}, {variableNames.resets, restores}});
        book_.setSlotValue(1, 2, 1);
        book_.setSlotValue(1, 3, -2);
        book_.tab(1).set(equationList.limit, 10000.0);
        app_.context().interpreter.run("counted = 0");
    }

    test::TestProgram app_;
    EquationBook book_{app_.context().store, app_.context().interpreter};
};

TEST_F(SteppedEquation, ANestedIterationGivesEveryRowItsOwnValueToTheBit) {
    for (const Case& c : cases) {
        for (const bool restores : {true, false}) {
            prepare(c, restores);
            NestedRunRequest request{.until = {outerPasses, innerPasses}};
            ASSERT_TRUE(runNestedIteration(book_, store(), request).finished()) << c.equation;

            // The same run as the window's rules make it: an outer pass evaluates after its inner
            // loop, with y back at its start or where the inner loop left it.
            Table& rows = store()[variableTable];
            ASSERT_EQ(rows.count(), outerPasses * innerPasses) << c.equation;
            double result = 0;
            double y = -2;
            int calls = 0;
            int number = 1;
            for (double x = 1; x <= outerPasses; ++x) {
                const double start = y;
                for (int pass = 0; pass < innerPasses; ++pass, y += innerStep) {
                    result = c.expected(x, y, result, ++calls);
                    const Record row = rows.at(number++);
                    ASSERT_EQ(row[variableTable.result], result) << c.equation << " at " << x << ", " << y;
                    ASSERT_EQ(row[variableTable.second], y) << c.equation;
                }
                if (restores)
                    y = start;
                result = c.expected(x, y, result, ++calls);
            }
        }
    }
}

TEST_F(SteppedEquation, ASingleIterationGivesEveryStepItsOwnValueToTheBit) {
    for (const Case& c : cases) {
        prepare(c, true);
        const SingleRunRequest request{.slot = 3,
                                       .step = innerStep,
                                       .subject = SingleRunRequest::Subject::Variable,
                                       .comparison = "Fixed Repetitions",
                                       .until = innerPasses};
        ASSERT_TRUE(runSingleIteration(book_, store(), request));
        Table& steps = store()[equationTable];
        ASSERT_EQ(steps.count(), innerPasses);
        double result = 0;
        double y = -2;
        for (int number = 1; number <= innerPasses; ++number, y += innerStep) {
            result = c.expected(1, y, result, number);
            ASSERT_EQ(steps.at(number)[equationTable.y], result) << c.equation << " at " << y;
        }
    }
}

TEST_F(SteppedEquation, StopsAtTheRowThatFailsWithTheRowsBeforeIt) {
    // y reaches 0 at the 17th step, exactly, and 1/y fails there.
    const Case reciprocal{"r = x / y", {}};
    prepare(reciprocal, true);
    store()[variableNames].at(3).set(variableNames.step, 0.125);
    NestedRunRequest request{.until = {outerPasses, innerPasses}};
    EXPECT_EQ(runNestedIteration(book_, store(), request).end, NestedRunOutcome::End::CalculationFailed);
    Table& rows = store()[variableTable];
    ASSERT_EQ(rows.count(), 16);
    for (int number = 1; number <= 16; ++number)
        EXPECT_EQ(rows.at(number)[variableTable.result], 1 / (-2 + (number - 1) * 0.125));
}

} // namespace
} // namespace nb::expr
