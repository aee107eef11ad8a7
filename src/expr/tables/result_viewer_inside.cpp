/*
 * Computes a statistic inside the result window itself, and runs the variant whose columns are
 * variables chosen by tick boxes. Column names come from the table's first row or from the store's
 * name table, and pass into the grid headers, the variable options and the chart captions. A tick
 * counts only while its box is visible, and box visibility follows the grid columns. The ticked
 * columns are copied into one plot table, built anew before each chart or export of them, after
 * which the window's own table is selected again.
 */
#include "expr/tables/result_viewer.h"

#include "charts/chart_request.h"
#include "dialogs/dialogs.h"
#include "expr/tables/column_statistics.h"
#include "expr/tables/plot_table.h"
#include "lib/display_format.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"

namespace {

// Building, charting and exporting all find the table by this one name, so each works on the table
// built just before it.
constexpr auto plotTableName = "VPlotTable";

} // namespace

// What the viewers that compute a statistic in themselves do beyond the others.
namespace nb::expr {

void ResultViewer::nameColumns() {
    if (!inside_)
        return;
    if (kind_.variableColumns)
        return nameVariableColumns();
    Table& table = ownTable();
    const QStringList fields{"cvarx", "cvary"};
    for (int column = 1; column <= 2; ++column) {
        // The variable names are stored in the rows themselves, so the first row is enough. An
        // empty table has none, and the header falls back to N and the lower-case letter, so a
        // letter X gives "Nx".
        const QString name = table.isEmpty()
                                 ? QString("N") + kind_.letters[column - 1].toLower()
                                 : table.first().value(table.fieldIndex(fields[column - 1])).text().trimmed();
        grid_.changeColumn(column, [&name](GridColumn& each) { each.header = name; });
        variable_.option(column).setCaption(name);
    }
}

void ResultViewer::followRow() {
    showRecord();
    // Only the selected-value statistic depends on the current row, so a move to another row
    // leaves the other results standing.
    if (inside_ && inside_->statistic.chosen() == static_cast<int>(InsideStatistic::Selected))
        calculateInside();
}

// Needs inside_ to be set. It reads the chosen field from the shown rows, so a search filter
// narrows the statistic too.
void ResultViewer::calculateInside() {
    if (inside_->statistic.chosen() < 1)
        inside_->statistic.setChosen(1);
    const auto statistic = static_cast<InsideStatistic>(inside_->statistic.chosen());
    // The companion is hidden first, so it stays hidden when the statistic has no row of its own
    // or the calculation fails.
    showCompanion(false);
    inside_->companionLabel.setCaption(grid_.column(1).header);
    Table& table = shownTable();
    const QString field = variableField();
    const std::vector<double> values = columnNumbers(table, field);
    // The selected value is the row's display copy, as the grid shows it.
    const std::optional<Record> current = grid_.current();
    // The display copy's field name repeats the last letter of the raw one: "ny" becomes "nyy".
    // Without a current row the selected value is 0.
    const double selected =
        current ? NumberField::fromValue(current->value(current->table().fieldIndex(field + field.right(1))))
                : 0;
    try {
        const InsideResult result = insideStatistic(statistic, values, selected);
        inside_->result.setText(decimals_.text(result.value));
        if (result.row) {
            grid_.activateCell(*result.row, 1);
            grid_.setFocus();
            // The result variable's value in that row: its own column here, the x beside y there.
            if (kind_.variableColumns || variable_.chosen() == 2) {
                const QString companion = kind_.variableColumns ? "nva" : "nxx";
                inside_->companion.setText(decimals_.text(
                    NumberField::fromValue(table.value(*result.row, table.fieldIndex(companion)))));
                showCompanion(true);
            }
            // The active row has moved to the one found, so the record display is brought up to
            // date.
            showRecord();
        }
    } catch (const Error& error) {
        // The old result is cleared, so that it can't be taken for the answer to the calculation
        // that failed.
        inside_->result.setText({});
        dialogs::showBrief(context(), error.message(), {}, 2);
    }
}

void ResultViewer::showCompanion(bool show) {
    inside_->companionLabel.setVisible(show);
    inside_->companion.setVisible(show);
    if (companionLine_)
        companionLine_->setVisible(show);
}

void ResultViewer::placeTicks() {
    // The grid may have fewer columns than there are boxes. The count is tested first, so a
    // missing column is never asked for its visibility, and its box is hidden.
    for (int column = 1; column <= static_cast<int>(plotTicks_.size()); ++column)
        plotTicks_[column - 1].setVisible(column <= grid_.columnCount() && grid_.column(column).visible);
}

void ResultViewer::nameVariableColumns() {
    for (int column = 1; column <= grid_.columnCount(); ++column)
        setColumn(column);
    plot_.setCaption("Plot Selected Variables");
    // Both buttons work on ticked columns here, so they stay off until tickColumn finds a visible
    // box with a tick.
    plot_.setEnabled(false);
    export_.setEnabled(false);
}

std::optional<QString> ResultViewer::variableName(Store& store, int column) {
    Table* names = store.find("VnameList");
    const int nameField = names ? names->findField("cvx") : -1;
    const int pageField = names ? names->findField("npage") : -1;
    // A missing name table leaves nameField at -1, so this test returns before names is used.
    if (nameField < 0 || names->isEmpty())
        return std::nullopt;
    if (column == 1)
        return names->value(1, nameField).text().trimmed();
    for (int record = 1; pageField >= 0 && record <= names->count(); ++record) {
        // Marked records are passed over, and the first match wins. Column 3 takes the record
        // whose npage is 2. Without an npage field the loop doesn't run and the column has no
        // name.
        if (!names->isMarked(record) && NumberField::fromValue(names->value(record, pageField)) == column - 1)
            return names->value(record, nameField).text().trimmed();
    }
    return std::nullopt;
}

QStringList ResultViewer::shownLetters(const ViewerKind& kind, Store& store) {
    if (!kind.variableColumns)
        return kind.letters;
    // The tabs take their variables in order, so the columns that have one come first.
    int shown = 1;
    // Column 1 counts even without a name, and the search stops at the first gap: with names for
    // columns 2 and 3 but none for 4, the first three letters are returned.
    while (shown < kind.letters.size() && variableName(store, shown + 1))
        ++shown;
    return kind.letters.first(shown);
}

void ResultViewer::setColumn(int column) {
    if (column < 1 || column > grid_.columnCount())
        throw Error(QString("A column is 1 to %1.").arg(grid_.columnCount()));
    const std::optional<QString> name = variableName(store(), column);
    const bool shown = column == 1 || name.has_value();
    grid_.changeColumn(column, [&](GridColumn& each) {
        // A column without a name gets a letter by its position, so column 3 becomes "Nvc". Column
        // 1 stays visible even then.
        each.header = name.value_or("Nv" + QString(QChar('a' + column - 1)));
        each.visible = shown;
    });
    variable_.option(column).setCaption(name.value_or(variable_.option(column).caption()));
    variable_.option(column).setVisible(shown);
    // Tick boxes copy the visibility of the grid columns, so this has to come after the column has
    // changed.
    placeTicks();
}

int ResultViewer::tickedColumns() const {
    // The smaller of the two counts keeps an index valid for both the boxes and the grid.
    return std::min(static_cast<int>(plotTicks_.size()), grid_.columnCount());
}

int ResultViewer::activeColumns() const {
    int shown = 0;
    for (int column = 1; column <= grid_.columnCount(); ++column)
        shown += grid_.column(column).visible ? 1 : 0;
    return shown;
}

void ResultViewer::tickColumn(int column, bool ticked) {
    if (column >= 1 && column <= tickedColumns())
        grid_.changeColumn(
            column, [ticked](GridColumn& each) { each.headerColor = ticked ? QColor(0, 160, 0) : QColor(); });
    bool any = false;
    for (int each = 1; each <= tickedColumns(); ++each) {
        const CheckBox& box = plotTicks_[each - 1];
        // For the column being changed the passed state counts, not what its box reports. A ticked
        // box that is hidden doesn't enable the buttons.
        any = any || (box.isVisible() && (each == column ? ticked : box.isChecked()));
    }
    plot_.setEnabled(any);
    export_.setEnabled(any);
}

QStringList ResultViewer::tickedNames() const {
    QStringList names;
    for (int column = 1; column <= tickedColumns(); ++column) {
        if (plotTicks_[column - 1].isChecked() && plotTicks_[column - 1].isVisible())
            names.append(grid_.column(column).header);
    }
    return names;
}

QStringList ResultViewer::buildTickedTable() {
    QStringList fields;
    for (int column = 1; column <= tickedColumns(); ++column) {
        // This must be the same test, in the same column order, as in tickedNames, because fields
        // and names are paired by position.
        if (plotTicks_[column - 1].isChecked() && plotTicks_[column - 1].isVisible())
            fields.append(grid_.column(column).field);
    }
    buildPlotTable(store(), shownTable(), fields, tickedNames(), plotTableName);
    return plotColumnNames(tickedNames());
}

QStringList ResultViewer::exportedFields() const {
    if (inside_ && inside_->both.isChecked())
        return {"nx", "ny"};
    if (kind_.letters.size() == 3)
        return {"ny", "nz"};
    // The record count has no field of its own, so "ny" stands in for it.
    return {variableField().isEmpty() ? "ny" : variableField()};
}

void ResultViewer::plotVariables(bool alternate) {
    if (kind_.variableColumns)
        return plotTicked(alternate);
    const bool both = inside_->both.isChecked();
    const QString first = grid_.column(1).header;
    const QString second = grid_.column(2).header;
    if (alternate) {
        return charts::showAlternateChart(
            context(), ownTable(),
            {.fields = exportedFields(), .typePosition = both ? 3 : 1, .title = caption()});
    }
    charts::ChartRequest request{
        .title = caption(), .labelField = "nxx", .xCaption = first, .yCaption = second};
    // The first column always supplies the labels, and becomes a series of its own only when both
    // variables are asked for.
    if (both)
        request.series.push_back({"nxx", first});
    request.series.push_back({"nyy", second});
    charts::showChart(context(), shownTable(), request);
}

void ResultViewer::plotTicked(bool alternate) {
    const QStringList columns = buildTickedTable();
    const QStringList names = tickedNames();
    Table& table = store().table(plotTableName);
    if (alternate) {
        charts::showAlternateChart(context(), table,
                                   {.fields = columns, .typePosition = 4, .title = caption()});
    } else {
        charts::ChartRequest request{.title = caption(),
                                     .labelField = "Step",
                                     .xCaption = "Increment Step",
                                     .yCaption = names.join(',') + " Values"};
        for (qsizetype i = 0; i < columns.size(); ++i)
            request.series.push_back({columns[i], names[i]});
        charts::showChart(context(), table, request);
    }
    store().select(&ownTable());
}

void ResultViewer::exportTicked() {
    const QStringList columns = buildTickedTable();
    // The plot table is the selected one while the export runs, and the window's own table is
    // selected again afterwards.
    store().select(&store().table(plotTableName));
    context().windows.run("savetoexcel",
                          {columns.join(','), fileName_, true,
                           static_cast<double>(export_.top() + export_.height()), plotTableName});
    store().select(&ownTable());
}

} // namespace nb::expr
