/*
 * Turns small data sets into plot rows and compares them as short texts. dataSet() fills the slots
 * of a set from 0 in the order of its pairs, plotRows() drops and combines them as the request
 * asks, and shown() flattens the result so that a failure prints readably.
 */
#include "chartdata/entry/data_sets.h"

#include <gtest/gtest.h>

namespace nb::chartdata {
namespace {

DataSet dataSet(std::initializer_list<std::pair<QString, double>> pairs) {
    DataSet set;
    int slot = 0;
    for (const auto& [x, y] : pairs) {
        set.x[slot] = x;
        set.y[slot++] = y;
    }
    return set;
}

/// Each row as "x:value,value".
QStringList shown(const std::vector<PlotRow>& rows) {
    QStringList texts;
    for (const PlotRow& row : rows) {
        QStringList values;
        for (const double value : row.values)
            values.append(QString::number(value));
        texts.append((row.x.isText() ? row.x.text() : QString::number(row.x.number())) + ":" +
                     values.join(','));
    }
    return texts;
}

// A y of 0 marks an empty slot, so c and d vanish from the first set. As series, sets are joined
// by slot and not by x: e and t both sit in slot 4 and give e:5,50. The 0 in a:1,0 shows that an
// empty slot of the second set still gets a value where the first has a row.
TEST(PlotRows, LeaveOutEmptySlotsAndCombineAsAsked) {
    const DataSet first = dataSet({{"a", 1}, {"b", 2}, {"c", 0}, {"d", 0}, {"e", 5}});
    const DataSet second = dataSet({{"p", 0}, {"q", 20}, {"r", 30}, {"s", 0}, {"t", 50}});
    const DataSet signs = dataSet({{"x", 5}, {"y", -2}, {"z", 7}});
    struct Case {
        PlotRequest request;
        QStringList rows;
    } cases[]{
        {{.sets = {first}}, {"a:1", "b:2", "e:5"}},
        {{.sets = {signs}}, {"x:5", "y:-2", "z:7"}},
        {{.sets = {signs}, .positiveOnly = true}, {"x:5", "z:7"}},
        // Slot 3 of the second set has no row of the first to join.
        {{.sets = {first, second}, .combining = Combining::AsSeries}, {"a:1,0", "b:2,20", "e:5,50"}},
        // Further points keep their own x values.
        {{.sets = {first, second}, .combining = Combining::AsPoints},
         {"a:1", "b:2", "e:5", "q:20", "r:30", "t:50"}},
        {{.sets = {dataSet({{"2.5", 4}, {"", 6}})}, .numericX = true}, {"2.5:4", "0:6"}},
        {{.sets = {signs, signs}, .combining = Combining::AsSeries, .positiveOnly = true},
         {"x:5,5", "z:7,7"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(shown(plotRows(each.request)), each.rows) << qPrintable(each.rows.join(' '));
}

} // namespace
} // namespace nb::chartdata
