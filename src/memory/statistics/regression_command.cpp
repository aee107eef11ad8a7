/*
 * Checks the chosen cells, fits the line, and passes the result on to the points table, the
 * clipboard, a message window and a chart. The check comes before any of these, so a refusal
 * leaves the earlier points and the clipboard as they were. The chart is drawn from the table,
 * which is why the points are stored first.
 */
#include "memory/statistics/regression_command.h"

#include "charts/chart_request.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "memory/statistics/regression.h"
#include "memory/statistics/regression_table.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::memory {

namespace {

// Nulls are looked for before the cells are counted, so a lone null cell is reported as null data
// and not as too few points. The first null ends the search.
bool checkData(Context& context, const Memory& memory, const std::vector<int>& cells) {
    for (int cell : cells) {
        if (memory.cells()[cell].value(cellTable.value).isNull()) {
            context.prompts.messageBox("Linear Regression Error", "Error: Null data in memory location: " +
                                                                      lib::quoted(QString::number(cell)));
            return false;
        }
    }
    if (cells.size() < 2)
        dialogs::showError(context, "Insufficient Data Points to Calc Linear Regression", "Domain Error");
    return cells.size() >= 2;
}

void storePoints(const Memory& memory, const std::vector<int>& cells, const Regression& line) {
    Table& points = memory.store()[regressionTable];
    points.clear();
    for (int cell : cells) {
        // The count is read before the row goes in, so the first point gets x = 1. x is the place
        // in the list and not the cell number: cells 5 and 9 stand at 1 and 2.
        points.append({{regressionTable.label, memory.label(cell) + " / " + QString::number(cell)},
                       {regressionTable.value, memory.value(cell)},
                       {regressionTable.fitted, line.at(points.count() + 1)}});
    }
}

void chartPoints(Context& context, const QString& title) {
    charts::showChart(context, context.store[regressionTable],
                      {.series = {{"Memval", "Memory Value"}, {"LinRegVal", "Linear Reg Val"}},
                       .title = title,
                       .labelField = "Xaxis",
                       .xCaption = "Memory Label / X",
                       .yCaption = "Mem Value / Lin Reg Value Y",
                       .shapeLabels = {.expression = "Data"}});
}

} // namespace

bool showRegression(Context& context, Memory& memory, RegressionRequest request) {
    // Selected stands for one cell, too few for a line, so it is widened to all cells.
    const bool allCells = request.allCells || memory.domain() == Domain::Selected;
    const RecordFilter matches = memory.cellsOf(allCells ? Domain::All : memory.domain());
    const QString name = allCells ? "ALL" : memory.domainWords().brief;
    const std::vector<int> cells = memory.cells().numbers(matches);
    if (!checkData(context, memory, cells))
        return false;

    // The fit numbers the values by their order, and storePoints does the same with `cells`. Both
    // lists must therefore come from the same filter and in the same order, or the fitted figures
    // would belong to other cells.
    const Regression line = Regression::of(memory.cells().values(matches));
    storePoints(memory, cells, line);
    QGuiApplication::clipboard()->setText(line.equation());
    context.windows.open(request.onDesktop ? "ShowMessage4" : "ShowMessage3",
                         {line.report(name), true, true});
    chartPoints(context, lib::quoted(name) + " Mem / Linear Reg - Eq: " + line.equation());
    return true;
}

} // namespace nb::memory
