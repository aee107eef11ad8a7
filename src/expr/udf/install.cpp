/*
 * Registers the user functions with the suite: their table, the editor and list windows, and the
 * UDFX routine that scripts call.
 */
#include "expr/udf/install.h"

#include "expr/udf/udf_editor.h"
#include "expr/udf/udf_list.h"
#include "expr/udf/user_functions.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "tools/suite.h"
#include "tools/udf_table.h"

#include <memory>

namespace nb::expr {

using tools::udfSlots;
using tools::udfTable;

void installUserFunctions(const tools::Suite& suite) {
    Context& context = suite.context;
    context.store.declare(udfTable);
    context.windows.add<UdfEditor>({"createudf", "oUDF", Instances::Many});
    context.windows.add<UdfList>({"dispudfs", "oUDFsel"});
    // The routine's lambda holds a copy of this pointer, which keeps the object alive after this
    // function returns. It is built once, so all calls of UDFX share it.
    auto functions = std::make_shared<UserFunctions>(context.store, context.interpreter);
    context.routines.category("User Functions")
        .add(
            "UDFX(slot, x)", [functions](int slot, const Value& x) { return functions->call(slot, x); },
            "Your own function of that slot at x; 0 for an empty slot, and x itself when it fails.");
}

} // namespace nb::expr
