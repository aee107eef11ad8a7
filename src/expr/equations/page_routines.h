#pragma once

namespace nb {
struct Context;
}

namespace nb::expr {

/// The routines by which formulas and scripts read the tabs' values, calculate a tab afresh, and
/// keep text in the string variables.
void addPageRoutines(Context& context);

} // namespace nb::expr
