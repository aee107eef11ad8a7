#pragma once

namespace nb {
struct Context;
}

namespace nb::time {

/// The script routines that drive the time difference calculator.
void addTimeCalcRoutines(Context& context);

} // namespace nb::time
