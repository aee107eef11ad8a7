#pragma once

namespace nb {
class Context;
}

namespace nb::expr {

/// Registers the routines by which scripts open and drive the Equation Processor: `OpenEqProc`,
/// `EqProcSelectEq`, `EqProcDoCalc` and `EqProcSetVarVal`.
void addEquationWindowRoutines(Context& context);

} // namespace nb::expr
