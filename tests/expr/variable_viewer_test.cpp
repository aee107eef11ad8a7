/*
 * Opens the window that shows the recorded steps of an equation and drives its grid, statistics
 * and plot through named controls and script calls. The fixture stores three variable names and
 * three steps, then opens the window on them. Some tests act like a user with enter() and click(),
 * others call the window's methods from C++ or as ocEqTable in a script, and both ways must leave
 * the controls in agreement.
 */
#include "expr/equations/equation_tables.h"
#include "expr/tables/result_tables.h"
#include "platform/core/error.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

class VariableViewer : public ::testing::Test {
protected:
    // The tables are filled before the window opens, as it takes its columns and headers from
    // them. "pay" has tab 0 and is the result; "rate" and "step" belong to the tabs that step
    // them. The rows hold pay 100, 200, 300, rate 0.5, 1, 1.5 and step 2, 4, 6.
    VariableViewer() {
        Store& store = app_.context().store;
        Table& names = store[variableNames];
        names.append({{variableNames.name, "pay"}, {variableNames.tab, 0}});
        names.append({{variableNames.name, "rate"}, {variableNames.tab, 1}});
        names.append({{variableNames.name, "step"}, {variableNames.tab, 2}});
        Table& steps = store[variableTable];
        for (int step = 1; step <= 3; ++step)
            steps.appendValues({step * 100.0, step * 0.5, step * 2.0, 0.0, 0.0, double(step)});
        window_ = app_.context().windows.open("complexeqtable3", {"pay = rate*step", 14.0, true, "loan"});
    }

    // The cast is to a reference, so a control of another type throws std::bad_cast and fails the
    // test at once.
    template <class T>
    T& control(const QString& name) {
        return dynamic_cast<T&>(*window_->findControl(name));
    }

    test::TestProgram app_;
    Window* window_ = nullptr;
};

TEST_F(VariableViewer, NamesItsColumnsAfterTheVariablesAndOpensInScientificForm) {
    auto& grid = control<TableGrid>("Grid1");
    EXPECT_EQ(grid.column(1).header, "pay");
    EXPECT_EQ(grid.column(3).header, "step");
    // The format list also takes a number of decimals, as the test of the maximum does with "2".
    EXPECT_EQ(control<DropDown>("Combo2").text(), "E");
}

TEST_F(VariableViewer, HasAColumnAndAnOptionForEachVariableAndNoTitleBar) {
    // Two tabs step a variable: the result's column and theirs.
    EXPECT_EQ(control<TableGrid>("Grid1").columnCount(), 3);
    EXPECT_EQ(control<OptionGroup>("Optiongroup2").count(), 3);
    // A fourth tick box exists in the window but has no column here, so it stays hidden.
    EXPECT_FALSE(control<CheckBox>("LP4").isVisible());
    const QWidget& frame = *window_->widget();
    EXPECT_TRUE(frame.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(frame.maximumWidth(), 1200);
    EXPECT_GE(frame.minimumWidth(), 400);
}

// Plot is disabled until a box is ticked. The step column is third in the grid but second among
// the ticked ones, and its field is step_2.
TEST_F(VariableViewer, PlotsTheTickedColumnsUnderNamesThatAreFields) {
    EXPECT_FALSE(control<Key>("Plot").isEnabled());
    control<CheckBox>("lP1").enter("1");
    control<CheckBox>("LP3").enter("1");
    ASSERT_TRUE(control<Key>("Plot").isEnabled());
    control<Key>("Plot").click();
    Table& plot = app_.context().store.table("VPlotTable");
    ASSERT_EQ(plot.fields().size(), 3U);
    EXPECT_EQ(plot.fields()[2].name, "step_2");
    EXPECT_EQ(plot.count(), 3);
    // The result of the third step, 3 * 100, shows that the rows are copied in order.
    EXPECT_EQ(plot.value(3, 1).number(), 300);
}

// The largest rate, 1.5, lies in the third step, so Text2 shows that row's pay, 300. The format
// and column are chosen first, because choosing the statistic then fills the boxes.
TEST_F(VariableViewer, AnExtremeShowsTheResultInItsRowUntilTheNextStatistic) {
    control<DropDown>("Combo2").enter("2");
    control<OptionGroup>("Optiongroup2").enter("rate");
    control<OptionGroup>("Optiongroup1").enter("Maximum");
    EXPECT_EQ(control<TextBox>("Text1").text(), "1.50");
    EXPECT_EQ(control<TextBox>("Text2").text(), "300.00");
    EXPECT_EQ(control<Label>("Label2").caption(), "pay");
    for (const char* name : {"Text2", "Label2", "Line4"})
        EXPECT_TRUE(window_->findControl(name)->isVisible()) << name;

    // The method switches the extra value, its label and its line together, and showing them again
    // needs no new calculation.
    callMethod(*window_, "ShowxValue", {false});
    EXPECT_FALSE(window_->findControl("Line4")->isVisible());
    EXPECT_FALSE(window_->findControl("Text2")->isVisible());
    callMethod(*window_, "ShowxValue", {true});
    EXPECT_TRUE(window_->findControl("Label2")->isVisible());

    // A sum belongs to no single row, so the value shown beside the maximum disappears.
    control<OptionGroup>("Optiongroup1").enter("Sum");
    EXPECT_FALSE(window_->findControl("Line4")->isVisible());
}

TEST_F(VariableViewer, CountsItsColumnsAndSetsOneUpAgainByItsVariable) {
    EXPECT_EQ(app_.evaluate("ocEqTable.nActiveColumns").number(), 3);
    Table& names = app_.context().store.table("VnameList");
    // Changes the stored name behind the open window. SetColumnx(3) then carries it to the header
    // and to the option, which is why "steps" can be chosen below.
    names.setValue(3, names.fieldIndex("cvx"), QString("steps"));
    app_.run("ocEqTable.SetColumnx(3)");
    EXPECT_EQ(control<TableGrid>("Grid1").column(3).header, "steps");
    EXPECT_TRUE(control<CheckBox>("LP3").isVisible());
    control<OptionGroup>("Optiongroup2").enter("steps");
    EXPECT_EQ(app_.evaluate("ocEqTable.nSelectedColumn").number(), 3);
    // Three variables make three columns, so there is no fourth to set up.
    EXPECT_THROW(app_.run("ocEqTable.SetColumnx(4)"), Error);
}

TEST_F(VariableViewer, CheckPlotEnableFollowsTheBoxes) {
    // Places the tick directly and then calls the method with the box number as text and its new
    // state. That enables Plot and turns the header of column 2 green.
    control<CheckBox>("LP2").setValue(true);
    app_.run("ocEqTable.CheckPlotEnable(\"2\", .T.)");
    EXPECT_TRUE(control<Key>("Plot").isEnabled());
    EXPECT_EQ(control<TableGrid>("Grid1").column(2).headerColor, QColor(0, 160, 0));
}

// Hiding column 2 must take its box with it once the positions are worked out again, while the box
// over column 3 stays.
TEST_F(VariableViewer, PlacesATickBoxOverEachShownColumnOnly) {
    auto& grid = control<TableGrid>("Grid1");
    grid.changeColumn(2, [](GridColumn& each) { each.visible = false; });
    callMethod(*window_, "SetCheckPositions", {});
    EXPECT_FALSE(control<CheckBox>("LP2").isVisible());
    EXPECT_TRUE(control<CheckBox>("LP3").isVisible());
    EXPECT_FALSE(control<CheckBox>("LP4").isVisible());
}

} // namespace
} // namespace nb::expr
