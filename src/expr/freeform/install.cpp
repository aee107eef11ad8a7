#include "expr/freeform/install.h"

#include "expr/freeform/freeform_routines.h"
#include "expr/freeform/freeform_tables.h"
#include "expr/freeform/freeform_window.h"
#include "expr/freeform/history_text.h"
#include "expr/freeform/results_window.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "tools/suite.h"

namespace nb::expr {

void installFreeForm(const tools::Suite& suite) {
    Store& store = suite.context.store;
    store.declare(calcHistoryTable, freeFormResultTable, storedExpressionTable);
    store.declare(confirmClear, forgetOnExit, historySequence);
    suite.addWindow<FreeFormWindow>({"freeformcalc", "oFFcalc"});
    suite.addWindow<ResultsWindow>({"ffcalchistoryselect", "oFFHisSel"});
    output::addLayout(
        suite.context,
        {.name = "CalcHistory",
         .title = "Free Form Calculator History",
         .table = calcHistoryTable.tableName(),
         .note = [](Record record) { return Value(historyLines(record[calcHistoryTable.text]).join('\n')); },
         .fixedFont = true});
    addFreeFormRoutines(suite);
}

} // namespace nb::expr
