#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::math {

/// Registers the health window and its table.
void installHealth(const tools::Suite& suite);

} // namespace nb::math
