#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::calc {
class Models;
}

namespace nb::math {

/// Registers the tables, windows and routines of the math tools.
void install(const tools::Suite& suite, calc::Models& calculator);

} // namespace nb::math
