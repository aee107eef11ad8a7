#include "expr/tables/result_viewer.h"

#include "charts/chart_request.h"
#include "dialogs/dialogs.h"
#include "lib/display_format.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"

// What the viewers that compute a statistic in themselves do beyond the others.
namespace nb::expr {

void ResultViewer::nameColumns() {
    if (!inside_)
        return;
    Table& table = ownTable();
    const QStringList fields{"cvarx", "cvary"};
    for (int column = 1; column <= 2; ++column) {
        const QString name = table.isEmpty()
                                 ? QString("N") + kind_.letters[column - 1].toLower()
                                 : table.first().value(table.fieldIndex(fields[column - 1])).text().trimmed();
        grid_.changeColumn(column, [&name](GridColumn& each) { each.header = name; });
        variable_.option(column).setCaption(name);
    }
}

void ResultViewer::followRow() {
    showRecord();
    if (inside_ && inside_->statistic.chosen() == static_cast<int>(InsideStatistic::Selected))
        calculateInside();
}

void ResultViewer::calculateInside() {
    if (inside_->statistic.chosen() < 1)
        inside_->statistic.setChosen(1);
    const auto statistic = static_cast<InsideStatistic>(inside_->statistic.chosen());
    inside_->companion.setVisible(false);
    inside_->companionLabel.setVisible(false);
    inside_->companionLabel.setCaption(grid_.column(1).header);
    Table& table = shownTable();
    const QString field = variableField();
    const int index = table.fieldIndex(field);
    std::vector<double> values;
    values.reserve(table.count());
    for (int record = 1; record <= table.count(); ++record)
        values.push_back(NumberField::fromValue(table.value(record, index)));
    // The selected value is the row's display copy, as the grid shows it.
    const std::optional<Record> current = grid_.current();
    const double selected =
        current ? NumberField::fromValue(current->value(current->table().fieldIndex(field + field.right(1))))
                : 0;
    try {
        const InsideResult result = insideStatistic(statistic, values, selected);
        inside_->result.setText(decimals_.text(result.value));
        if (result.row) {
            grid_.activateCell(*result.row, 1);
            grid_.setFocus();
            if (variable_.chosen() == 2) {
                inside_->companion.setText(
                    decimals_.text(table.value(*result.row, table.fieldIndex("nxx")).number()));
                inside_->companion.setVisible(true);
                inside_->companionLabel.setVisible(true);
            }
            showRecord();
        }
    } catch (const Error& error) {
        inside_->result.setText({});
        dialogs::showBrief(context(), error.message(), {}, 2);
    }
}

QStringList ResultViewer::exportedFields() const {
    if (inside_ && inside_->both.isChecked())
        return {"nx", "ny"};
    if (kind_.letters.size() == 3)
        return {"ny", "nz"};
    return {variableField().isEmpty() ? "ny" : variableField()};
}

void ResultViewer::plotVariables(bool alternate) {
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
    if (both)
        request.series.push_back({"nxx", first});
    request.series.push_back({"nyy", second});
    charts::showChart(context(), shownTable(), request);
}

} // namespace nb::expr
