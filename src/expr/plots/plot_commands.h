#pragma once

namespace nb {
struct Context;
}

namespace nb::expr {

/// Registers the routines with which scripts fill the list of functions and plot them.
void addPlotCommands(Context& context);

} // namespace nb::expr
