#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::math {

/// Registers the functions window, its tables and settings; the calculator's f(x) key is among the launchers.
void installFunctions(const tools::Suite& suite);

} // namespace nb::math
