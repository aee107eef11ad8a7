#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the curve fits' tables and routines.
void installFits(const tools::Suite& suite);

} // namespace nb::expr
