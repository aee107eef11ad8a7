#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the script drawing windows and their routines.
void installDrawing(const tools::Suite& suite);

} // namespace nb::expr
