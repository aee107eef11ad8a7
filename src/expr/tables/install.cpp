#include "expr/tables/install.h"

#include "expr/tables/processor_window.h"
#include "expr/tables/result_tables.h"
#include "expr/tables/result_viewer.h"
#include "expr/tables/search_window.h"
#include "expr/tables/statistics_window.h"
#include "expr/tables/viewer_reports.h"
#include "platform/tables/store.h"
#include "tools/suite.h"

namespace nb::expr {

void installTables(const tools::Suite& suite) {
    Store& store = suite.context.store;
    store.declare(mathTable, xyzTable, formulaTable, methodTable);
    store.declare(lastFormulaName, lastFormulaPosition, autoPlot, alternatePlot);
    suite.addWindow<ProcessorWindow>({"maketable", "oMakeTable"});
    suite.addWindow<ResultViewer>({xyViewerKind().module, xyViewerKind().published},
                                  std::cref(xyViewerKind()));
    suite.addWindow<ResultViewer>({xyzViewerKind().module, xyzViewerKind().published},
                                  std::cref(xyzViewerKind()));
    suite.addWindow<SearchWindow>({"srchform3", "oSrchForm"});
    suite.context.windows.add<StatisticsWindow>({"gridcalc", "oCalcFrm"});
    store.reserve({"FilteredMathTable", "SortTemp"});
    addViewerReports(suite.context);
}

} // namespace nb::expr
