/*
 * Declares the table of functions first, then registers the two windows and the script routines
 * that work on it, all on the suite's one context.
 */
#include "expr/plots/install.h"

#include "expr/plots/function_list_window.h"
#include "expr/plots/function_table.h"
#include "expr/plots/plot_commands.h"
#include "expr/plots/plot_window.h"
#include "platform/tables/store.h"
#include "tools/suite.h"

namespace nb::expr {

void installPlots(const tools::Suite& suite) {
    suite.context.store.declare(functionDefinition);
    addPlotWindow(suite.context);
    addFunctionListWindow(suite.context);
    addPlotCommands(suite.context);
}

} // namespace nb::expr
