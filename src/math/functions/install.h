#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::calc {
class Models;
}

namespace nb::math {

/// Registers the functions window, its tables and settings, and puts its key on the calculator.
void installFunctions(const tools::Suite& suite, calc::Models& calculator);

} // namespace nb::math
