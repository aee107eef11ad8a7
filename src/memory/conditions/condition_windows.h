#pragma once

namespace nb {
struct Context;
}

namespace nb::memory {

class Memory;

/// Registers the conditional clear and check windows.
void addConditionWindows(Context& context, Memory& memory);

} // namespace nb::memory
