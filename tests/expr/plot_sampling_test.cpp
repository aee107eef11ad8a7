/*
 * Follows ticked functions from their table rows to sampled points, and from there to the pixels
 * stored for the drawn plot. The first test calls the sampling directly; the second drives the
 * program through its own commands and reads the pixel fields of the sample table.
 */
#include "expr/plots/function_table.h"
#include "expr/plots/plotted_functions.h"
#include "platform/tables/store.h"
#include "platform/ui/control.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QCoreApplication>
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
    // This row comes after the last function the table has room for. It is filled just like row 1
    // but is left out without a message.
    ticked(table.append());
    QStringList told;
    const PlotSampling sampling =
        sampleTickedRows(app.context(), true, [&](const QString& text) { told += text; });
    ASSERT_EQ(sampling.functions.size(), 1U);
    EXPECT_EQ(sampling.functions[0].row, 1);
    // Both ends are sampled, so 0 to 4 in steps of 1 gives five points.
    ASSERT_EQ(sampling.functions[0].samples.size(), 5U);
    EXPECT_EQ(sampling.functions[0].samples[4], QPointF(4, 16));
    EXPECT_TRUE(told.isEmpty());
}

TEST(PlotWindow, StoresThePixelsOfTheCanvasAsDrawnAgainAfterAResize) {
    // y = x over -5 to 5 with the x axis at half the height: the room is that half less 2 pixels,
    // so (5, 5) lands on row 2 and (-5, -5) as far below the axis as (5, 5) is above it.
    test::TestProgram app;
    app.run("OpenPlotFunctions()\nSetFDAxis(50, 30, 0, 1)\nEnterFunction(5, 'x', -5, 5, 1, 255, 1)\n"
            "DoPlotFunctions(5)");
    Window* plot = app.context().windows.find("oPlotFrmx");
    ASSERT_NE(plot, nullptr);
    Table& samples = app.context().store.table("xydata5");
    ASSERT_EQ(samples.count(), 11);
    // The empty size stands for the window as it first opened, since it skips the resize.
    for (const QSize size : {QSize(0, 0), QSize(700, 500), QSize(520, 330)}) {
        if (!size.isEmpty())
            plot->resize(size.width(), size.height());
        // Lets the waiting resize and paint events run, because the pixels are stored anew when
        // the canvas is drawn.
        QCoreApplication::processEvents();
        const QRect canvas = plot->findControl("Canvas")->bounds();
        const int axisRow = canvas.height() / 2;
        const int axisColumn = canvas.width() * 30 / 100;
        SCOPED_TRACE(testing::Message() << canvas.width() << " x " << canvas.height());
        const auto pixel = [&](int sample, const char* field) {
            return samples.value(sample, samples.fieldIndex(field)).number();
        };
        EXPECT_EQ(pixel(11, "nyyy"), 2);
        // With a canvas 300 high the axis is on row 150 and the room is 148, so y = -5 lands on
        // row 150 + 148 = 298.
        EXPECT_EQ(pixel(1, "nyyy"), 2 * axisRow - 2);
        // Sample 6 of the 11 is x = 0, the point where the axes cross.
        EXPECT_EQ(pixel(6, "nyyy"), axisRow);
        EXPECT_EQ(pixel(6, "nxxx"), axisColumn);
    }
}

} // namespace
} // namespace nb::expr
