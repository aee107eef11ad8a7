/*
 * Drives a chart window over small generated tables and checks its data, type list, labels, mouse
 * handling and saved picture. The fixture owns the test program; tableOf() fills a table in its
 * store, and open() charts it and finds the window in the registry. The program's hooks stand in
 * for the user: a callback acts inside a modal dialog and a queued answer supplies a file name, so
 * both are set before the action that needs them.
 */
#include "charts/window/chart_window.h"

#include "charts/look/look_settings.h"
#include "charts/names.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QImage>
#include <QScreen>
#include <QTest>
#include <gmock/gmock.h>

namespace nb::charts {
namespace {

class ChartWindowTest : public testing::Test {
protected:
    /// Record n has the value n and the text "n+1".
    Table& tableOf(int count) {
        Table& table = store().create("Sales", {{"amount", FieldKind::Number}, {"note", FieldKind::Text}});
        for (int number = 1; number <= count; ++number)
            table.appendValues({number, QString("%1+1").arg(number)});
        return table;
    }

    // The series and label field in `request` are overwritten, so a test can vary just the
    // remaining fields.
    ChartWindow& open(Table& table, ChartRequest request) {
        request.series = {{"amount"}};
        request.labelField = "note";
        showChart(app_.context(), table, request);
        return *app_.context().windows.find<ChartWindow>(names::chartWindow);
    }

    void answerOverflowWith(int option) {
        // `option` is captured by value because the callback runs after this function has
        // returned.
        app_.insideModalWindow = [this, option] {
            Window& dialog = *app_.context().windows.find(names::overflowDialog);
            dialog.control<OptionGroup>("Optiongroup1").setChosen(option);
            dialog.control("Command1").click();
        };
    }

    static std::vector<double> valuesOf(const ChartWindow& window) {
        return window.view().data().series.at(0).values;
    }
    Store& store() { return app_.context().store; }

    test::TestProgram app_;
};

TEST_F(ChartWindowTest, ALongTableIsCutAndThenSampledByChoice) {
    ChartWindow& window = open(tableOf(1500), {});
    // With the source table gone, later redraws have to work from the window's own copy.
    store().drop("Sales");
    EXPECT_EQ(valuesOf(window).size(), 1000u);

    answerOverflowWith(4);
    window.control<DropDown>("Combo1").pick(position::bars);
    EXPECT_EQ(valuesOf(window).size(), 200u);
    // Keeping 200 of 1000 records means a stride of 5: 1, 6, 11 and so on up to 996.
    EXPECT_EQ(valuesOf(window).back(), 996);

    answerOverflowWith(5);
    window.control<DropDown>("Combo1").pick(position::pie);
    EXPECT_EQ(valuesOf(window).size(), 200u);
    window.control("Command8").click();
    EXPECT_EQ(valuesOf(window).size(), 1000u);
}

TEST_F(ChartWindowTest, ANegativeValueAnywhereShortensTheList) {
    Table& table = tableOf(1001);
    // Record 1001 lies beyond the 1000 that are charted, yet its negative value still shortens the
    // type list and turns a requested pie into a line chart.
    table.setValue(1001, 0, -1);
    const DropDown& types = open(table, {.typePosition = position::points}).control<DropDown>("Combo1");
    EXPECT_EQ(types.count(), 14);
    EXPECT_EQ(types.text(), "Points");
    EXPECT_EQ(open(table, {.typePosition = position::pie}).control<DropDown>("Combo1").text(), "Line");
}

TEST_F(ChartWindowTest, RowsAreLabelledUpToTheLimit) {
    EXPECT_EQ(open(tableOf(30), {}).view().data().axisLabels.size(), 30);
    EXPECT_EQ(open(tableOf(31), {}).view().data().axisLabels.size(), 0);
}

TEST_F(ChartWindowTest, OnlyTheLabelExpressionIsEvaluated) {
    const auto labels = [&](const ShapeLabelRequest& request, bool ofMemory = false) {
        return open(tableOf(2), {.discrete = true, .shapeLabels = request, .ofMemory = ofMemory})
            .view()
            .data()
            .shapeLabels;
    };
    // The products 10.3 and 20.6 are written as 10 and 21, and the second text is appended as it
    // stands instead of being added.
    EXPECT_EQ(labels({"amount * 10.3", "+1"}), QStringList({"10+1", "21+1"}));
    EXPECT_EQ(labels({"amount", " a ", true}, true), QStringList({"Mem a: 1", "Mem a: 2"}));
    EXPECT_EQ(labels({"note", " kg"}), QStringList({"1+1 kg", "2+1 kg"}));
    EXPECT_EQ(labels({"Data"}), QStringList());
}

TEST_F(ChartWindowTest, AClosedCopyIsReportedAndClosingDeletesIt) {
    ChartWindow& window = open(tableOf(3), {});
    const QString copy = window.member("ctablex").text();
    store().table(copy).close();
    window.redraw();
    EXPECT_THAT(app_.dialogs.join("").toStdString(), testing::HasSubstr("has been closed so cannot draw"));
    window.close();
    EXPECT_FALSE(store().exists(copy));
}

TEST_F(ChartWindowTest, AClickDetachesASliceAndAnotherPutsItBack) {
    ChartWindow& window = open(tableOf(3), {.typePosition = position::pie});
    QWidget* view = window.view().widget();
    // The values 1, 2 and 3 give the last row 3/6 of the pie, and this point lies within that
    // half. Detached rows count from 0, so the click yields row 2.
    const QPoint onLargestSlice = view->rect().center() - QPoint(100, 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, onLargestSlice);
    EXPECT_EQ(window.look().detachedRows, std::set{2});
    QTest::mouseClick(view, Qt::LeftButton, {}, onLargestSlice);
    EXPECT_TRUE(window.look().detachedRows.empty());
}

TEST_F(ChartWindowTest, OpensNoLargerThanItsLimitAndSavesWhatItShows) {
    store().set(settings::height, 900);
    ChartWindow& window = open(tableOf(3), {});
    // The limit holds where the screen has room for it and the window's frame.
    const QWidget& frame = *window.widget();
    // Frame size less window size is what the title bar and borders take, so `room` is the tallest
    // content that fits the screen.
    const int room =
        frame.screen()->availableGeometry().height() - (frame.frameSize() - frame.size()).height();
    EXPECT_EQ(window.height(), std::min(800, room));

    app_.answers = {app_.folder() + "/chart.png"};
    window.control("Command1").click();
    EXPECT_EQ(QImage(app_.folder() + "/chart.png").size(), window.view().bounds().size());
}

} // namespace
} // namespace nb::charts
