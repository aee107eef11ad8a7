#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the table of functions to plot, its windows and its routines.
void installPlots(const tools::Suite& suite);

} // namespace nb::expr
