#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the f(x) processor, the result-table viewers and their tables.
void installTables(const tools::Suite& suite);

} // namespace nb::expr
