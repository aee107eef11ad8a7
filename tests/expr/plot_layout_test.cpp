/*
 * Checks the arithmetic that places a plot on its canvas: scale factors, the position of the axes,
 * tints, the split of a formula from its set-up, and the x values to sample. These are plain
 * functions tested with literal numbers; only the last test starts a program, to read the function
 * table it begins with.
 */
#include "expr/plots/function_table.h"
#include "expr/plots/plot_layout.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

Extremes extremesOf(double xFrom, double xTo, double yFrom, double yTo) {
    Extremes extremes;
    for (double x : {xFrom, xTo})
        extremes.addX(x);
    for (double y : {yFrom, yTo})
        extremes.addY(y);
    return extremes;
}

TEST(PlotLayout, EachFunctionFillsTheRoomBesideTheAxesWithoutLeavingTheCanvas) {
    const QSize canvas(600, 400);
    const struct {
        Extremes extremes;
        QPoint axes;
        double xScale;
        double yScale;
    } cases[] = {
        // Equal sides: 2 pixels short of the nearer edge.
        {extremesOf(-5, 5, -5, 5), {300, 200}, 298.0 / 5, 198.0 / 5},
        // One side only: the whole room up to the edge.
        {extremesOf(0, 1000, 0, 1000), {300, 200}, 298.0 / 1000, 0.2},
        // The smaller side is preferred, but the taller one must stay inside.
        {extremesOf(0, 10, -1, 100), {0, 360}, 598.0 / 10, 3.6},
        {extremesOf(-10, 1, 0, 1), {30, 200}, 3, 200},
        // Nothing to scale: 0 stays on the axis. So do values too small for any finite scale.
        {extremesOf(0, 0, 0, 0), {300, 200}, 1, 1},
        {extremesOf(0, 1, 0, 1e-310), {300, 200}, 298, 1},
    };
    // In the third case the side below the axis alone would allow a scale near 40, which would
    // push y = 100 off the top, so 360 / 100 = 3.6 applies. In the last one 200 / 1e-310 is too
    // large for a double, and the scale falls back to 1.
    for (const auto& c : cases) {
        const ScaleFactors scale = fitToCanvas(c.extremes, c.axes, canvas);
        EXPECT_DOUBLE_EQ(scale.x, c.xScale);
        EXPECT_DOUBLE_EQ(scale.y, c.yScale);
    }
}

TEST(PlotLayout, AxesStandAtPercentsOrInTheMiddleAndNearTheLeft) {
    // The first percent sets the height of the x axis, the second the column of the y axis;
    // fractions are dropped, so 30 percent of 401 is 120.
    EXPECT_EQ(axesAt(50, 30, {401, 301}), QPoint(120, 150));
    // Percents of 0 do not mean the edge: the x axis goes to the middle and the y axis 10 pixels
    // from the left.
    EXPECT_EQ(axesAt(0, 0, {400, 301}), QPoint(10, 150));
}

TEST(PlotLayout, TintsTowardWhiteOrBlack) {
    const QColor color(100, 50, 200);
    EXPECT_EQ(tinted(color, 0), color);
    EXPECT_EQ(tinted(color, 100), QColor(Qt::white));
    EXPECT_EQ(tinted(color, -100), QColor(Qt::black));
    // Each channel goes half of its way to 255 and is rounded: 100 + 77.5 becomes 178.
    EXPECT_EQ(tinted(color, 50), QColor(178, 153, 228));
    EXPECT_EQ(tinted(color, -50), QColor(50, 25, 100));
    EXPECT_EQ(tinted(color, 300), QColor(Qt::white));
}

TEST(PlotLayout, SplitsASetUpFromTheWholeFormula) {
    const QString longFormula = "x + " + QString("1 + ").repeated(40) + "1";
    // Only the first "::" separates; a later one stays in the formula, whose length is not cut.
    const PlotFormula split = splitPlotFormula(" DoBezier(0,0,1,1,2,0,3,1) :: " + longFormula + " :: 2");
    EXPECT_EQ(split.setUp, "DoBezier(0,0,1,1,2,0,3,1)");
    EXPECT_EQ(split.formula, longFormula + " :: 2");
    EXPECT_EQ(splitPlotFormula(" SIN(x) ").setUp, "");
    EXPECT_EQ(splitPlotFormula(" SIN(x) ").formula, "SIN(x)");
}

TEST(PlotLayout, TurnsTheStepTowardTheEnd) {
    // The braces hold begin, step and end. The sign of the step is replaced by the direction from
    // begin to end.
    EXPECT_EQ(stepTowardEnd({0, -0.5, 10}), 0.5);
    EXPECT_EQ(stepTowardEnd({10, 2, -10}), -2);
    EXPECT_EQ(stepTowardEnd({-10, 2, 0}), 2);
    EXPECT_EQ(sampleXs({0, 0.5, 10}, plotSampleLimit).size(), 21u);
    // Steps of 0.01 up to 100 would give 10,001 values; the limit ends them at 1501.
    EXPECT_EQ(sampleXs({0, 0.01, 100}, plotSampleLimit).size(), 1501u);
}

TEST(FunctionTable, ShipsTwoHundredRowsAndTheLookOfThePlot) {
    test::TestProgram app;
    Table& table = app.context().store[functionDefinition];
    ASSERT_EQ(table.count(), functionCount);
    const Record first = table.at(1);
    EXPECT_EQ(first[functionDefinition.xAxisPercent], 50);
    EXPECT_EQ(first[functionDefinition.yAxisPercent], 30);
    EXPECT_EQ(first[functionDefinition.axisWidth], 1);
    // A curve in the colour of the canvas could not be seen.
    EXPECT_NE(first[functionDefinition.canvasColor], first[functionDefinition.color]);
    EXPECT_NE(first[functionDefinition.canvasColor], table.at(200)[functionDefinition.color]);
    EXPECT_EQ(table.at(200)[functionDefinition.number], 200);
}

} // namespace
} // namespace nb::expr
