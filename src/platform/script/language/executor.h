#pragma once

#include "platform/script/conversion.h"

namespace nb::language {

class Environment;
struct Unit;

/// Runs the statements of a script or function, and gives what it returns, or .T.
/// A script's functions are defined first, so that they may stand below their callers.
Value execute(Environment& environment, const Unit& unit, Arguments arguments);

} // namespace nb::language
