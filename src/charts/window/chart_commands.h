#pragma once

namespace nb {
struct Context;
}

namespace nb::charts {

/// Registers the two chart windows, and the routines by which scripts request them.
void installChartWindows(Context& context);

} // namespace nb::charts
