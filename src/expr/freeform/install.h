#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the free-form calculator, its results window, tables, settings and routines.
void installFreeForm(const tools::Suite& suite);

} // namespace nb::expr
