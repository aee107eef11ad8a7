#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::time {

/// Registers the tables, windows and routines of the time tools.
void install(const tools::Suite& suite);

} // namespace nb::time
