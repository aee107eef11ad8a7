#pragma once

namespace nb {
struct Context;
}

namespace nb::expr {

/// Registers the drawing window and the routines with which scripts open, size and draw in it.
void addDrawing(Context& context);

} // namespace nb::expr
