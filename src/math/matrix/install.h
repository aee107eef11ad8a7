#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::math {

/// Registers the matrix calculators and their tables.
void installMatrix(const tools::Suite& suite);

} // namespace nb::math
