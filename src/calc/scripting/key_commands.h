#pragma once

namespace nb {
struct Context;
}

namespace nb::calc {

/// Registers the routines by which scripts press the keypad's keys and read the active level.
void addKeyCommands(Context& context);

} // namespace nb::calc
