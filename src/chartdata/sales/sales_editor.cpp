/*
 * Shows a sales table in a modal grid with editable year columns, and offers its totals and its
 * chart. The constructor takes the table from the first argument and the year columns from those
 * after it, restores two check boxes from settings, builds the grid and the layout, and last
 * attaches the handlers. The shared sales table code writes the sums straight into the table, so
 * the grid is refreshed after each update. Closing can update the totals once more and saves the
 * settings.
 */
#include "chartdata/sales/sales_editor.h"

#include "chartdata/sales/sales_chart.h"
#include "chartdata/sales/sales_table.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/tables/record.h"
#include "platform/tables/setting.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

#include <QHeaderView>
#include <QTableView>

namespace nb::chartdata {
namespace {

const Setting<bool> closeOnCreateSetting{"lescocr", true};
const Setting<bool> quarterlySetting{"lesqtrly", true};

constexpr int noDataSeconds = 7;
constexpr int rowPixels = 18;
constexpr int monthPixels = 90;
/// How the year columns show and take their amounts.
constexpr const char* salesPicture = "999,999,999.99";

// Runs while the table reference is being initialised, so a missing, non-text or blank name throws
// before the constructor's body starts.
Table& tableIn(Context& context, const Arguments& arguments) {
    const Value& name = conversion::valueAt(arguments, 0);
    if (!name.isText() || name.text().trimmed().isEmpty())
        throw Error("The sales editor is opened with the name of a sales table.");
    return context.store.table(name.text().trimmed());
}

// Starts at 1 because argument 0 is the table's name, and stops at the first blank, so a name
// after a gap is not taken.
QStringList yearNames(const Arguments& arguments) {
    QStringList names;
    for (std::size_t index = 1; index <= mostYears; ++index) {
        const Value& name = conversion::valueAt(arguments, index);
        if (!name.isText() || name.text().trimmed().isEmpty())
            break;
        names.append(name.text().trimmed());
    }
    return names;
}

bool endsInQuarters(Table& table) {
    return table.count() > 0 && table.value(table.count(), 0).isText() &&
           table.value(table.count(), 0).text().contains("Qtr");
}

} // namespace

void declareSalesEditorSettings(Store& store) {
    store.declare(closeOnCreateSetting, quarterlySetting);
}

SalesEditor::SalesEditor(Context& context, const Arguments& arguments)
    : Window(context, {}), table_(tableIn(context, arguments)) {
    setName("EDITSALESDATA");
    setCaption("Update Sales Data for " + lib::quoted(table_.name()));
    setModal();
    setFrame(Frame::CloseOnly);
    setResult(true);
    context.store.select(&table_);

    const bool quarters = endsInQuarters(table_);
    quarterly_.setEnabled(quarters);
    quarterly_.setChecked(quarters && context.store.get(quarterlySetting));
    closeOnCreate_.setChecked(context.store.get(closeOnCreateSetting));
    updateOnClose_.setToolTip("If Checked, Totals will be updated automatically when window closes");
    closeOnCreate_.setToolTip("If Checked, this window will close automatically when chart is generated");
    const QStringList years = yearNames(arguments);
    // Years without a column give an empty text and so 0: with the one column "Yr_2024", `nyr1` is
    // 2024 and `nyr2` to `nyr4` are 0.
    for (int year = 1; year <= mostYears; ++year) {
        // The years of the columns, as the column names end in them.
        const double number = years.value(year - 1).right(4).toDouble();
        addProperty(QString("nyr%1").arg(year), [number] { return number; });
    }
    setUpGrid(years);
    layOut();

    update_.onClick([this] { updateTotals(); });
    create_.onClick([this] { createChart(); });
    onClose([this, &store = context.store] {
        // The table may be gone by the time the window closes, so totals are written only while it
        // exists.
        if (updateOnClose_.isChecked() && table_.exists())
            updateTotals();
        store.set(closeOnCreateSetting, closeOnCreate_.isChecked());
        store.set(quarterlySetting, quarterly_.isChecked());
    });
    onShown([this] {
        const int january = rowNamed(table_, "January");
        // Falls back to record 1 when no row is named "January", as `rowNamed` gives 0 then.
        grid_.activateCell(january > 0 ? january : 1, 2);
    });
}

void SalesEditor::setUpGrid(const QStringList& years) {
    std::vector<GridColumn> columns{
        {.header = "Month", .field = table_.fields().front().name, .width = monthPixels}};
    for (const QString& year : years)
        columns.push_back({.header = year, .field = year, .picture = salesPicture, .editable = true});
    grid_.setColumns(columns);
    grid_.show(table_);
    // Every row shows without scrolling, and every column its widest number.
    const auto* view = grid_.widget()->findChild<QTableView*>();
    // Without a view the constants stand in: 17 records then need 17 * 18 + 18 + 9 = 333 pixels of
    // height.
    const int rowHeight = view ? view->verticalHeader()->defaultSectionSize() : rowPixels;
    const int headerHeight = view ? view->horizontalHeader()->sizeHint().height() : rowPixels;
    const int width = view ? view->sizeHint().width() : monthPixels;
    grid_.setMinimumSize(width + rowPixels, table_.count() * rowHeight + headerHeight + rowPixels / 2);
}

void SalesEditor::layOut() {
    Column{
        Row{Stretch{}, grid_, Stretch{}},
        Row{quarterly_, updateOnClose_, closeOnCreate_},
        Row{Stretch{}, update_, create_},
    }
        .attachTo(*this);
}

void SalesEditor::updateTotals() {
    // Qualified, because the member of the same name hides the free function that does the sums.
    chartdata::updateTotals(table_);
    grid_.refresh();
}

void SalesEditor::createChart() {
    // Sums first, so that the check below reads a total that matches the amounts in the table.
    updateTotals();
    const std::vector<int> years = yearFields(table_);
    const int totalRow = rowNamed(table_, "Total");
    // A table without year columns or without a "Total" row counts as 0 here and ends in the
    // message.
    const Value total = years.empty() || totalRow == 0 ? Value(0) : table_.value(totalRow, years.front());
    if (!total.isNumber() || total.number() == 0) {
        const QString first = years.empty() ? QString() : table_.fields()[years.front()].name;
        dialogs::showSmallMessage(
            context(), "No data entered for " + lib::quoted(first + ".") + "  Cannot create chart!",
            noDataSeconds);
        return;
    }
    // The "Total" row is always left out here, so the bars show the months and, if ticked, the
    // quarters.
    chartSales(context(), table_, {.total = false, .quarters = quarterly_.isChecked()});
    if (closeOnCreate_.isChecked())
        close();
}

} // namespace nb::chartdata
