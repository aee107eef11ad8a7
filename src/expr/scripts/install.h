#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the scripts table and the memory script editor and runner.
void installScripts(const tools::Suite& suite);

} // namespace nb::expr
