#include "expr/tables/install.h"

#include "expr/tables/result_tables.h"
#include "platform/tables/store.h"
#include "tools/suite.h"

namespace nb::expr {

void installTables(const tools::Suite& suite) {
    Store& store = suite.context.store;
    store.declare(mathTable, xyzTable, formulaTable, methodTable);
    store.declare(lastFormulaName, lastFormulaPosition, autoPlot, alternatePlot);
}

} // namespace nb::expr
