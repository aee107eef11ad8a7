#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the tables, windows and routines of the expression tools.
void install(const tools::Suite& suite);

} // namespace nb::expr
