#pragma once

#include "calc/engine/engine.h"

namespace nb::calc::steps {

/// Whether there is no room for the key's operator, or for the level that it would open.
bool exceedsLimit(const Engine& engine, Operator op);

/// One operator key: applies what binds at least as tightly, then stacks the operator.
void press(Engine& engine, Operator op);

/// Stacks an operator or a bracket behind the active level.
void push(Engine& engine, Operator op);

/// Takes the top operator or bracket off the stack.
Operator pop(Engine& engine);

/// Combines the two topmost levels into one. A bracket does nothing.
void apply(Engine& engine, Operator op);

} // namespace nb::calc::steps
