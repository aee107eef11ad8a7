#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::math {

/// Registers the table and the routine of hailstone pairs.
void installSequences(const tools::Suite& suite);

} // namespace nb::math
