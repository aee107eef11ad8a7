/*
 * Checks that chart looks survive being stored and recalled after a restart, and that the label
 * limit and the colour swatches behave. The tests walk the column descriptions: changedValue()
 * derives a value from a column and its index, so the same call yields the expected value again
 * later with nothing remembered in between. openChart() charts the chart types table by script,
 * and inTitlesDialog() runs work inside the modal dialog. Windows do not outlive a restart here;
 * the tests open a new chart after it and go on with that.
 */
#include "charts/look/look_columns.h"
#include "charts/look/look_settings.h"
#include "charts/look_dialogs/look_tables.h"
#include "charts/names.h"
#include "charts/window/chart_window.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace nb::charts {
namespace {

/// A value for every stored field that differs from what a new chart has, and from the others.
Value changedValue(const LookColumn& column, int index) {
    switch (column.kind) {
    // The quote and the percent sign must come through storage unchanged; index 7 gives a'b 100%
    // 7.
    case ColumnKind::Text: return QString("a'b 100% %1").arg(index);
    case ColumnKind::FontName: return QFontDatabase::families().constLast();
    case ColumnKind::Color: return 0x102030 + index;
    // A flag with a setting becomes the opposite of its default; one without a setting is expected
    // to be true.
    case ColumnKind::Flag: return column.setting.isEmpty() || !column.fromLook({}).flag();
    case ColumnKind::Choice:
    case ColumnKind::Options:
        return column.choices.isEmpty() ? 3 : static_cast<double>(column.choices.size());
    case ColumnKind::Number: {
        // With a lowest value of 0, index 5 gives 0 + 1 + 2 = 3, or 4 where 3 is already the
        // default.
        const double value = column.lowest + 1 + index % 3;
        return column.setting.isEmpty() || column.fromLook({}) != Value(value) ? value : value + 1;
    }
    }
    return {};
}

class LookDialogsTest : public testing::Test {
protected:
    ChartWindow& openChart(int seriesCount) {
        // The script array gets its entry for each series before PlotTableVar3 is called with that
        // count.
        app_.run(QString("FOR i = 1 TO %1\n  cplotvar(i, 1) = \"nchart\"\nENDFOR").arg(seriesCount));
        app_.run(QString("PlotTableVar3(\"ChartTypes\", %1, 6, \"Types\", \"ccharttype\", \"A\", \"B\")")
                     .arg(seriesCount));
        return *windows().find<ChartWindow>(names::chartWindow);
    }

    /// Runs `work` inside the modal titles dialog of a chart.
    void inTitlesDialog(ChartWindow& chart, const std::function<void(Window&)>& work) {
        // The callback has to be in place before open() runs the modal dialog. It holds `work` by
        // reference, which is valid during this call.
        app_.insideModalWindow = [&] { work(*windows().find(names::titlesDialog)); };
        windows().open(names::titlesDialog, {ObjectRef(chart), 0, 0});
    }

    WindowRegistry& windows() { return app_.context().windows; }
    Store& store() { return app_.context().store; }

    test::TestProgram app_;
};

TEST_F(LookDialogsTest, AParameterSetKeepsAllSixtyFieldsThroughARestart) {
    const std::vector<LookColumn>& columns = parameterSetColumns();
    ASSERT_EQ(columns.size(), 60u);
    ChartWindow& chart = openChart(1);
    for (int index = 0; index < std::ssize(columns); ++index) {
        // Columns with an empty setting are not written to the look, though their stored values
        // are still compared below.
        if (!columns[index].setting.isEmpty())
            columns[index].toLook(chart.look(), changedValue(columns[index], index));
    }
    // The label limit, the last column, is kept in the program's settings and not in the look, so
    // it is set and recalled apart from the other columns.
    const int limitIndex = std::ssize(columns) - 1;
    ASSERT_EQ(columns[limitIndex].column, "xValLimit");
    store().set(settings::labelLimit, changedValue(columns[limitIndex], limitIndex).number());
    inTitlesDialog(chart, [](Window& dialog) {
        dialog.control<Input>("GraphParametersName").enter("a'b");
        dialog.control("Command5").click();
    });
    app_.restart();

    for (const LookTableSchema* table : {&chartParameters, &chartParamsBackup}) {
        const Record stored = store()[*table].first();
        for (int index = 0; index < std::ssize(columns); ++index) {
            EXPECT_TRUE(stored.value(columns[index].column) == changedValue(columns[index], index))
                << qPrintable(columns[index].column);
        }
    }
    EXPECT_EQ(store()[chartParameters].first()[chartParameters.name], "a'b");
    EXPECT_EQ(store()[chartParamsBackup].first()[chartParamsBackup.name], "Default");

    // Clearing the limit ensures that the value found at the end came from recalling the parameter
    // set.
    store().set(settings::labelLimit, 0);
    ChartWindow& fresh = openChart(1);
    inTitlesDialog(fresh, [](Window& dialog) {
        dialog.control("RecallChartParams").click();
        dialog.control("Command1").click();
    });
    for (int index = 0; index < limitIndex; ++index)
        EXPECT_TRUE(columns[index].fromLook(fresh.look()) == changedValue(columns[index], index))
            << qPrintable(columns[index].column);
    EXPECT_EQ(store().get(settings::labelLimit), changedValue(columns[limitIndex], limitIndex).number());
}

TEST_F(LookDialogsTest, AProfileKeepsAllThirtyFourFieldsThroughARestart) {
    const std::vector<LookColumn>& columns = profileColumns();
    // The profile's name is the 34th field; it is not among the columns.
    ASSERT_EQ(columns.size() + 1, 34u);
    openChart(4);
    Window* dialog = windows().open(names::colorsDialog, {ObjectRef(*windows().find(names::chartWindow))});
    for (int index = 0; index < std::ssize(columns); ++index)
        dialog->control<Input>(columns[index].control).setValue(changedValue(columns[index], index));
    dialog->control<CheckBox>("NewProfile").setChecked(true);
    // The answer is queued for the name that Command3 asks for, and it must be stored without its
    // outer spaces.
    app_.answers << " a'b 100% ";
    dialog->control("Command3").click();
    app_.restart();

    const Record stored = store()[chartProfiles].first();
    EXPECT_EQ(stored[chartProfiles.name], "a'b 100%");
    for (int index = 0; index < std::ssize(columns); ++index)
        EXPECT_TRUE(stored.value(columns[index].column) == changedValue(columns[index], index))
            << qPrintable(columns[index].column);

    ChartWindow& fresh = openChart(4);
    dialog = windows().open(names::colorsDialog, {ObjectRef(fresh)});
    dialog->control("Command4").click();
    for (int index = 0; index < std::ssize(columns); ++index) {
        const LookColumn& column = columns[index];
        // For a font name the control's own value is not held to the stored one.
        EXPECT_TRUE(dialog->control<Input>(column.control).value() == changedValue(column, index) ||
                    column.kind == ColumnKind::FontName)
            << qPrintable(column.column);
        // The first series takes the colour of its own swatch over the gradient's.
        if (!column.setting.isEmpty() && column.column != "PrimGrdCol") {
            EXPECT_TRUE(column.fromLook(fresh.look()) == changedValue(column, index))
                << qPrintable(column.column);
        }
    }
}

TEST_F(LookDialogsTest, TheLimitDecidesAtTheRedrawWhetherTheRowsAreNamed) {
    ChartWindow& chart = openChart(1);
    const auto namedRows = [&chart] { return chart.view().data().axisLabels.size(); };
    ASSERT_EQ(chart.request().labelField, "ccharttype");
    // The table has 17 rows: a limit of 17 names them, 16 and 0 name none. Ending with 200 leaves
    // the rows named for the check that follows.
    for (const auto& [limit, named] : {std::pair{17, 17u}, {16, 0u}, {0, 0u}, {200, 17u}}) {
        inTitlesDialog(chart, [limit](Window& dialog) {
            dialog.control<Input>("XAxisValuesDisplayLimit").enter(QString::number(limit));
            dialog.control("Command1").click();
        });
        EXPECT_EQ(namedRows(), named) << limit;
        EXPECT_EQ(store().get(settings::labelLimit), limit);
    }
    // Closed without a redraw, the chart stays as it was; the next chart starts with the limit.
    inTitlesDialog(chart,
                   [](Window& dialog) { dialog.control<Input>("XAxisValuesDisplayLimit").enter("3"); });
    // This redraw still goes by the 200 applied last, since 3 was entered without pressing
    // Command1.
    chart.redraw();
    EXPECT_EQ(namedRows(), 17u);
    EXPECT_EQ(openChart(1).labels().limit, 3);
}

TEST_F(LookDialogsTest, AColourSwatchShowsItsBorderOnEverySideWhateverItsColour) {
    openChart(1);
    Window& dialog = *windows().open(names::colorsDialogBySlot, {1});
    auto& swatch = dialog.control<Input>("Shape1");
    for (const double colour : {0xFFFFFF, 0x000000, 0x80C0FF}) {
        swatch.setValue(colour);
        const QImage picture = swatch.widget()->grab().toImage();
        // The centre pixel gives the fill, and the middle of each side must differ from it. With
        // white and black both tried, a border of either colour would fail once.
        const QColor fill = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        const int right = picture.width() - 1, bottom = picture.height() - 1;
        for (const QPoint edge : {QPoint(0, bottom / 2), QPoint(right, bottom / 2), QPoint(right / 2, 0),
                                  QPoint(right / 2, bottom)})
            EXPECT_NE(picture.pixelColor(edge), fill) << colour << " at " << edge.x() << "," << edge.y();
    }
}

} // namespace
} // namespace nb::charts
