/*
 * Declares the four catalogue tables in the store, then registers three windows, each under a
 * module name and a second name. The math and script catalogues read those tables while they are
 * being constructed, so the tables must be declared before either window opens.
 */
#include "expr/catalogues/install.h"

#include "expr/catalogues/catalogue_keys.h"
#include "expr/catalogues/catalogue_tables.h"
#include "expr/catalogues/convert_chooser.h"
#include "expr/catalogues/math_catalogue.h"
#include "expr/catalogues/script_catalogue.h"
#include "platform/tables/store.h"
#include "tools/suite.h"

namespace nb::expr {

void installCatalogues(const tools::Suite& suite) {
    suite.context.store.declare(mathFunctionTable, mathCategoryTable, scriptFunctionTable,
                                scriptCategoryTable);
    auto& windows = suite.context.windows;
    windows.add<MathCatalogue>({"selectmathfn", mathCatalogueName});
    windows.add<ConvertChooser>({"convertoptions", "oConvForm"});
    windows.add<ScriptCatalogue>({"showscriptfunctions", "oSFForm"});
}

} // namespace nb::expr
