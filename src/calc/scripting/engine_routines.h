#pragma once

namespace nb {
struct Context;
}

namespace nb::calc {

class Calculator;

/// Registers the routine that hands a value to the calculator.
void addEngineRoutines(Context& context, Calculator& calculator);

/// Applies the formula in the current record of the table `UDF`, and warns when it fails.
void applyCurrentUserFunction(Context& context, Calculator& calculator);

} // namespace nb::calc
