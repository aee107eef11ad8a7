/*
 * Gives a chart type a very long name, opens the data window through its script command and checks
 * that the window still fits the screen while its button keeps the full caption.
 */
#include "chartdata/entry/data_sets.h"
#include "platform/tables/store.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace nb::chartdata {
namespace {

TEST(DataWindow, ALongChartTypeNameLeavesTheWindowOnTheScreen) {
    test::TestProgram app;
    // Twelve copies of 41 characters, less the last space, make a name of 491.
    const QString name = QString("Quarterly sales of every northern region ").repeated(12).trimmed();
    app.context().store[chartOptions].setValue(
        1, app.context().store[chartOptions].fieldIndex(chartOptions.name), name);
    app.run("DOFORM(\"getpiechartdata\")");
    Window& window = *app.context().windows.find("getpiechartdata");
    window.control("Command1").click(); // a new data set, which takes a chart type
    window.control<DropDown>("Combo1").pick(1);
    // Pending layout and resize events are handled first, so that the width measured is the
    // settled one.
    QCoreApplication::processEvents();

    const QWidget& frame = *window.widget();
    EXPECT_LE(frame.frameGeometry().width(), frame.screen()->availableGeometry().width());
    EXPECT_EQ(window.control("Generate").caption().toStdString(),
              ("Create " + name + " Chart").toStdString());
}

} // namespace
} // namespace nb::chartdata
