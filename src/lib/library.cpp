/*
 * Sets the library up in one call: the computed tables go into the store, then each group of
 * routines is registered, either directly in the routine registry or through the interpreter that
 * owns it.
 */
#include "lib/library.h"

#include "lib/reference_tables.h"
#include "lib/routines/routine_groups.h"
#include "platform/script/interpreter.h"

namespace nb::lib {

void install(Store& store, Interpreter& interpreter, Random& random, const Host& host) {
    declareReferenceTables(store);

    Routines& routines = interpreter.routines();
    addMathRoutines(routines, random);
    addTrigonometryRoutines(routines, host);
    addGeometryRoutines(interpreter);
    addIntegerRoutines(routines, store, random, host);
    addNumberBaseRoutines(routines);
    addFormatRoutines(interpreter, host);
    addTextRoutines(interpreter, host);
}

} // namespace nb::lib
