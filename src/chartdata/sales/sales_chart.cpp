/*
 * Turns a sales table into a bar chart. Year columns with sales become series and get their totals
 * written, unwanted rows are left out by charting a filtered copy, and the result goes to the
 * chart window through the function that also serves plain tables. The store's selected table is
 * shared state: charting selects the table charted, so the sales path selects the caller's table
 * again at the end.
 */
#include "chartdata/sales/sales_chart.h"

#include "chartdata/sales/sales_table.h"
#include "charts/window/shared_names.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/tables/record.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

namespace nb::chartdata {
namespace {

constexpr int monthCount = 12;
constexpr const char* chartCopy = "Temptable";

QString withCapital(const QString& name) {
    return name.isEmpty() ? name : name.front().toUpper() + name.mid(1);
}

// Drops the three characters of the prefix, whatever its case, so "Yr_2024" and "yr_2024" both
// give "2024"; a column without it is used whole.
QString yearOf(const QString& column) {
    return column.startsWith("Yr_", Qt::CaseInsensitive) ? column.mid(3) : column;
}

/// The year columns that hold sales, with their totals written.
std::vector<charts::SeriesRequest> yearsWithSales(Table& table) {
    std::vector<charts::SeriesRequest> series;
    const int totalRow = rowNamed(table, "Total");
    for (const int field : yearFields(table)) {
        const FieldInfo& info = table.fields()[field];
        if (info.kind != FieldKind::Number)
            continue;
        // Sums records 1 to 12 only, so that the total and quarter rows below them are not counted
        // a second time.
        const double sum = sumOver(table, field, 1, monthCount);
        if (sum <= 0)
            continue;
        if (totalRow > 0)
            table.setValue(totalRow, field, sum);
        series.push_back({info.name, "Sales " + yearOf(info.name)});
    }
    return series;
}

// With both flags false, "Total" and "Qtr_1" go while "January" stays; a first field that is no
// text reads as empty and its row is kept.
bool isLeftOut(const Value& name, SalesRows rows) {
    const QString text = name.isText() ? name.text().trimmed() : QString();
    return (!rows.total && text == "Total") || (!rows.quarters && text.contains("Qtr_"));
}

Table& copyWithout(Store& store, Table& table, SalesRows rows) {
    Table& copy = store.create(chartCopy, table.fields());
    for (int number = 1; number <= table.count(); ++number) {
        if (!isLeftOut(table.value(number, 0), rows))
            copy.appendCopy(table.at(number));
    }
    return copy;
}

} // namespace

void chartSales(Context& context, Table& table, SalesRows rows) {
    Store& store = context.store;
    const std::vector<charts::SeriesRequest> series = yearsWithSales(table);
    if (series.empty())
        throw Error(QString("The sales table '%1' holds no sales to chart.").arg(table.name()));
    const bool copies = !rows.total || !rows.quarters;
    Table& charted = copies ? copyWithout(store, table, rows) : table;
    // Asked before charting, because the new chart may itself take the last free slot and a later
    // answer would then look like a refusal.
    const bool refused = charts::firstFreeSlot(context) == 0;
    chartFields(context, charted, series, "Annual Sales Report for " + lib::quoted(withCapital(table.name())),
                "Monthly Sales $", charts::position::bars);
    if (copies && refused)
        store.drop(chartCopy);
    store.select(&table);
}

void chartFields(Context& context, Table& table, const std::vector<charts::SeriesRequest>& series,
                 const QString& title, const QString& yCaption, int typePosition) {
    charts::shareSeries(context, series);
    context.store.select(&table);
    charts::showChart(context, table,
                      {.series = series,
                       .typePosition = typePosition,
                       .title = title,
                       .labelField = table.fields().front().name,
                       .xCaption = "Month",
                       .yCaption = yCaption,
                       .discrete = true});
}

} // namespace nb::chartdata
