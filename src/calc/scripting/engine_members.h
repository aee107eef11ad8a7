#pragma once

namespace nb {
class ScriptObject;
}

namespace nb::calc {

class Calculator;

/// Lets scripts read and write the calculator's levels, stacks, flags and parameters.
void addEngineProperties(ScriptObject& object, Calculator& calculator);

/// Lets scripts call the calculator's operations, down to their single steps.
void addEngineMethods(ScriptObject& object, Calculator& calculator);

} // namespace nb::calc
