#pragma once

namespace nb {
struct Context;
}

namespace nb::time {

/// Registers the four clocks and `CreateClock`.
void installClocks(Context& context);

} // namespace nb::time
