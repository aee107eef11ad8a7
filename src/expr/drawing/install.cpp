/*
 * Passes the suite's context to addDrawing, which does all the registering.
 */
#include "expr/drawing/install.h"

#include "expr/drawing/drawing_routines.h"
#include "tools/suite.h"

namespace nb::expr {

void installDrawing(const tools::Suite& suite) {
    addDrawing(suite.context);
}

} // namespace nb::expr
