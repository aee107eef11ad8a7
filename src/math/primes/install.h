#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::math {

/// Registers the prime picker.
void installPrimes(const tools::Suite& suite);

} // namespace nb::math
