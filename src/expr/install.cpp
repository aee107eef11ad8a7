#include "expr/install.h"

#include "expr/catalogues/install.h"
#include "expr/drawing/install.h"
#include "expr/equations/install.h"
#include "expr/fits/install.h"
#include "expr/freeform/install.h"
#include "expr/plots/install.h"
#include "expr/scripts/install.h"
#include "expr/tables/install.h"
#include "expr/udf/install.h"

namespace nb::expr {

void install(const tools::Suite& suite) {
    installEquations(suite);
    installCatalogues(suite);
    installFits(suite);
    installFreeForm(suite);
    installScripts(suite);
    installTables(suite);
    installDrawing(suite);
    installPlots(suite);
    installUserFunctions(suite);
}

} // namespace nb::expr
