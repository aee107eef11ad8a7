#pragma once

#include <QString>

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// The evaluator's message for a call of a routine that does not exist, which names a program
/// file, reworded to name the function: "Function 'ABC()' does not exist". Others stay as they are.
QString functionErrorText(const QString& message);

/// Registers `lx`, `nffln`, `DefineFunctionError` and `OpenFFCalc`.
void addFreeFormRoutines(const tools::Suite& suite);

} // namespace nb::expr
