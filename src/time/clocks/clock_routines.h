#pragma once

namespace nb {
struct Context;
}

namespace nb::time {

/// `CreateClock`, which opens the resizable clock unless it is open.
void addClockRoutines(Context& context);

} // namespace nb::time
