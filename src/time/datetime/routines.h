#pragma once

namespace nb {
struct Context;
}

namespace nb::time {

/// The script routines that drive the date-time difference calculator.
void addDateTimeRoutines(Context& context);

} // namespace nb::time
