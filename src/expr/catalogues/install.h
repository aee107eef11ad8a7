#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the catalogues of functions and routines, their choosers and their tables.
void installCatalogues(const tools::Suite& suite);

} // namespace nb::expr
