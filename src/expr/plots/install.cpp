#include "expr/plots/install.h"

#include "expr/plots/function_table.h"
#include "platform/tables/store.h"
#include "tools/suite.h"

namespace nb::expr {

void installPlots(const tools::Suite& suite) {
    suite.context.store.declare(functionDefinition);
}

} // namespace nb::expr
