#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Declares the equation tables and registers the parser for scripts.
void installEquations(const tools::Suite& suite);

} // namespace nb::expr
