#pragma once

namespace nb {
struct Context;
}

namespace nb::math {

/// Registers the routines by which scripts open the functions window and press its keys.
void addFunctionsCommands(Context& context);

} // namespace nb::math
