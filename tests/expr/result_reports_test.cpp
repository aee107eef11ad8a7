/*
 * Checks that the printed reports show the rounded copies of the results and not the raw values.
 * For each family of layouts, one row of thirds is written and rounded, composed with each layout
 * and turned into plain text to search.
 */
#include "dialogs/tables/table_helpers.h"
#include "expr/tables/result_tables.h"
#include "platform/output/reports/content.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

/// One row of a third in every column, with its copies rounded to one decimal as a viewer rounds them.
Table& tableOfThirds(Store& store, const QString& name, const QStringList& letters) {
    Table& table = store.table(name);
    Record row = table.append();
    std::vector<dialogs::RoundedCopy> copies;
    for (const QString& letter : letters) {
        // Builds the field names from the letter: "VA" has its value in nva and its rounded copy
        // in nvaa, "X" in nx and nxx.
        const QString raw = 'n' + letter.toLower();
        row.setValue(table.fieldIndex(raw), 1.0 / 3);
        copies.push_back({raw, raw + letter.right(1).toLower()});
    }
    dialogs::roundInto(table, 1, copies);
    return table;
}

TEST(ResultReports, PrintTheValuesAsTheViewerShowsThem) {
    test::TestProgram app;
    Context& context = app.context();
    Store& store = context.store;
    // The returned tables are not used here; tableOfThirds later asks the store for them by name.
    store[mathTable];
    store[xyzTable];
    store[equationTable];
    store[variableTable];
    const struct {
        QStringList layouts;
        const char* table;
        QStringList letters;
    } families[] = {
        {{"xytablerep2", "xytablerep3"}, "MathTable", {"X", "Y"}},
        {{"xyztablerep", "xyztablerep2"}, "XYZ", {"X", "Y", "Z"}},
        {{"eqtablerep", "eqtablerep2"}, "EqTable", {"X", "Y"}},
        {{"complexeqtablerep", "complexeqtablerep2"}, "VTable", {"VA", "VB", "VC", "VD", "VE"}},
    };
    for (const auto& family : families) {
        Table& table = tableOfThirds(store, family.table, family.letters);
        const std::vector<Record> rows{table[1]};
        // The plain text puts " | " between columns, so two letters give "0.3 | 0.3". Searching
        // for the joined text also proves that the columns stand side by side.
        const QString printed = QStringList(family.letters.size(), "0.3").join(" | ");
        for (const QString& name : family.layouts) {
            const QString text =
                output::toPlainText(output::compose(output::findLayout(context, name), rows, {}));
            EXPECT_TRUE(text.contains(printed)) << name.toStdString() << ": " << text.toStdString();
            // A raw third would print with more decimals, so "0.33" would reveal a column bound to
            // the unrounded field.
            EXPECT_FALSE(text.contains("0.33")) << name.toStdString();
        }
    }
}

} // namespace
} // namespace nb::expr
