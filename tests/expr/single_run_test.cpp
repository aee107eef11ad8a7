/*
 * Runs y = 2*x step by step through runSingleIteration and checks when the loop ends, how many
 * rows it records and where it leaves x. Each test sets up the shared request and then calls
 * run(), which puts x back at its start and replaces the condition but keeps the step, recording
 * and interruption settings.
 */
#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/single_run.h"
#include "expr/tables/result_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

using Subject = SingleRunRequest::Subject;

class SingleRun : public ::testing::Test {
protected:
    SingleRun() {
        book_.process(1, "y = 2*x");
        // Bounds the conditions that never come true, which would otherwise loop without end.
        book_.tab(1).set(equationList.limit, 500.0);
    }

    bool run(Subject subject, const QString& comparison, double until, double start = 1) {
        // Slot 1 holds the result y and slot 2 holds x. Without this reset a run would go on from
        // the x that the previous one left.
        book_.setSlotValue(1, 2, start);
        request_.subject = subject;
        request_.comparison = comparison;
        request_.until = until;
        return runSingleIteration(book_, store(), request_);
    }

    Store& store() { return app_.context().store; }
    int rows() { return store()[equationTable].count(); }
    double x() { return book_.slotValue(1, 2); }

    test::TestProgram app_;
    EquationBook book_{app_.context().store, app_.context().interpreter};
    SingleRunRequest request_{.step = 1, .variableName = " X ", .resultName = "Y"};
};

// A condition that is met leaves x at the last recorded value: ">=" 10 gives 10 rows and x = 10.
// At the limit x has already been stepped once more, and a test on the result gets one row further
// than a test on the variable, 501 against 500.
TEST_F(SingleRun, FollowsTheLoopRulesOfEachKindOfCondition) {
    const struct {
        Subject subject;
        const char* comparison;
        double until;
        bool ends;
        int rows;
        double lastX;
    } cases[] = {
        {Subject::Variable, "Fixed Repetitions", 5, true, 5, 5},
        {Subject::Variable, "Fixed Repetitions", 0, true, 0, 1},
        {Subject::Variable, ">=", 10, true, 10, 10},
        {Subject::Variable, "<", 0, false, 500, 501},
        {Subject::Result, "<", 0, false, 501, 502},
        {Subject::Result, ">=", 8, true, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.subject, c.comparison, c.until), c.ends) << c.comparison << " " << c.until;
        // The counts do not add up over the cases, because each recorded run starts the table
        // afresh.
        EXPECT_EQ(rows(), c.rows) << c.comparison << " " << c.until;
        EXPECT_EQ(x(), c.lastX) << c.comparison << " " << c.until;
    }
    const Record first = store()[equationTable].first();
    // The request says " X " with blanks; the table stores the name trimmed.
    EXPECT_EQ(first[equationTable.xName], "X");
    EXPECT_EQ(first[equationTable.yName], "Y");
    EXPECT_EQ(store()[equationTable].last()[equationTable.y], 8);
}

TEST_F(SingleRun, TestsTheChangeAgainstThePreviousResult) {
    book_.setSlotValue(1, 1, 30);
    // With x fixed at 1 the result repeats. A step of 1 would change y by 2 each time and never
    // get below 1.
    request_.step = 0;
    // The first result 2 differs from the 30 before the run by 28; the second does not change.
    EXPECT_TRUE(run(Subject::ChangeOfResult, "<", 1));
    EXPECT_EQ(rows(), 2);
}

TEST_F(SingleRun, LeavesTheTableAloneWhenNotRecordingAndStopsAtErrors) {
    run(Subject::Variable, "Fixed Repetitions", 3);
    request_.record = false;
    EXPECT_TRUE(run(Subject::Variable, "Fixed Repetitions", 7));
    // The three rows are those of the first run; the seven steps of the second leave them alone.
    EXPECT_EQ(rows(), 3);
    EXPECT_THROW(run(Subject::Variable, "=>", 7), Error);
}

TEST_F(SingleRun, StopsAtEscapeKeepingTheStepsSoFar) {
    int steps = 0;
    // The first four calls answer false and the fifth true, so the run stops before it records a
    // fifth row.
    request_.interrupted = [&] { return ++steps > 4; };
    EXPECT_THROW(run(Subject::Variable, "Fixed Repetitions", 100), Error);
    EXPECT_EQ(rows(), 4);
}

} // namespace
} // namespace nb::expr
