/*
 * Runs nested iterations of an equation and compares the rows they write, the values they leave in
 * the slots and the way they end. prepare processes the equation and stores the settings and start
 * value of each loop, run passes the end values through the shared request_, and rows reads the
 * written table back. A run moves the variables on, so a test that runs twice prepares again in
 * between. The rows of a new run replace those of the run before.
 */
#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/nested_run.h"
#include "expr/tables/result_tables.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

/// Positions in the condition lists: the fixed count, then ">=", ">", "<=", "<", "==", "<>".
constexpr int fixedCount = 1;
constexpr int atLeast = 2;
constexpr int below = 5;
/// In the list of a tab that tests the result, which has no fixed count.
constexpr int resultAtLeast = 1;

// Settings of one variable: its slot, the tab that carries it, and how that tab steps and ends.
// The defaults give a loop of a fixed count in steps of 1 whose variable goes back to its start
// value each time the loop around it comes round again.
struct Loop {
    int slot;
    int tab;
    double start;
    int condition = fixedCount;
    double step = 1;
    bool restores = true;
    bool testsResult = false;
};

using Row = std::vector<double>;

class NestedRun : public ::testing::Test {
protected:
    Store& store() { return app_.context().store; }

    // Stores the loops in the rows of the variable names, one row per slot. The slot values are
    // set after the equation is processed, because they belong to the variables it has just been
    // given. A tab of 0 leaves the variable on no tab.
    void prepare(const QString& equation, std::initializer_list<Loop> loops) {
        ASSERT_TRUE(book_.process(1, equation).error.isEmpty());
        Table& names = store()[variableNames];
        for (const Loop& loop : loops) {
            names.at(loop.slot).set({{variableNames.tab, double(loop.tab)},
                                     {variableNames.method, double(loop.condition)},
                                     {variableNames.step, loop.step},
                                     {variableNames.resets, loop.restores},
                                     {variableNames.variable, loop.testsResult ? 2.0 : 1.0}});
            book_.setSlotValue(1, loop.slot, loop.start);
        }
        // The iteration window marks the result's row while it is open.
        names.setMarked(1, true);
    }

    /// The rows as (result, the variables of the tabs that carry one).
    std::vector<Row> rows(int columns) {
        std::vector<Row> found;
        Table& table = store()[variableTable];
        for (const Record row : table) {
            // The step column must number the rows from 1 without a gap, so each test that reads
            // rows checks this as well.
            EXPECT_EQ(row[variableTable.step], row.number());
            Row values{row[variableTable.result], row[variableTable.first], row[variableTable.second],
                       row[variableTable.third], row[variableTable.fourth]};
            // Cuts the columns of the tabs a test does not use: with two variables the result and
            // two values remain.
            values.resize(columns + 1);
            found.push_back(values);
        }
        return found;
    }

    // The array has one end value per tab, tab 1 first; entries left out of the braces are 0. The
    // other fields of request_ keep what an earlier run in the same test was given.
    NestedRunOutcome run(std::array<double, 4> until) {
        request_.until = until;
        return runNestedIteration(book_, store(), request_);
    }

    double value(int slot) { return book_.slotValue(1, slot); }

    // Must stand before book_, which is built from its store and interpreter.
    test::TestProgram app_;
    EquationBook book_{app_.context().store, app_.context().interpreter};
    NestedRunRequest request_;
};

TEST_F(NestedRun, WritesARowForEveryPassOfTheInnermostLoop) {
    prepare("r = x + y", {{.slot = 2, .tab = 1, .start = 1}, {.slot = 3, .tab = 2, .start = 10, .step = 10}});
    ASSERT_TRUE(run({3, 2}).finished());
    EXPECT_EQ(rows(2), (std::vector<Row>{
                           {11, 1, 10}, {21, 1, 20}, {12, 2, 10}, {22, 2, 20}, {13, 3, 10}, {23, 3, 20}}));
    // The outermost variable is not set back: after passes at 1, 2 and 3 it stands one step
    // further, at 4, while y is back at 10.
    EXPECT_EQ(value(2), 4);
    EXPECT_EQ(value(3), 10);
    // The result is not the 23 of the last row but 3 + 10, the value for the last x with y set
    // back to its start.
    EXPECT_EQ(value(1), 13);
    EXPECT_EQ(book_.tab(1)[equationList.shownResult], "13.00");
}

TEST_F(NestedRun, KeepsNoRowsWithoutTheSaveBoxButStillRunsAndKeepsItsLimit) {
    prepare("r = x + y", {{.slot = 2, .tab = 1, .start = 1}, {.slot = 3, .tab = 2, .start = 10, .step = 10}});
    request_.record = false;
    ASSERT_TRUE(run({3, 2}).finished());
    EXPECT_TRUE(rows(2).empty());
    EXPECT_EQ(value(2), 4);
    EXPECT_EQ(value(1), 13);

    // The run would take 3 x 2 = 6 passes, more than the 4 allowed, so passes count toward the
    // limit even when no rows are kept. The limit also outlasts the processing of the equation in
    // prepare.
    book_.tab(1).set(equationList.limit, 4.0);
    prepare("r = x + y", {{.slot = 2, .tab = 1, .start = 1}, {.slot = 3, .tab = 2, .start = 10, .step = 10}});
    EXPECT_EQ(run({3, 2}).end, NestedRunOutcome::End::LimitExceeded);
}

TEST_F(NestedRun, MakesOneMorePassAtTheValueThatMetTheCondition) {
    // From 1 the condition x >= 5 is met at 5, and that value still gets its row before x moves on
    // to 6. A start of 7 meets it at once and gets one row.
    const struct {
        double start;
        std::vector<double> xs;
    } cases[] = {{1, {1, 2, 3, 4, 5}}, {7, {7}}};
    for (const auto& c : cases) {
        prepare("r = x", {{.slot = 2, .tab = 1, .start = c.start, .condition = atLeast}});
        ASSERT_TRUE(run({5}).finished());
        std::vector<Row> expected;
        for (double x : c.xs)
            expected.push_back({x, x});
        EXPECT_EQ(rows(1), expected);
        EXPECT_EQ(value(2), c.xs.back() + 1);
    }
}

TEST_F(NestedRun, KeepsAnUnrestoredUntilLoopAtTheValueThatMetItsCondition) {
    prepare("r = 10*x + y", {{.slot = 2, .tab = 1, .start = 1},
                             {.slot = 3, .tab = 2, .start = 1, .condition = atLeast, .restores = false}});
    ASSERT_TRUE(run({2, 3}).finished());
    // y stays at 3 instead of moving on to 4 or back to 1. When x becomes 2 the inner condition is
    // therefore already met, and the single further pass gives 10 * 2 + 3 = 23.
    EXPECT_EQ(rows(2), (std::vector<Row>{{11, 1, 1}, {12, 1, 2}, {13, 1, 3}, {23, 2, 3}}));
}

TEST_F(NestedRun, NestsTheTakingPartTabsInOrderAndRepeatsTheOthers) {
    prepare("r = x + y + z", {{.slot = 2, .tab = 1, .start = 1},
                              {.slot = 3, .tab = 2, .start = 7},
                              {.slot = 4, .tab = 3, .start = 100, .step = 100}});
    // Takes tab 2 out of the nesting, so its end value of 0 does not matter. y stays at 7 but
    // still counts in the result and fills its column, and tab 3 runs directly inside tab 1.
    store()[variableNames].at(3).set(variableNames.steps, false);
    ASSERT_TRUE(run({2, 0, 2}).finished());
    EXPECT_EQ(rows(3),
              (std::vector<Row>{{108, 1, 7, 100}, {208, 1, 7, 200}, {109, 2, 7, 100}, {209, 2, 7, 200}}));

    prepare("r = x + y + z", {{.slot = 2, .tab = 0, .start = 5},
                              {.slot = 3, .tab = 2, .start = 1},
                              {.slot = 4, .tab = 3, .start = 10, .step = 10}});
    ASSERT_TRUE(run({0, 2, 1}).finished());
    // x is on no tab, so its column shows 0, yet its value of 5 is part of the result: 5 + 1 + 10
    // = 16.
    EXPECT_EQ(rows(3), (std::vector<Row>{{16, 0, 1, 10}, {17, 0, 2, 10}}));
}

TEST_F(NestedRun, StopsWritingOnceEveryPassMeetsTheResultCondition) {
    prepare("r = 10*x + y",
            {{.slot = 2, .tab = 1, .start = 1, .condition = resultAtLeast, .testsResult = true},
             {.slot = 3, .tab = 2, .start = 1}});
    request_.checkEveryPass = true;
    ASSERT_TRUE(run({21, 2}).finished());
    // x = 2 and y = 1 give 21, which meets the condition, so no row follows for y = 2 although the
    // inner count of 2 is not used up.
    EXPECT_EQ(rows(2), (std::vector<Row>{{11, 1, 1}, {12, 1, 2}, {21, 2, 1}}));

    prepare("r = x", {{.slot = 2, .tab = 1, .start = 1, .condition = resultAtLeast, .testsResult = true}});
    request_.checkEveryPass = false;
    ASSERT_TRUE(run({0}).finished());
    EXPECT_TRUE(rows(1).empty()) << "a cleared result of 0 meets the condition before any pass";
}

TEST_F(NestedRun, AbandonsTheRunBeyondTheLimit) {
    // The pass that goes beyond the limit still writes its row, so a limit of 5 leaves 6 rows and
    // a limit of 0 leaves one. With an inner count of 0 the outer passes alone reach the limit.
    const struct {
        double limit;
        int rows;
        int innerCount;
    } cases[] = {{0, 1, 1}, {5, 6, 1}, {50, 0, 0}};
    for (const auto& c : cases) {
        // The outer condition is never met; an inner count of 0 writes no rows at all.
        prepare("r = x + y",
                {{.slot = 2, .tab = 1, .start = 1, .condition = below}, {.slot = 3, .tab = 2, .start = 1}});
        book_.tab(1).set(equationList.limit, c.limit);
        const NestedRunOutcome outcome = run({0, double(c.innerCount)});
        EXPECT_EQ(outcome.end, NestedRunOutcome::End::LimitExceeded);
        EXPECT_EQ(outcome.caption, "Total Iteration Limit Exceeded");
        EXPECT_EQ(outcome.message,
                  QString("Set Iteration Limit of %1 Exceeded. Processing Stopped!").arg(c.limit));
        EXPECT_EQ(store()[variableTable].count(), c.rows);
    }
}

TEST_F(NestedRun, AbandonsTheRunWhenTheEquationFails) {
    // The equation fails once x reaches 3, where it subtracts a number from a text. The two rows
    // before that are kept and x stays at the value that failed.
    prepare("r = iif(x < 3, x, 'text' - x)", {{.slot = 2, .tab = 1, .start = 1}});
    const NestedRunOutcome outcome = run({5});
    EXPECT_EQ(outcome.caption, "Calc Error");
    EXPECT_EQ(outcome.message, "Calculation overflow! Computation halted.");
    EXPECT_EQ(rows(1), (std::vector<Row>{{1, 1}, {2, 2}}));
    EXPECT_EQ(value(2), 3);
}

TEST_F(NestedRun, KeepsAndRestoresTheStartValues) {
    prepare("r = x + y", {{.slot = 2, .tab = 1, .start = 4}, {.slot = 3, .tab = 2, .start = 30}});
    // Makes the run begin with the start values kept by an earlier one. There is none yet, so x
    // and y begin at 0 rather than at 4 and 30.
    request_.restoreStartValues = true;
    ASSERT_TRUE(run({1, 1}).finished());
    EXPECT_EQ(rows(2), (std::vector<Row>{{0, 0, 0}})) << "the slots are empty until a run fills them";

    prepare("r = x + y",
            {{.slot = 2, .tab = 1, .start = 4}, {.slot = 3, .tab = 2, .start = 30, .restores = false}});
    request_.restoreStartValues = false;
    ASSERT_TRUE(run({2, 2}).finished());
    EXPECT_EQ(value(2), 6);
    std::vector<int> shown;
    // Calls back with the number of each tab it sets back, the inner tab first. y has restores
    // off, so the 30 checked below comes from this call and not from the loop.
    restoreStartValues(book_, store(), request_, [&](int tab) { shown.push_back(tab); });
    EXPECT_EQ(shown, (std::vector<int>{2, 1}));
    EXPECT_EQ(value(2), 4);
    EXPECT_EQ(value(3), 30);
}

TEST_F(NestedRun, StopsWhenInterrupted) {
    prepare("r = x", {{.slot = 2, .tab = 1, .start = 1}});
    int passes = 0;
    // True from the fourth call on. Three rows are written by then, so the question comes once per
    // pass, before the row.
    request_.interrupted = [&] { return ++passes > 3; };
    EXPECT_EQ(run({100}).end, NestedRunOutcome::End::Interrupted);
    EXPECT_EQ(store()[variableTable].count(), 3);
}

} // namespace
} // namespace nb::expr
