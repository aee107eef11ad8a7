#include "expr/plots/function_table.h"
#include "expr/plots/plotted_functions.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

TEST(PlotSampling, RowsPastTheLastFunctionAreLeftOut) {
    test::TestProgram app;
    const auto& f = functionDefinition;
    Table& table = app.context().store[f];
    const auto ticked = [&](Record record) {
        record.set(f.checked, true);
        record.set(f.formula, "x*x");
        record.set(f.begin, 0);
        record.set(f.end, 4);
        record.set(f.step, 1);
    };
    ticked(table.at(1));
    ticked(table.append());
    QStringList told;
    const PlotSampling sampling =
        sampleTickedRows(app.context(), true, [&](const QString& text) { told += text; });
    ASSERT_EQ(sampling.functions.size(), 1U);
    EXPECT_EQ(sampling.functions[0].row, 1);
    ASSERT_EQ(sampling.functions[0].samples.size(), 5U);
    EXPECT_EQ(sampling.functions[0].samples[4], QPointF(4, 16));
    EXPECT_TRUE(told.isEmpty());
}

} // namespace
} // namespace nb::expr
