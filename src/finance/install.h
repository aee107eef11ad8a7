#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::finance {

/// Registers the tables, windows and routines of the finance tools.
void install(const tools::Suite& suite);

} // namespace nb::finance
