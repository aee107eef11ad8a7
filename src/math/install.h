#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::math {

/// Registers the tables, windows and routines of the math tools.
void install(const tools::Suite& suite);

} // namespace nb::math
