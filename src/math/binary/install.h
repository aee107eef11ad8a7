#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::math {

/// Registers the binary functions window.
void installBinary(const tools::Suite& suite);

} // namespace nb::math
