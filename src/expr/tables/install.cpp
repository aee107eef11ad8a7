/*
 * Connects the table tools to the program: it declares their stored tables and values, registers
 * their windows by name, and adds the viewer reports and two script routines. The routines look up
 * their window or table when they are called, not at installation, so they work with what exists
 * at that moment.
 */
#include "expr/tables/install.h"

#include "expr/tables/formula_name_dialog.h"
#include "expr/tables/plot_table.h"
#include "expr/tables/processor_window.h"
#include "expr/tables/result_tables.h"
#include "expr/tables/result_viewer.h"
#include "expr/tables/search_window.h"
#include "expr/tables/statistics_window.h"
#include "expr/tables/viewer_reports.h"
#include "platform/core/array.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "tools/suite.h"

namespace nb::expr {
namespace {

// Script arrays are read from 1, so a count of 3 takes elements 1, 2 and 3.
QStringList textsOf(Array& array, int count) {
    QStringList texts;
    for (int index = 1; index <= count; ++index)
        texts.append(array.at(index).text().trimmed());
    return texts;
}

// The routines keep references to the context and its store, so both must outlive them.
void addRoutines(Context& context) {
    Store& store = context.store;
    context.routines.category("Tables").add(
        "FnProcFindEq(cEquation, lMakeTable, lPlot, lRightClick, lExact)",
        [&context](const QString& formula, bool make, bool plot, bool alternate, bool exact) {
            // This name must stay the same as the one installTables registers for the processor.
            // When no such window is found, the call does nothing.
            if (auto* processor = context.windows.find<ProcessorWindow>("oMakeTable"))
                processor->findFormula(formula, {make, plot, alternate, exact});
        },
        "Selects a saved formula of the f(x) processor by its name, and makes its table if asked.");
    context.routines.category("Tables").add(
        "buildtablewithvariablenames(cSource, aFields, aNames, nColumns, cTable)",
        [&store](const QString& source, Array& fields, Array& names, int count, const QString& name) {
            // A count of 0 or less creates no table and leaves the selection alone.
            if (count <= 0)
                return;
            Table& table = store.table(source.trimmed());
            // Both lists are read with the same count, so they are equally long, as buildPlotTable
            // demands.
            buildPlotTable(store, table, textsOf(fields, count), textsOf(names, count), name.trimmed());
            store.select(&table);
        },
        "Copies chosen fields of a result table into a table whose columns carry the variables' names.");
}

} // namespace

void installTables(const tools::Suite& suite) {
    Store& store = suite.context.store;
    store.declare(mathTable, xyzTable, formulaTable, methodTable, variableTable, equationTable);
    store.declare(lastFormulaName, lastFormulaPosition, autoPlot, alternatePlot);
    suite.addWindow<ProcessorWindow>({"maketable", "oMakeTable"});
    // One class serves four viewers that differ in the kind passed to it. std::cref hands over a
    // reference instead of a copy, so each kind must live as long as viewers can be made from it.
    suite.addWindow<ResultViewer>({xyViewerKind().module, xyViewerKind().published},
                                  std::cref(xyViewerKind()));
    suite.addWindow<ResultViewer>({xyzViewerKind().module, xyzViewerKind().published},
                                  std::cref(xyzViewerKind()));
    suite.addWindow<ResultViewer>({equationViewerKind().module, equationViewerKind().published},
                                  std::cref(equationViewerKind()));
    suite.addWindow<ResultViewer>({variableViewerKind().module, variableViewerKind().published},
                                  std::cref(variableViewerKind()));
    // askFormulaName runs the dialog by this name, so the two must change together.
    suite.context.windows.add<FormulaNameDialog>({"formuladescription"});
    suite.addWindow<SearchWindow>({"srchform3", "oSrchForm"});
    suite.context.windows.add<StatisticsWindow>({"gridcalc", "oCalcFrm"});
    store.reserve({"FilteredMathTable", "SortTemp"});
    addViewerReports(suite.context);
    addRoutines(suite.context);
}

} // namespace nb::expr
