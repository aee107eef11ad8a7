#include "expr/equations/equation_tables.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

// The fixed count is the first row of the conditions; it is kept from the other subjects by its
// delete mark, and the program-wide hiding of marked records stays on from then on.
TEST(IterationPanel, WithholdsTheFixedCountByItsMarkAndLeavesTheHidingOn) {
    test::TestProgram app;
    Store& store = app.context().store;
    Table& conditions = store[conditionLists[0]];
    app.run("DOFORM('functionproc7')");
    app.run("oEqProc.opagex.Equation.Value = 'y = 2 * x'");
    app.run("oEqProc.CreateVariableList()");
    app.run("oEqProc.opagex.Check2.Value = .T.");
    app.run("oEqProc.ShowAutomationOptions(.T.)");
    EXPECT_TRUE(store.hidesMarked());
    EXPECT_TRUE(conditions.isMarked(1));
    EXPECT_EQ(app.evaluate("oEqProc.opagex.Combo4.Value"), Value(">="));

    const struct {
        int subject;
        bool fixedMarked;
        const char* firstOffered;
    } cases[] = {{3, false, "Fixed Repetitions"}, {2, true, ">="}, {3, false, "Fixed Repetitions"}};
    for (const auto& each : cases) {
        app.run(QString("oEqProc.opagex.Combo5.ListIndex = %1").arg(each.subject));
        app.run("oEqProc.opagex.Combo5.InteractiveChange()");
        EXPECT_EQ(conditions.isMarked(1), each.fixedMarked) << each.subject;
        EXPECT_TRUE(store.hidesMarked()) << each.subject;
        EXPECT_EQ(app.evaluate("oEqProc.opagex.Combo4.Value"), Value(each.firstOffered)) << each.subject;
    }
}

} // namespace
} // namespace nb::expr
