/*
 * Offers the sales tables to scripts and connects the prompts, the sales editor and the charts
 * behind those routines. Script arguments are first reduced to plain names and years; the monthly
 * sales routines then share one function that takes a record of choices and either charts the
 * table or opens it for editing. The editor is run by its module name, with arguments in the order
 * its constructor reads them. Installing declares the settings and the user tables, then registers
 * the window and the routines.
 */
#include "chartdata/sales/sales_routines.h"

#include "chartdata/sales/sales_chart.h"
#include "chartdata/sales/sales_editor.h"
#include "chartdata/sales/sales_table.h"
#include "chartdata/sales/user_tables.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

namespace nb::chartdata {
namespace {

constexpr const char* editorModule = "editsalesdata";
// Twelve months, one total and four quarters: 12 + 1 + 4.
constexpr int salesRows = 17;
constexpr int missingSeconds = 5;

// The number 2024 and the text " 2024/25" both give "2024"; other kinds of value give an empty
// text, which `yearsIn` skips.
QString yearOf(const Value& given) {
    if (given.isNumber())
        return QString::number(clampedInt(given.number()));
    return given.isText() ? yearText(given.text()) : QString();
}

QStringList yearsIn(Arguments arguments) {
    QStringList years;
    // The length is capped because `first` may not be asked for more values than there are. Blanks
    // among the first four are skipped, and a fifth value does not make up for them.
    for (const Value& given : arguments.first(std::min<std::size_t>(arguments.size(), mostYears))) {
        if (const QString year = yearOf(given); !year.isEmpty())
            years.append(year);
    }
    return years;
}

QString askTableName(Context& context) {
    return dialogs::askText(context, {.title = "Data Table Name:", .prompt = "Data Table Name:"}).trimmed();
}

// Returns false when the prompt is left blank or no such table exists, and true once the editor
// has been run, whatever was typed in it.
bool editSales(Context& context, QString name) {
    if (name.trimmed().isEmpty())
        name = askTableName(context);
    name = name.trimmed();
    if (name.isEmpty())
        return false;
    Table* table = context.store.find(name);
    if (!table) {
        dialogs::showSmallMessage(context, "Table " + lib::quoted(name) + " does not exist", missingSeconds);
        return false;
    }
    context.store.select(table);
    // The name goes first and the year columns follow: the editor reads argument 0 as the table
    // and 1 to 4 as years.
    std::vector<Value> arguments{table->name()};
    for (const int field : yearFields(*table))
        arguments.emplace_back(table->fields()[field].name);
    context.windows.run(editorModule, arguments);
    return true;
}

// The choices of one call. `years` matters only with `isNew`, and `rows` only with `charts`.
struct MonthlySales {
    QString table;
    bool isNew = false;
    SalesRows rows = {};
    bool charts = false;
    QStringList years = {};
};

void monthlySales(Context& context, const MonthlySales& sales) {
    const QString name = sales.table.trimmed();
    if (name.isEmpty())
        return;
    // With the years 2023 and 2024 the fields become "Months", "Yr_2023" and "Yr_2024"; without a
    // year `createSalesTable` throws, since a lone month field is not enough.
    if (sales.isNew) {
        QStringList fields{"Months"};
        for (const QString& year : sales.years)
            fields.append(yearColumn(year));
        createSalesTable(context.store, name, fields);
    }
    Table& table = context.store.table(name);
    context.store.select(&table);
    // Charting ends the call here, so the table gets no rows and no editor opens.
    if (sales.charts)
        return chartSales(context, table, sales.rows);
    // Opening a table that holds its rows already must not add them again.
    if (table.isEmpty())
        addEmptyRecords(table, salesRows, true, true, false);
    editSales(context, name);
}

void newSalesTableWithData(Context& context, Arguments years) {
    const QString name = askTableName(context);
    if (name.isEmpty())
        return;
    // Checked here because `createSalesTable` would replace a user's table of that name and throw
    // for one of the program's own.
    if (context.store.exists(name) || context.store.isOwn(name))
        return tellTableExists(context, name);
    monthlySales(context, {.table = name, .isNew = true, .years = yearsIn(years)});
}

void chartTable(Context& context, const QString& name, int count, Arguments rest) {
    Table& table = context.store.table(name.trimmed());
    const int fieldCount = static_cast<int>(table.fields().size());
    // The first field labels the rows, so a table of 5 fields can chart 1 to 4 of them; a count of
    // 5 is refused.
    if (count < 1 || count >= fieldCount)
        throw Error(QString("'%1' has no %2 fields to chart after its first.").arg(table.name()).arg(count));
    std::vector<charts::SeriesRequest> series;
    for (int field = 1; field <= std::min(count, charts::mostSeries); ++field) {
        const Value& legend = conversion::valueAt(rest, field - 1);
        series.push_back({table.fields()[field].name, legend.isText() ? legend.text() : QString()});
    }
    // After the four places for legends, `rest` holds the title at 4, the caption at 5 and the
    // type at 6.
    const auto text = [&rest](std::size_t index) {
        const Value& value = conversion::valueAt(rest, index);
        return value.isText() ? value.text() : QString();
    };
    const Value& type = conversion::valueAt(rest, mostYears + 2);
    chartFields(context, table, series, text(mostYears), text(mostYears + 1),
                type.isNumber() ? clampedInt(type.number()) : charts::position::bars);
}

// The routines keep a reference to the context, which therefore has to outlive them.
void addSalesRoutines(Context& context, const Routines::Category& routines) {
    routines.add(
        "CreateNewSalesTable(cTable, cField1, cField2, cField3, cField4, cField5)",
        [&context](const QString& name, Arguments fields) {
            QStringList names;
            for (const Value& field : fields)
                names.append(field.isText() ? field.text() : QString());
            context.store.select(&createSalesTable(context.store, name.trimmed(), names));
        },
        "Makes a sales table: a text field for the months, then a number field for each year.");
    routines.add(
        "CreateMonthlySalesChart(cTable, lNew, lTotal, lQuarterly, lChart, nYear1, nYear2, nYear3, nYear4)",
        [&context](const QString& name, bool isNew, bool total, bool quarters, bool charts, Arguments years) {
            monthlySales(context, {name, isNew, {total, quarters}, charts, yearsIn(years)});
        },
        "Makes a sales table for those years and opens it for editing, or charts one.");
    routines.add(
        "CreateNewSalesChartWithData(nYear1, nYear2, nYear3, nYear4)",
        [&context](Arguments years) { newSalesTableWithData(context, years); },
        "Asks for a name and makes a sales table for those years, open for editing.");
    routines.add(
        "DispSalesChart(cTable, lTotal, lQuarterly, nYear1, nYear2, nYear3, nYear4)",
        [&context](const QString& name, bool total, bool quarters, Arguments /*years*/) {
            // The year columns carry their years, which the legends take.
            monthlySales(context, {.table = name, .rows = {total, quarters}, .charts = true});
        },
        "Charts a sales table, with its total and quarters if asked.");
    routines.add(
        "EditSalesTableData(cTable)",
        [&context](std::optional<QString> name) { return editSales(context, name.value_or(QString())); },
        "Opens the sales editor on a table; false when there is none of that name.");
    routines.add(
        "ChartTable(cTable, nSeries, cLegend1, cLegend2, cLegend3, cLegend4, cTitle, cYCaption, nType)",
        [&context](const QString& name, int count, Arguments rest) {
            chartTable(context, name, count, rest);
        },
        "Charts the fields after the first of a table against the texts of its first field.");
}

} // namespace

void installSales(Context& context) {
    declareSalesEditorSettings(context.store);
    declareUserTables(context.store);
    // Registered under the same constant that `editSales` runs, so the two names cannot drift
    // apart.
    context.windows.add<SalesEditor>({editorModule, "oEditSalesData"});
    const Routines::Category routines = context.routines.category("Tables");
    addSalesRoutines(context, routines);
    addUserTableRoutines(context, routines);
}

} // namespace nb::chartdata
