#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the curve fits under their script names, the earlier forms among them.
void addFitRoutines(const tools::Suite& suite);

} // namespace nb::expr
