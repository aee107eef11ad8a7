#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the table of functions to plot.
void installPlots(const tools::Suite& suite);

} // namespace nb::expr
