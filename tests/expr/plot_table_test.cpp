/*
 * Checks how result columns are copied to a table for plotting: the chosen names are first turned
 * into valid, distinct field names, then the step and the chosen columns are copied row by row.
 */
#include "expr/tables/plot_table.h"
#include "expr/tables/result_tables.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

TEST(PlotTable, NamesThatCannotBeFieldsAreMapped) {
    EXPECT_EQ(plotColumnNames({"Rate", "Years"}), (QStringList{"Rate", "Years"}));
    // "Step" is already the name of the table's first column and case makes no difference, so both
    // others get a number.
    EXPECT_EQ(plotColumnNames({"order", "step", "Step"}), (QStringList{"order", "step_2", "Step_3"}));
    EXPECT_EQ(plotColumnNames({"a b", "x\"; DROP TABLE Calc; --", "2x", "a_b"}),
              (QStringList{"a_b", "x___DROP_TABLE_Calc____", "v_2x", "a_b_2"}));
}

TEST(PlotTable, CopiesTheStepAndTheChosenColumns) {
    test::TestProgram app;
    Store& store = app.context().store;
    Table& source = store[variableTable];
    for (int step = 1; step <= 3; ++step)
        source.appendValues({step * 10.0, step * 20.0, step * 30.0, step * 40.0, 0.0, double(step)});
    Table& plot = buildPlotTable(store, source, {"nva", "nvc"}, {"order", "Step"}, "VPlotTable");
    ASSERT_EQ(plot.fields().size(), 3U);
    EXPECT_EQ(plot.fields()[0].name, "Step");
    EXPECT_EQ(plot.fields()[2].name, "Step_2");
    ASSERT_EQ(plot.count(), 3);
    EXPECT_EQ(plot.value(3, 0).number(), 3);
    EXPECT_EQ(plot.value(2, 1).number(), 20);
    // Rows count from 1 and fields from 0: row 2 holds 2 * 30 from nvc.
    EXPECT_EQ(plot.value(2, 2).number(), 60);
}

} // namespace
} // namespace nb::expr
