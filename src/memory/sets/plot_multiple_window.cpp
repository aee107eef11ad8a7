/*
 * Lists the stored memory sets in a grid, lets the user mark some of them, and charts the marked
 * ones side by side. The marks live in the set catalogue's own table, so the grid, the count and
 * the chart all work from the same field. Charting empties and refills a separate table with one
 * row for each memory location and one column for each set, then hands it to the chart.
 */
#include "memory/sets/plot_multiple_window.h"

#include "charts/chart_request.h"
#include "dialogs/dialogs.h"
#include "memory/sets/set_tables.h"
#include "memory/sets/stored_sets.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/layouts.h"

#include <QWidget>

namespace nb::memory {

namespace {

constexpr int windowWidth = 431;
constexpr int narrowColumn = 64;
constexpr int refusalSeconds = 5;

// The schema, the filling of the table and the chart's series all take their column names from
// here, so they cannot drift apart.
QString seriesField(int k) {
    return QString("yaxis%1").arg(k);
}

} // namespace

MultipleSetsSchema::MultipleSetsSchema(const QString& name) : Schema(name) {
    // Creates as many columns as sets can be charted; chart() keeps to the same limit and so never
    // needs a column that is missing.
    for (int k = 1; k <= PlotMultipleWindow::mostSets; ++k)
        addField({seriesField(k), FieldKind::Number});
}

const MultipleSetsSchema multipleSetsTable{"plotmultimem"};

PlotMultipleWindow::PlotMultipleWindow(Context& context) : Window(context, "PLOTMULTIPLE") {
    setCaption("Plot Multiple Memory Sets");
    setFrame(Frame::CloseOnly);
    grid_.setColumns(
        {{.header = "Mem Set", .field = setCatalogue.number.name(), .width = narrowColumn},
         {.header = "Mem Set Name", .field = setCatalogue.name.name()},
         {.header = "Plot", .field = setCatalogue.charted.name(), .width = narrowColumn, .editable = true}});
    grid_.show(context.store[setCatalogue]);
    grid_.onChange([this] { followMark(); });
    chart_.onClick([this] { chart(); });
    Column{heading_, Grow{grid_, 1}, Row{Stretch{}, chart_}}.attachTo(*this);
    setStatedWidth(windowWidth);
    // The catalogue may already hold marks when the window is built, so the button cannot simply
    // start disabled.
    chart_.setEnabled(markedCount() > 0);
    onOpen([this] {
        center();
        grid_.activateCell(1);
    });
}

int PlotMultipleWindow::markedCount() const {
    int marked = 0;
    for (Record set : context().store[setCatalogue])
        marked += set[setCatalogue.charted] ? 1 : 0;
    return marked;
}

/// An eleventh mark is taken back at once.
void PlotMultipleWindow::followMark() {
    if (markedCount() > mostSets) {
        // The grid's current row is taken to be the one just marked.
        if (const std::optional<Record> set = grid_.current())
            set->set(setCatalogue.charted, false);
        dialogs::showBrief(context(), "More than ten entries checked, this entry will be unchecked", {},
                           refusalSeconds);
    }
    chart_.setEnabled(markedCount() > 0);
}

void PlotMultipleWindow::chart() {
    Store& store = context().store;
    std::vector<std::pair<QString, Table*>> marked;
    for (Record set : store[setCatalogue]) {
        // The limit is applied again here because the catalogue is read directly; marks beyond it
        // are passed over.
        if (set[setCatalogue.charted] && static_cast<int>(marked.size()) < mostSets) {
            const QString name = QString(set[setCatalogue.tableName]).trimmed();
            // Only a name that passes the check is looked up in the store. Otherwise the set keeps
            // its place and caption in the chart, but has no values.
            marked.emplace_back(set[setCatalogue.name], isSetTableName(name) ? store.find(name) : nullptr);
        }
    }
    int rows = 0;
    // The longest set decides the height: sets of 8 and 20 cells give 20 rows.
    for (const auto& [name, table] : marked)
        rows = std::max(rows, table ? table->count() : 0);

    Table& plot = store[multipleSetsTable];
    plot.clear();
    // All rows have to exist before the columns are filled, since the loop below addresses them by
    // cell number.
    for (int row = 1; row <= rows; ++row)
        plot.append({{multipleSetsTable.row, QString::number(row)}});
    charts::ChartRequest request{
        .typePosition = marked.size() > 1 ? charts::position::groupedBars : charts::position::bars,
        .title = "Multiple Memory Sets",
        .labelField = multipleSetsTable.row.name(),
        .xCaption = "Memory Location",
        .yCaption = "Mem Value",
        .shapeLabels = {.expression = "Memory Set"},
    };
    // Series count from 1 and the vector from 0, so yaxis1 belongs to marked[0]. Cell 5 of a set
    // goes into row 5, and a shorter set leaves the later rows of its column unwritten.
    for (int k = 1; k <= static_cast<int>(marked.size()); ++k) {
        if (Table* table = marked[k - 1].second)
            for (Record cell : *table)
                plot[cell.number()].set(NumberField(seriesField(k)), cell[cellTable.value]);
        request.series.push_back({seriesField(k), marked[k - 1].first});
    }
    charts::showChart(context(), plot, request);
}

} // namespace nb::memory
