/*
 * Declares the table and the settings first, then the window, then the script commands. The
 * published name has to equal the one in script_commands.cpp, by which those commands find the
 * window.
 */
#include "math/functions/install.h"

#include "math/functions/functions_window.h"
#include "math/functions/script_commands.h"
#include "math/functions/settings.h"
#include "math/functions/udf_table.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

namespace nb::math {
namespace {

constexpr const char* module = "otherfunctions3";
constexpr const char* published = "oSciFm";

} // namespace

void installFunctions(const tools::Suite& suite) {
    suite.context.store.declare(udfTable, functionsPage, statisticsScope);
    suite.addWindow<FunctionsWindow>({module, published});
    addFunctionsCommands(suite.context);
}

} // namespace nb::math
