/*
 * Reserves the fits' table names in the store, then registers the script routines that use them.
 */
#include "expr/fits/install.h"

#include "expr/fits/fit_tables.h"
#include "expr/fits/routines.h"
#include "platform/tables/store.h"
#include "tools/suite.h"

namespace nb::expr {

void installFits(const tools::Suite& suite) {
    suite.context.store.reserve(fitTableNames());
    addFitRoutines(suite);
}

} // namespace nb::expr
